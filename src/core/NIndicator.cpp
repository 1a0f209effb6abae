/*
 * Switches the director's input off at each start and back on once stops catch up with starts,
 * with the scheduled time-out acting as one ordinary stop.
 */
#include "core/NIndicator.h"

#include "engine/scene/Director.h"
#include "platform/NNative.h"

NIndicator* const g_pNIndicator = NIndicator::GetInstance();

void NIndicator::Init() {
    onEnter();
}

void NIndicator::StartIndicator(float timeOut, bool nativeSpinner) {
    ++m_nCount;
    engine::Director::instance().getInput().setEnabled(false);
    unschedule(&NIndicator::TimeOut);
    if (timeOut > 0) scheduleOnce(&NIndicator::TimeOut, timeOut);
    if (nativeSpinner) NNative::Call("StartIndicator");
}

void NIndicator::StopIndicator() {
    // With two waits open, the first stop leaves 1 and returns, so input stays off and a pending
    // time-out keeps running.
    if (--m_nCount > 0) return;
    engine::Director::instance().getInput().setEnabled(true);
    unschedule(&NIndicator::TimeOut);
    NNative::Call("StopIndicator");
}

void NIndicator::TimeOut(float) {
    unschedule(&NIndicator::TimeOut);
    StopIndicator();
}
