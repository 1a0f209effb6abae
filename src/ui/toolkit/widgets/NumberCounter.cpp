/*
 * Adds speed times elapsed time to a running value, and returns the exact goal once that value
 * reaches or passes it.
 */
#include "ui/toolkit/widgets/NumberCounter.h"

void NumberCounter::Start(int from, int to, float seconds) {
    m_dCurrent = from;
    m_nGoal = to;
    m_dSpeed = seconds > 0 ? (to - m_dCurrent) / seconds : 0;
    m_bRunning = true;
}

int NumberCounter::Step(float dt) {
    m_dCurrent += m_dSpeed * dt;
    // The sign of the speed tells from which side the goal is approached; a speed of 0 ends the
    // count.
    m_bRunning = (m_dSpeed > 0 && m_dCurrent < m_nGoal) || (m_dSpeed < 0 && m_dCurrent > m_nGoal);
    return m_bRunning ? static_cast<int>(m_dCurrent) : m_nGoal;
}
