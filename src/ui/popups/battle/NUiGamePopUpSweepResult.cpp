#include "ui/popups/battle/NUiGamePopUpSweepResult.h"

#include <algorithm>

#include "state/NMyInfo.h"
#include "ui/lists/NUiScrollSweep.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

enum Tag { kFrame = 2, kInnerFrame = 3, kCloseButton = 9, kHeader = 10, kView = 11, kContainer = 12, kRow = 13 };
enum Text { kSweptTimes = 1905 };

constexpr float kCompactCut = 90;

void Shorten(NUiPane* pane) {
    SetHeight(pane, GetSize(pane).height - kCompactCut);
}

void Raise(NUiPane* pane, float distance) {
    SetPositionY(pane, GetPosition(pane).y + distance);
}

}  // namespace

void NUiGamePopUpSweepResult::CustomizeByType() {
    // The last record is the closing one, and not a run.
    const int records = SizeOf(g_pNMyInfo->m_vecSweepList);
    SetTextTable(FindText(kHeader), kSweptTimes, records - 1);
    BindTap(kCloseButton, &NUiGamePopUpSweepResult::OnCloseUp);
    if (records == 1) MakeCompact();

    // The rows are copies of the first and never recycled, so their number is bounded as the list's is.
    m_UiScrollSweep = CreateList<NUiScrollSweep>(*this, {kView, std::min(records, kMaxRows)});
    m_UiScrollSweep->UpdateList();
}

void NUiGamePopUpSweepResult::MakeCompact() {
    for (const int tag : {kFrame, kInnerFrame}) Shorten(Find(tag));
    for (const int tag : {kView, kContainer}) {
        Raise(Find(tag), kCompactCut / 2);
        Shorten(Find(tag));
    }
    Raise(Find(kRow), -kCompactCut);
}
