// The calendar of the log-in event.
#pragma once

#include "ui/toolkit/NUiGamePopUpBase.h"

struct stEventLoginInfo;

class NUiGamePopUpEventLogin : public NUiGamePopUpBase {
public:
    static constexpr ePOPUP_TYPE kType = ePOPUP_TYPE::EventLogin;

    // After the first time only the marks and buttons change.
    void UpdateInfo(bool first);

private:
    static constexpr int kNoDay = -1;

    void CustomizeByType() override;
    void InitDay(const WidgetScope& widgets, int index, const stEventLoginInfo& day);
    void OnTipUp(int index, NUiPane* sender);
    void OnRewardUp(int index);

    engine::Retained<NUiPane> m_UiPaneTip;
    engine::Retained<NUiText> m_UiTextTipName;
    engine::Retained<NUiText> m_UiTextTipVal;
    int m_nTipDay = kNoDay;
};
