/*
 * Builds the log-in calendar during Init from the log-in count and reward list in g_pNMyInfo, and
 * stamps the day that has just been earned. InitItem binds the layout's own card as day one, adds
 * the other days beside it, fills them through SetItemInfo, then sets the header and fits the
 * frame. SetItemInfo also starts the stamp: it raises m_Busy and schedules CheckInAni, and
 * OnCheckInAniEnd lowers m_Busy again. The m_bCheckIn flag set at the same moment is read by
 * SetUiVisible when the screen is hidden.
 */
#include "ui/screens/attendance/NUiGameAttendance.h"

#include <algorithm>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/ItemTables.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/script/NScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"

using namespace engine::act;

namespace {

// Widget tags of gui_attendance.ngui, which must agree with that layout. Those from kCard to
// kStamp, like the ones in kRewardTags, belong to a card and are looked up once for each card.
enum Tag {
    kFrameInner = 1,
    kFrameRim = 2,
    kHeaderNote = 5,
    kBackButton = 8,
    kHeaderTitle = 11,
    kHeaderRule = 12,
    kHeaderCycle = 18,
    kFrame = 19,
    kGrid = 20,
    kCard = 21,
    kCardBackground = 22,
    kCount = 28,
    kGrade = 29,
    kDay = 30,
    kCheck = 31,
    kStamp = 32,
};

enum Text {
    kDayWord = 228,
    kAttendance = 718,
    kRule = 719,
    kMonthly = 753,
    kSpecial = 754,
    kMonthCycle = 755,
    kSpecialCycle = 756
};

// The card shows the count and the grade itself.
constexpr stUiRewardSlot::Tags kRewardTags{.pane = 23, .background = 24, .portrait = 26, .icon = 27};

constexpr int kCardTagStep = 1000;
constexpr float kColumnGap = 18;
constexpr float kRowGap = 5;
constexpr float kStampDelay = 2.0f;
constexpr int kStampMotion = 0;
constexpr float kRaisedFrame = 20;
constexpr engine::Color3 kCollected{110, 110, 110};
constexpr engine::Color3 kWhite{255, 255, 255};

// The calendar that the account is on, as the server numbers it.
enum Calendar { kDailyCalendar, kMonthlyCalendar, kSpecialCalendar };

// The headers of the three calendars; any other is shown as the first.
struct stHeader {
    // Text table ids. A 0 leaves the widget with whatever the layout gives it.
    int title;
    int note;
    int rule;
    int cycle;
};
// Indexed by the Calendar value, so the rows must stay in that enum's order. The rule goes to the
// note widget on the daily calendar and to the rule widget on the other two.
constexpr stHeader kHeaders[] = {
    {kAttendance, kRule, 0, 0},
    {kMonthly, 0, kRule, kMonthCycle},
    {kSpecial, 0, kRule, kSpecialCycle},
};

// An id without a record counts as no equipment. SetItemInfo relies on this: after a true result
// it reads the record's grade without another null check.
bool IsEquipment(eREWARD_TYPE type, int id) {
    if (type != eREWARD_TYPE::Item) return false;
    const TblItem* item = g_pNTblItem->GetRecord(id);
    return item && item->kind != ItemKind::Consumable;
}

}  // namespace

// Assigning a fresh item resets every field at once, so a field added later needs no line here.
void NUiGameAttendance::stAttendanceItem::Clear() {
    *this = {};
}

NUiGameAttendance::NUiGameAttendance() = default;

NUiGameAttendance::~NUiGameAttendance() {
    for (const auto& item : m_vecItem) item->Clear();
}

bool NUiGameAttendance::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_attendance.ngui")) return false;
    m_eOpenType = eUI_OPEN_TYPE::Right;
    // Must come before InitItem, which shows the stamp of the day just earned; hiding it
    // afterwards would undo that.
    Hide(Find(kStamp));
    BindTap(kBackButton, &NUiGameAttendance::OnBackBtn);
    InitItem();
    // Not through the override, which would offer the VIP pass.
    NUiGame::SetUiVisible(false, parent);
    return true;
}

// Serves both the first card, whose scope is the whole screen, and the added ones, whose scope is
// the row that AddRow returns.
void NUiGameAttendance::BindCard(stAttendanceItem& item, const WidgetScope& widgets) {
    item.m_Reward.Bind(widgets, kRewardTags);
    item.m_UiPane = widgets.Find(kCard);
    item.m_UiResizePaneBg = widgets.Find<NUiResizePane>(kCardBackground);
    item.m_UiTextItemCount = widgets.FindText(kCount);
    item.m_UiPaneCheckIn = widgets.Find(kCheck);
    item.m_UiTextDayCount = widgets.FindText(kDay);
    item.m_UiPaneCheckInAni = widgets.Find(kStamp);
    item.m_UiPaneGrade = widgets.Find(kGrade);
}

// Day indices start at 0 here. With no days the loop is skipped, and the grid keeps its layout
// height for FitFrame.
void NUiGameAttendance::InitItem() {
    const int days = std::min(g_pNMyInfo->GetAttendanceInfoCount(), kMaxRows);
    NUiPane* grid = Find(kGrid);
    float gridHeight = GetSize(grid).height;
    for (int day = 0; day < days; ++day) {
        auto& item = *m_vecItem.emplace_back(std::make_unique<stAttendanceItem>());
        NUiPane* first = m_vecItem.front()->m_UiPane;
        if (day == 0) {
            BindCard(item, *this);
            if (!item.m_UiPane) break;
            // Rounds up to whole rows: 28 days give 27 / 7 + 1 = 4 rows, 29 days give 5. The
            // height then counts one gap fewer than there are rows.
            const int rows = (days - 1) / kDaysPerRow + 1;
            const float cardHeight = item.m_UiPane->getContentSize().height;
            gridHeight = static_cast<float>(rows) * cardHeight + static_cast<float>(rows - 1) * kRowGap;
            SetHeight(grid, gridHeight);
            // The first card has to settle in the resized grid before the others are placed,
            // because they take their positions from it.
            item.m_UiPane->UpdateUiAlign();
            continue;
        }
        BindCard(item, AddRow(first, day, kCardTagStep));
        const engine::Size card = first->getContentSize();
        // Offsets from the first card, with y falling as the rows go down. Day index 9 is column 2
        // of row 1: two card widths and gaps to the right, one card height and gap below.
        SetPosition(item.m_UiPane, first->getPosition() +
                                       engine::Vec2(static_cast<float>(day % kDaysPerRow) * (card.width + kColumnGap),
                                                    -static_cast<float>(day / kDaysPerRow) * (card.height + kRowGap)));
    }
    // Filled after the loop, so that the added cards start from a first card that has not been
    // coloured or stamped yet.
    for (int day = 0; day < SizeOf(m_vecItem); ++day) SetItemInfo(m_vecItem[day].get(), day);
    SetHeader();
    FitFrame(gridHeight);
}

void NUiGameAttendance::SetHeader() {
    const int kind = g_pNMyInfo->m_nAttendanceType;
    // The type comes from account data, so it is range-checked before it is used as an index.
    const stHeader& header = kind >= 0 && kind < std::ssize(kHeaders) ? kHeaders[kind] : kHeaders[0];
    const auto set = [this](int tag, int text) {
        if (text != 0) SetTextTable(FindText(tag), text);
    };
    set(kHeaderTitle, header.title);
    set(kHeaderNote, header.note);
    set(kHeaderRule, header.rule);
    set(kHeaderCycle, header.cycle);
}

// Moves the frame's height halfway towards the grid's, and changes the rim by the same amount.
// With a frame of 500 and a grid of 400, half is 50 and the frame becomes 450; with a grid of 600,
// half is -50 and it grows to 550.
void NUiGameAttendance::FitFrame(float gridHeight) {
    NUiPane* frame = Find(kFrame);
    if (!frame || frame->getContentSize().height == gridHeight) return;
    const float half = (frame->getContentSize().height - gridHeight) / 2;
    SetHeight(frame, frame->getContentSize().height - half);
    NUiPane* rim = Find(kFrameRim);
    SetHeight(rim, GetSize(rim).height - half);
    // Read after the rim has been resized, so the inner pane takes the new size.
    SetSize(Find(kFrameInner), GetSize(rim));
    const int calendar = g_pNMyInfo->m_nAttendanceType;
    if (calendar == kMonthlyCalendar || calendar == kSpecialCalendar) {
        SetPositionY(frame, frame->getPositionY() + kRaisedFrame);
    }
}

void NUiGameAttendance::SetItemInfo(stAttendanceItem* item, int day) {
    if (!item || day < 0 || day >= SizeOf(m_vecItem)) return;
    // The reward records are numbered from 1, the cards from 0.
    const stAttendanceInfo* info = g_pNMyInfo->GetAttendanceInfoNID(day + 1);
    if (!info) return;
    NMyInfo& me = *g_pNMyInfo;

    const bool equipment = IsEquipment(info->eRewardType, info->nRewardID);
    SetText(item->m_UiTextDayCount, FormatText("%d%s", day + 1, GameText(kDayWord)));
    SetText(item->m_UiTextItemCount, NHelper::GetCommaString(info->nRewardCount));
    // Equipment shows its grade where other rewards show their count.
    Show(item->m_UiTextItemCount, !equipment);
    if (equipment) {
        const TblItem* row = g_pNTblItem->GetRecord(info->nRewardID);
        SetFrame(item->m_UiPaneGrade, NHelper::GetGradeIconIdx(row->grade, row->gradeStep));
    }
    Show(item->m_UiPaneGrade, equipment);

    // With a count of 5 on the day's first log-in, indices 0 to 3 are drawn as collected, index 4
    // gets the stamp and index 5 onwards stays white. On a later visit index 4 is drawn as
    // collected too.
    const int collected = me.m_nLoginCount;
    if (day >= collected) {
        SetColor(item->m_UiPane, kWhite);
        Hide(item->m_UiPaneCheckIn);
    } else if (day + 1 == collected && me.m_bFirstLogin) {
        Hide(item->m_UiPaneCheckIn);
        Show(item->m_UiPaneCheckInAni);
        // Cleared as soon as the stamp is scheduled, so building or refilling the cards again
        // draws this day as collected instead of stamping it twice.
        me.m_bFirstLogin = false;
        m_bCheckIn = true;
        // Raised already for the delay before the stamp. From here each path through CheckInAni
        // has to end in OnCheckInAniEnd.
        m_Busy.Raise();
        // Timed on the screen, so that the indicator falls also without a stamp pane.
        engine::Retained<NUiPane> stamp = item->m_UiPaneCheckInAni;
        runAction(Sequence(Delay(kStampDelay), Call([this, stamp] { CheckInAni(stamp); }, this)));
    } else {
        SetColor(item->m_UiPane, kCollected);
        Show(item->m_UiPaneCheckIn);
        SetColor(item->m_UiPaneCheckIn, kWhite);
    }
    NUiHelper::SetRewardItemInfo(item->m_Reward, info->eRewardType, info->nRewardID, info->nRewardCount, true, -1);
}

void NUiGameAttendance::CheckInAni(engine::Node* stamp) {
    if (!stamp) return OnCheckInAniEnd();
    // The card darkens here, not in SetItemInfo, so that it still looks uncollected until the
    // stamp falls.
    SetColor(stamp->getParent(), kCollected);
    SetScale(stamp, 1);
    SetColor(stamp, kWhite);
    g_pNStage->PlayEffectSound("FX_Check");
    // A stamp that cannot play, for want of its file or of its motion, would never end and keep the screen locked.
    m_AniCheckIn.Load(stamp, "checkin.nani", {.onEnd = {this, &NUiGameAttendance::OnCheckInAniEnd}});
    m_AniCheckIn.Play(kStampMotion);
    if (m_AniCheckIn.GetMotion() != kStampMotion) return OnCheckInAniEnd();
    // Only an end event ends a motion, so one without, or one that holds or loops before it, would keep the screen
    // locked: the lock lasts the motion's length in frames at the most, and no longer than a stamp may.
    const float frames = static_cast<float>(std::max(m_AniCheckIn.GetPlayer()->GetMaxFrame(), 0));
    // 60 frames at 1/60 second give a 1 second limit; 1200 frames would give 20 and are cut to
    // kLongestStampSec. A negative frame count was raised to 0 above, which releases the lock at
    // once.
    const float seconds = std::min(frames * engine::Director::instance().getFrameInterval(), kLongestStampSec);
    runAction(Sequence(Delay(seconds), Call(this, &NUiGameAttendance::OnCheckInAniEnd)));
}

// One stamp can arrive here twice, from its end event and from the timer, so this must stay
// harmless when repeated.
void NUiGameAttendance::OnCheckInAniEnd() {
    m_Busy.Lower();
}

void NUiGameAttendance::SetUiVisible(bool show, engine::Node* parent) {
    // The flag is cleared only when the offer is made. If a script is playing, it stays set and a
    // later hide can still make the offer.
    if (!show && m_bCheckIn && !g_pNScript->GetIsPlayScript() && g_pNMyInfo->m_nVipDay < 1) {
        m_bCheckIn = false;
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Vip);
    }
    NUiGame::SetUiVisible(show, parent);
}

void NUiGameAttendance::OnBackBtn() {
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::Hub);
}
