#include "ui/popups/pvp/NUiGamePopUpColloseumScore.h"

#include "core/Containers.h"
#include "core/NHelper.h"
#include "ui/lists/NUiScrollColloseumLog.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {
enum Tag { kTitle = 5, kLogView = 7, kOkButton = 20, kOkCaption = 22 };
enum Text { kOk = 13, kColloseumLog = 359 };
}  // namespace

void NUiGamePopUpColloseumScore::CustomizeByType() {
    SetCaptions({{kTitle, kColloseumLog}, {kOkCaption, kOk}});
    BindTap(kOkButton, &NUiGamePopUpBase::Close);
}

void NUiGamePopUpColloseumScore::AddInfo(int room, int count, int month, int day, int hour, int minute) {
    // A second reply while the log is open is the whole log again, not more of it.
    if (std::exchange(m_bShown, false)) m_vecInfo.clear();
    m_vecInfo.push_back({room, count, NHelper::GetMakeTimeString(month, day, hour, minute)});
}

void NUiGamePopUpColloseumScore::UpdateInfo() {
    m_bShown = true;
    // The rows are built once; building them again would lay a second set over the first.
    if (!m_Scroll) m_Scroll = CreateList<NUiScrollColloseumLog>(*this, kLogView);
    m_Scroll->UpdateList();
}

const NUiGamePopUpColloseumScore::stColloseumScoreInfo* NUiGamePopUpColloseumScore::GetInfoIdx(int index) const {
    return AtOrNull(m_vecInfo, index);
}
