/*
 * Runs the raid lobby screen: bosses and their rooms on the left, and on the right a page with the
 * boss, the rules or the members of a picked room. Choosing a boss sets the raid id by which
 * UpdateList filters the rooms held in g_pNRaidInfo. Tapping a room remembers it and asks the
 * server for its members; UpdateRoomInfo takes them and turns to the member page, where the start
 * button joins that room instead of a quick match. Turning to a boss or rule page forgets the
 * room. Hiding slides the panels out first, but closes the raid connections at once.
 */
#include "ui/screens/raid/NUiGameRaid.h"

#include <cmath>

#include "battle/bosses/NObject_Character_Boss.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "data/GameText.h"
#include "data/HeroTables.h"
#include "data/ModeTables.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/hero/NUiGamePopUpCharInfo.h"
#include "ui/popups/raid/NUiGamePopUpRaidRoom.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/NUiHelper.h"
#include "ui/toolkit/WidgetSetters.h"
#include "ui/toolkit/widgets/NUiButton.h"
#include "ui/toolkit/widgets/NUiScrollView.h"
#include "ui/toolkit/widgets/NUiText.h"

namespace {

// Tags in gui_boss_raid.ngui. Repeated widgets are reached by a fixed step from the first: 3 for
// the tabs, 2 for the page buttons. Room and member tags name the parts of one row and are looked
// up within that row's WidgetScope.
enum Tag {
    kLeftPanel = 2,
    kBossTab = 5,
    kListPane = 12,
    kPageLeft = 15,
    kPageRight = 16,
    kFirstPageButton = 18,
    kFirstPageText = 19,
    kRoomButton = 24,
    kRoomNumber = 27,
    kRoomTitle = 28,
    kRoomLock = 29,
    kRoomSelect = 30,
    kRightPanel = 31,
    kRightTab = 33,
    kBasePane = 40,
    kTitle = 46,
    kStartButton = 48,
    kStartPane = 50,
    kStartText = 52,
    kShopButton = 53,
    kShopText = 56,
    kCubeText = 60,
    kPlaysText = 63,
    kSearchButton = 64,
    kSearchText = 66,
    kMakeButton = 67,
    kMakeText = 69,
    kBossPane = 70,
    kBossModelPane = 71,
    kTipView = 72,
    kTipPane = 73,
    kTipText = 74,
    kRulePane = 75,
    kRuleView = 76,
    kRuleContainer = 77,
    kRuleText = 78,
    kMemberPane = 79,
    kMemberButton = 81,
    kMemberBackground = 84,
    kMemberPortrait = 85,
    kMemberName = 87,
    kMemberPower = 89,
    kMemberLevel = 90,
    kMemberFlag = 91,
    kMemberGrade = 94,
    kMemberExit = 95,
};

enum Text {
    kRaidTitle = 23,
    kBossTabCaption = 230,
    kRuleTabCaption = 231,
    kPlaysLeft = 1712,
    kQuickJoin = 1872,
    kRaidShop = 1873,
    kFindRoom = 1874,
    kMakeRoom = 1875,
    kJoin = 1883,
    kRoomGone = 1895,
    kRules = 1912,
    kPower = 1933,
};

using ReadyType = NUiGamePopUpReady::eREADY_TYPE;
using Slide = NUiGame::eUI_OPEN_TYPE;

constexpr float kRowSpacing = 82;
// Column step and row step of the member grid. The y step is negative because y grows upwards.
constexpr engine::Vec2 kMemberSpacing = {275, -106};
constexpr float kTextMargin = 20;
constexpr engine::Color3 kCurrentPage{255, 225, 128};
constexpr float kCurrentPageScale = 1.2f;
constexpr int kBossSequence = 0;

// Turns a tab's position into a raid id. A missing record gives 0, and BossHeroOf likewise gives 0
// for an id it cannot find, so the two can be chained without a check between.
int RaidIdAt(int boss) {
    const TblBossRaid* raid = g_pNTblBossRaid->GetRecordOrder(boss);
    return raid ? raid->raidId : 0;
}

int BossHeroOf(int raidId) {
    const TblBossRaid* raid = g_pNTblBossRaid->GetRecord(raidId);
    return raid ? raid->bossHeroId : 0;
}

// The text grows to its lines; the pane under it in the scroll view follows, and the view shows its top.
void FitScrolledText(NUiScrollView* view, NUiPane* pane, NUiText* text) {
    if (!text) return;
    // Wrapping comes before measuring, since the height depends on the line breaks.
    WrapText(text);
    // One margin above and one below: text 200 high gives a pane of 240.
    const float height = GetTextSize(text).height + 2 * kTextMargin;
    SetHeight(pane, height);
    SetPositionY(text, kTextMargin);
    if (!view) return;
    view->m_bBounceable = false;
    // The container is at least as high as the view, so a short text still fills it. The offset is
    // set afterwards because the smallest offset depends on the container's size.
    view->setContainerSize({GetSize(view).width, std::max(height, GetSize(view).height)}, false);
    view->setContentOffset(view->minContainerOffset());
}

// The first page shown of the three buttons' window.
int FirstShownPage(int page, int pages) {
    // The current page stands in the middle, except at the ends. With 10 pages, page 0 starts the
    // window at 0, page 4 at 3 and page 9 at 7. With 2 pages, page 1 would give -1, which the last
    // line raises to 0.
    int first = page - 1;
    if (page == 0) first = 0;
    if (page == pages - 1) first = pages - NUiGameRaid::kPageButtons;
    return std::max(first, 0);
}

void OpenPreparation(ReadyType type) {
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>()) ready->SetReadyType(type);
}

void OpenRoomPopUp(int variant) {
    if (auto* popUp = g_pNPopUpMgr->AddPopUp<NUiGamePopUpRaidRoom>()) popUp->SetType(variant);
}

}  // namespace

void NUiGameRaid::stUiRoomChar::Clear() {
    m_UiTextName = nullptr;
    m_UiPaneFlag = nullptr;
    m_UiTextPower = nullptr;
}

bool NUiGameRaid::Init(engine::Node* parent) {
    if (!NUiGame::Init(parent) || !Load("gui_boss_raid.ngui")) return false;
    m_MoveLeft.Set(Find(kLeftPanel));
    m_MoveRight.Set(Find(kRightPanel));

    for (int boss = 0; boss < kBossCount; ++boss) {
        // The boss tabs sit at tags 5, 8, 11 and so on, and take the boss's name as caption
        // instead of a fixed text.
        m_BossTabs.Add(*this, kBossTab + 3 * boss);
        SetText(m_BossTabs[boss].m_UiText, HeroName(BossHeroOf(RaidIdAt(boss))));
    }
    m_BossTabs.BindTaps(*this, &NUiGameRaid::OnMenuLeftUp);
    // The order of these two calls gives the indices that Select and OnMenuRightUp use as page
    // numbers, so it must agree with kBossPage and kRulePage.
    m_RightTabs.Add(*this, kRightTab, kBossTabCaption);
    m_RightTabs.Add(*this, kRightTab + 3, kRuleTabCaption);
    m_RightTabs.BindTaps(*this, &NUiGameRaid::OnMenuRightUp);

    BindTap(kStartButton, &NUiGameRaid::OnBattleReady);
    BindTap(kShopButton, &NUiGameRaid::OnShopUp);
    BindTap(kSearchButton, &NUiGameRaid::OnSearchRoomUp);
    BindTap(kMakeButton, &NUiGameRaid::OnMakeRoomUp);
    BindTap(kPageLeft, &NUiGameRaid::OnPageLeftUp);
    BindTap(kPageRight, &NUiGameRaid::OnPageRightUp);
    BindTap(kMemberExit, &NUiGameRaid::OnRoomInfoExit);

    m_UiTextTitle = FindText(kTitle);
    m_UiTextTip = FindText(kTipText);
    SetTextTable(m_UiTextTitle, kRaidTitle);
    SetCaptions({{kShopText, kRaidShop}, {kSearchText, kFindRoom}, {kMakeText, kMakeRoom}});
    SetText(FindText(kPlaysText),
            FormatText("%s %d/%d", GameText(kPlaysLeft), g_pNMyInfo->m_nRaidCount, g_pNMyInfo->m_nRaidMaxCount));
    NUiText* rules = FindText(kRuleText);
    SetTextTable(rules, kRules);
    // Fitted after the text is set, as the height is measured from it.
    FitScrolledText(Find<NUiScrollView>(kRuleView), Find(kRuleContainer), rules);

    m_UiPaneList = Find(kListPane);
    m_UiPaneRule = Find(kRulePane);
    m_UiPaneInfo = Find(kBossPane);
    m_UiPaneRoomInfo = Find(kMemberPane);
    m_UiPaneBaseBg = Find(kBasePane);
    m_UiPaneBoss = Find(kBossModelPane);

    for (int i = 0; i < kPageButtons; ++i) {
        // Buttons take tags 18, 20, 22 and their numbers 19, 21, 23. The index is the place in the
        // window, not a page; FirstShownPage turns it into one.
        m_PageButtons[i] = {.m_UiBtn = BindTap(kFirstPageButton + 2 * i, &NUiGameRaid::OnPageNoUp, i),
                            .m_UiTextNo = FindText(kFirstPageText + 2 * i),
                            .m_nIndex = i};
    }
    CreateRoomList();
    CreateRoomInfo();
    return true;
}

// Makes the fixed set of rows once. UpdateList later refills them and shows as many as the page
// needs, so no widget is created while paging.
void NUiGameRaid::CreateRoomList() {
    NUiButton* first = FindButton(kRoomButton);
    for (int row = 0; row < kRoomsPerPage; ++row) {
        const WidgetScope scope = AddRow(first, row);
        stUiRoomList& room = m_RoomRows[row];
        room.m_UiBtn = scope.GetRootPane() ? dynamic_cast<NUiButton*>(scope.GetRootPane()) : nullptr;
        room.m_UiTextNo = scope.FindText(kRoomNumber);
        room.m_UiPanePw = scope.Find(kRoomLock);
        room.m_UiTextTitle = scope.FindText(kRoomTitle);
        room.m_UiPaneSelect = scope.Find(kRoomSelect);
        // Row 0 keeps the place given by the layout; the others hang below it, row 3 for example
        // 246 lower.
        if (row > 0 && first) SetPositionY(room.m_UiBtn, first->getPositionY() - kRowSpacing * static_cast<float>(row));
        BindTap(room.m_UiBtn, &NUiGameRaid::OnRoomSelectUp, row);
        // Hidden until UpdateList has a room for the row.
        Hide(room.m_UiBtn);
    }
}

void NUiGameRaid::CreateRoomInfo() {
    NUiButton* first = FindButton(kMemberButton);
    for (int slot = 0; slot < kRaidPartySize; ++slot) {
        const WidgetScope scope = AddRow(first, slot);
        stUiRoomChar& member = m_RoomChars[slot];
        member.m_UiTextName = scope.FindText(kMemberName);
        member.m_UiPaneFlag = scope.Find(kMemberFlag);
        member.m_UiTextPower = scope.FindText(kMemberPower);
        member.m_CharSlot.Bind(scope, {.button = kMemberButton,
                                       .background = kMemberBackground,
                                       .portrait = kMemberPortrait,
                                       .grade = kMemberGrade,
                                       .level = kMemberLevel});
        if (slot > 0 && first) {
            // Two columns, filled left to right and then down: slot 3 lands 275 to the right of
            // slot 0 and 106 below it.
            const engine::Vec2 step{kMemberSpacing.x * static_cast<float>(slot % 2),
                                    kMemberSpacing.y * static_cast<float>(slot / 2)};
            SetPosition(member.m_CharSlot.m_UiBtn, first->getPosition() + step);
        }
        // The slot passed to the tap is also the index into m_Members, which UpdateRoomInfo fills
        // in the same order.
        BindTap(member.m_CharSlot.m_UiBtn, &NUiGameRaid::OnRoomCharUp, slot);
        Hide(member.m_CharSlot.m_UiBtn);
    }
}

void NUiGameRaid::SetUiVisible(bool show, engine::Node* parent) {
    if (show) {
        // Panels still sliding out slide back in, or the end of their slide would take the screen away.
        const bool slideIn = !isVisible() || IsLeaving();
        NUiGame::SetUiVisible(true, parent);
        if (slideIn) {
            PlayUiOpen(Slide::Left, m_MoveLeft.m_BasePos, m_MoveLeft.m_UiPane);
            PlayUiOpen(Slide::Right, m_MoveRight.m_BasePos, m_MoveRight.m_UiPane);
        }
        // -1 means that nothing has been chosen yet, so the defaults apply to the first show;
        // later shows keep the boss and page last open.
        if (m_nSelectBoss == -1) SetSelectLeftMenu(0);
        if (m_nRightPage == -1) SetSelectRightMenu(kBossPage);
        SetSubUiType(0);
        SetCommaNumber(FindText(kCubeText), g_pNMyInfo->m_nCube);
        return;
    }
    // A visible screen is not hidden here: the slides start, and OnEndUiClose hides it when the
    // right panel has left. With no panel, or when the screen is already hidden, there is no slide
    // to wait for.
    if (m_MoveRight.m_UiPane && isVisible()) {
        PlayUiClose(Slide::Left, m_MoveLeft.m_BasePos, m_MoveLeft.m_UiPane);
        PlayUiClose(Slide::Right, m_MoveRight.m_BasePos, m_MoveRight.m_UiPane);
    } else {
        NUiGame::SetUiVisible(false, parent);
    }
    // Connections are closed without waiting for the slide. The UDP link and the raid chat are
    // left only together with the game connection, so a visit that never opened it sends nothing
    // to them.
    if (g_RaidLobbyTcp->IsConnected()) g_RaidLobbyTcp->DisConnect();
    if (g_RaidGameTcp->IsConnected()) {
        g_RaidGameTcp->DisConnect();
        g_RaidUdp->Disconnect();
        g_ChatTcp->SendChangeRaid(0);
    }
}

bool NUiGameRaid::IsLeaving() const {
    // The right panel stands for both, as it is also the one whose slide end hides the screen.
    return isVisible() && IsClosing(m_MoveRight.m_UiPane.get());
}

void NUiGameRaid::OnEndUiClose(engine::Node* pane) {
    NUiGame::OnEndUiClose(pane);
    // Calls the base class on purpose: the screen is still visible at this point, so this class's
    // own SetUiVisible would start the closing slide again instead of hiding it. The left panel's
    // end is passed over, so the screen goes once.
    if (pane == m_MoveRight.m_UiPane.get()) NUiGame::SetUiVisible(false);
}

void NUiGameRaid::OnMenuLeftUp(int boss) {
    if (boss >= 0 && boss < kBossCount) SetSelectLeftMenu(boss);
}

// Switches the boss for the whole screen. The raid id has to be set before UpdateList and
// UpdateInfo, since both read it. The same boss again does nothing, which OnRoomInfoExit gets
// round by clearing m_nSelectBoss.
void NUiGameRaid::SetSelectLeftMenu(int boss) {
    if (boss == m_nSelectBoss) return;
    const bool hadBoss = m_nSelectBoss != -1;
    m_nRaidID = RaidIdAt(boss);
    g_pNRaidInfo->SetSelectRaidID(m_nRaidID);
    // Sent only when one boss replaces another. The first choice sends no request from here, and
    // OnRoomInfoExit, which also arrives with -1, sends its own.
    if (hadBoss) g_RaidLobbyTcp->SendGetRoomReq(m_nRaidID);
    m_nSelectBoss = boss;
    // Forgetting first makes Select mark the tab anew even when it is the one already marked, as
    // on leaving a room.
    m_BossTabs.ForgetSelection();
    m_BossTabs.Select(boss);
    UpdateList();
    ForgetPickedRoom();
    // The boss page is redrawn in place, while the member page is left because its room belongs to
    // the old boss. In the other order UpdateInfo would run twice, since turning to the boss page
    // already calls it. The rule page stays, and shows the new boss when its tab is next changed.
    if (m_nRightPage == kBossPage) UpdateInfo();
    if (m_nRightPage == kMemberPage) SetSelectRightMenu(kBossPage);
}

void NUiGameRaid::OnMenuRightUp(int page) {
    if (page == kBossPage || page == kRulePage) SetSelectRightMenu(page);
}

void NUiGameRaid::SetSelectRightMenu(int page) {
    if (page == m_nRightPage) return;
    // Set before the rest because SetStartText reads it to choose the caption.
    m_nRightPage = page;
    if (page == kBossPage) UpdateInfo();
    if (page == kRulePage) UpdateRule();
    Show(m_UiPaneRule, page == kRulePage);
    Show(m_UiPaneInfo, page == kBossPage);
    Show(m_UiPaneRoomInfo, page == kMemberPage);
    Show(m_UiPaneBaseBg, page != kMemberPage);
    // The member page has no tab and needs the picked room for the start button, so it skips this
    // block. The other two pages drop the room, and the tab is marked afresh because the bar may
    // still hold it from before the member page.
    if (page == kBossPage || page == kRulePage) {
        ForgetPickedRoom();
        m_RightTabs.ForgetSelection();
        m_RightTabs.Select(page);
    }
    SetStartText();
}

void NUiGameRaid::SetStartText() {
    NUiText* text = FindText(kStartText);
    SetTextTable(text, m_nRightPage == kMemberPage ? kJoin : kQuickJoin);
    // The plate ends at the text's right edge, so the caption has to be set before it is measured.
    if (NUiPane* plate = Find(kStartPane); plate && text) SetWidth(plate, text->getBoundingBox().maxX());
}

void NUiGameRaid::UpdateInfo() {
    const TblBossRaid* raid = g_pNTblBossRaid->GetRecord(m_nRaidID);
    // Without a record the title, tip and model of the previous boss stay as they are.
    if (!raid) return;
    SetText(m_UiTextTip, BossRaidName(m_nRaidID));
    FitScrolledText(Find<NUiScrollView>(kTipView), Find(kTipPane), m_UiTextTip);
    SetText(m_UiTextTitle, HeroName(raid->bossHeroId));
    ShowBossModel(raid->bossHeroId);
}

void NUiGameRaid::ShowBossModel(int heroId) {
    if (!m_UiPaneBoss) return;
    if (!m_CharBoss) {
        // Created when first needed and then kept. If creation fails the pointer stays empty and
        // the next call tries again.
        m_CharBoss = g_pNCharMgr->CreateLobbyChar(Team::Enemy, heroId);
        if (!m_CharBoss) return;
        const engine::Size pane = GetSize(m_UiPaneBoss);
        m_CharBoss->setPosition({pane.width / 2, 0});
        m_UiPaneBoss->addChild(m_CharBoss);
        m_CharBoss->PlayZtAction(kBossSequence);
    } else if (m_CharBoss->GetHeroID() != heroId) {
        if (auto* boss = dynamic_cast<NObject_Character_Boss*>(m_CharBoss.get()))
            boss->InitObjectCharBoss(Team::Enemy, heroId, 0);
        m_CharBoss->PlayZtAction(kBossSequence);
    }
    // Each boss has its own size; it is shrunk to stand inside its frame.
    m_CharBoss->setScale(1);
    // Measured at scale 1, or the shrink of the last boss would count in the new width. A pane 340
    // wide leaves 300: a boss 400 wide is scaled to 0.75, one 250 wide keeps its size.
    const float width = m_CharBoss->getBoundingBox().size.width;
    const float room = GetSize(m_UiPaneBoss).width - 2 * kTextMargin;
    if (width > room) m_CharBoss->setScale(room / width);
}

void NUiGameRaid::UpdateRule() {
    // Puts back the general title, which UpdateInfo replaces with the boss's name.
    SetTextTable(m_UiTextTitle, kRaidTitle);
}

int NUiGameRaid::GetPageCount() const {
    // A part-filled last page counts as a page, and no rooms give 0. The division is done in
    // double because an integer one would drop the remainder before ceil sees it.
    return static_cast<int>(std::ceil(g_pNRaidInfo->GetRoomInfoCount(m_nRaidID) / static_cast<double>(kRoomsPerPage)));
}

void NUiGameRaid::UpdatePage() {
    const int pages = GetPageCount();
    const int first = FirstShownPage(m_nCurPage, pages);
    NUiButton* last = nullptr;
    for (const stUiRoomPage& button : m_PageButtons) {
        const int page = first + button.m_nIndex;
        // With fewer pages than buttons the window starts at page 0, so comparing the button's
        // place with the page count is enough.
        const bool shown = button.m_nIndex < pages;
        Show(button.m_UiBtn, shown);
        if (!shown) continue;
        last = button.m_UiBtn;
        SetNumber(button.m_UiTextNo, page + 1);
        const bool current = page == m_nCurPage;
        SetFontColor(button.m_UiTextNo, current ? kCurrentPage : engine::kWhite);
        SetScale(button.m_UiBtn, current ? kCurrentPageScale : 1.0f);
    }
    NUiPane* bar = m_PageButtons[0].m_UiBtn ? dynamic_cast<NUiPane*>(m_PageButtons[0].m_UiBtn->getParent()) : nullptr;
    // Runs after the scaling, which widens the last button when it is the current page. With no
    // pages there is no last button and the bar keeps its width.
    if (bar && last) SetWidth(bar, last->getBoundingBox().maxX());
}

void NUiGameRaid::UpdateList() {
    // A boss switch or a shorter list may leave the page past the end.
    m_nCurPage = std::clamp(m_nCurPage, 0, std::max(GetPageCount() - 1, 0));
    // Follows the clamp because the window and the highlight are worked out from m_nCurPage.
    UpdatePage();
    // Only the selected boss's rooms: after a switch, the last boss's stay held until the new list comes.
    std::vector<const stRaidRoomInfo*> rooms;
    // The walk ends at the first index for which no room is returned.
    for (int i = 0; const stRaidRoomInfo* room = g_pNRaidInfo->GetRoomInfoIdx(i); ++i) {
        if (room->nRaidID == m_nRaidID) rooms.push_back(room);
    }
    for (int row = 0; row < kRoomsPerPage; ++row) {
        stUiRoomList& line = m_RoomRows[row];
        // Counts within the filtered rooms, not within g_pNRaidInfo, so pages have no gaps. Page
        // 2, row 1 is room 2 * kRoomsPerPage + 1, counted from 0.
        const std::size_t index = static_cast<std::size_t>(m_nCurPage * kRoomsPerPage + row);
        const stRaidRoomInfo* room = index < rooms.size() ? rooms[index] : nullptr;
        Show(line.m_UiBtn, room != nullptr);
        // The row remembers the room's id, not its index, so a tap still means the room that was
        // drawn after the held list changes.
        line.m_nRoomID = room ? room->nRoomID : kNoRoom;
        if (!room) continue;
        Show(line.m_UiPanePw, room->bLock);
        SetNumber(line.m_UiTextNo, room->nRoomID);
        SetText(line.m_UiTextTitle, room->strTitle);
        // A redrawn list still marks the room that the start button would join.
        Show(line.m_UiPaneSelect, room->nRoomID == m_nPickedRoom);
    }
}

void NUiGameRaid::OnPageLeftUp() {
    m_nCurPage = std::max(m_nCurPage - 1, 0);
    UpdateList();
}

void NUiGameRaid::OnPageRightUp() {
    // With no rooms the inner min gives -1, which the outer max brings back to 0.
    m_nCurPage = std::max(std::min(m_nCurPage + 1, GetPageCount() - 1), 0);
    UpdateList();
}

void NUiGameRaid::OnPageNoUp(int button) {
    // Repeats the window sum of UpdatePage, so the button leads to the number it shows: on page 4
    // of 10 the window starts at 3 and button 2 opens page 5. If the list has shrunk since,
    // UpdateList clamps the result.
    m_nCurPage = FirstShownPage(m_nCurPage, GetPageCount()) + button;
    UpdateList();
}

void NUiGameRaid::ForgetPickedRoom() {
    m_nPickedRoom = kNoRoom;
    for (const stUiRoomList& line : m_RoomRows) Hide(line.m_UiPaneSelect);
}

void NUiGameRaid::OnRoomSelectUp(int row) {
    const int roomId = m_RoomRows[row].m_nRoomID;
    // Turns away negative ids, so the room picked before stays picked.
    if (roomId < 0) return;
    m_nPickedRoom = roomId;
    // The mark shows which room the start button would join.
    for (const stUiRoomList& line : m_RoomRows) Show(line.m_UiPaneSelect, line.m_nRoomID == roomId);
    g_RaidLobbyTcp->SendRoomInfoReq(roomId);
}

void NUiGameRaid::UpdateRoomInfo(std::span<const stHeroInfo> members) {
    // Turning to the member page keeps the picked room, which the start button needs next.
    SetSelectRightMenu(kMemberPage);
    for (int slot = 0; slot < kRaidPartySize; ++slot) {
        stUiRoomChar& member = m_RoomChars[slot];
        // The hero is copied because OnRoomCharUp needs it after this call. Slots past the end of
        // the list get an empty hero, so nobody from the room shown before remains.
        m_Members[slot] = slot < std::ssize(members) ? members[slot] : stHeroInfo{};
        const stHeroInfo& hero = m_Members[slot];
        // A positive user id marks a taken slot. Free slots are hidden and get 0, which
        // OnRoomCharUp checks.
        const bool shown = hero.nUID > 0;
        Show(member.m_CharSlot.m_UiBtn, shown);
        member.m_nUID = shown ? hero.nUID : 0;
        member.m_nHeroID = shown ? hero.nID : 0;
        if (!shown) continue;
        SetText(member.m_CharSlot.m_UiTextLevel, NHelper::GetLevelText(hero.nLevel));
        SetText(member.m_UiTextName, hero.GetNickName());
        SetFrame(member.m_UiPaneFlag, hero.nNation);
        // A hero that the charts do not know, a newer one say, has no portrait; its player is in the room all the same.
        if (g_pNTblHero->GetRecord(hero.nID)) {
            NUiHelper::SetCharImg(member.m_CharSlot.m_UiPaneCharImg, hero.nID, member.m_CharSlot.m_UiPaneCharImgBg,
                                  hero.nGrade);
        } else {
            Hide(member.m_CharSlot.m_UiPaneCharImg);
        }
        NUiHelper::SetGradeIcon(member.m_CharSlot.m_Grade, hero.nGrade, 0);
        SetText(member.m_UiTextPower,
                FormatText("{color;250;230;132;%s} %d", GameText(kPower), NHelper::GetBattlePower(hero)));
    }
}

void NUiGameRaid::OnRoomCharUp(int slot) {
    const stHeroInfo& hero = m_Members[slot];
    // The card of a hero that the charts do not know would be empty.
    if (m_RoomChars[slot].m_nUID <= 0 || !g_pNTblHero->GetRecord(hero.nID)) return;
    g_pNMyInfo->m_nCharInfoPopUpType = HeroCardKind::RaidRoomMember;
    auto* card = g_pNPopUpMgr->AddPopUp<NUiGamePopUpCharInfo>();
    if (!card) return;
    stCharInfo converted;
    // The card takes a stCharInfo, while the room holds members as stHeroInfo, hence the
    // conversion.
    NHelper::ConvertHeroInfoToCharInfo(hero, converted, 0, 0);
    card->SetOwner(hero.nUID, hero.GetNickName());
    card->SetType(HeroCardKind::RaidRoomMember);
    card->SetCharInfo(&converted, nullptr);
}

void NUiGameRaid::OnRoomInfoExit() {
    // Clearing the boss lets SetSelectLeftMenu run in full for the same boss, which redraws the
    // list, forgets the room and turns the member page back to the boss. Because it then sees no
    // earlier boss it sends no request, so the rooms are asked for on the next line. The last call
    // changes nothing if the boss page is already open.
    const int boss = std::exchange(m_nSelectBoss, -1);
    SetSelectLeftMenu(boss);
    g_RaidLobbyTcp->SendGetRoomReq(m_nRaidID);
    SetSelectRightMenu(kBossPage);
}

void NUiGameRaid::OnMakeRoomUp() {
    g_pNStage->SetGameMode(eGAME_MODE::Raid);
    OpenRoomPopUp(NUiGamePopUpRaidRoom::kMakeRoom);
}

void NUiGameRaid::OnSearchRoomUp() {
    g_pNStage->SetGameMode(eGAME_MODE::Raid);
    OpenRoomPopUp(NUiGamePopUpRaidRoom::kFindRoom);
}

// Joins the picked room from the member page; from any other page, or with no room picked, it
// prepares a quick join.
void NUiGameRaid::OnBattleReady() {
    if (m_nRightPage == kMemberPage && m_nPickedRoom > 0) {
        // Looked up again by id, as the room may have left the held list since it was tapped. In
        // that case the player gets a message and the game mode stays unchanged.
        const stRaidRoomInfo* room = g_pNRaidInfo->GetRoomInfoID(m_nPickedRoom);
        if (!room) {
            ShowMessage(kRoomGone);
            return;
        }
        g_pNRaidInfo->m_strRoomTitle = room->strTitle;
        // Clears a password left from an earlier room. A locked room goes through the password
        // pop-up, an open one straight to preparation.
        g_pNRaidInfo->m_strRoomPassword.clear();
        // m_nRoomID holds one less than the id used in the list: room 12 is stored as 11. The
        // other calls here, such as SendRoomInfoReq, take the id unchanged.
        g_pNRaidInfo->m_nRoomID = room->nRoomID - 1;
        g_pNStage->SetGameMode(eGAME_MODE::Raid);
        if (room->bLock) return OpenRoomPopUp(NUiGamePopUpRaidRoom::kEnterPassword);
        return OpenPreparation(ReadyType::RaidEnterRoom);
    }
    g_pNStage->SetGameMode(eGAME_MODE::Raid);
    OpenPreparation(ReadyType::RaidQuickJoin);
}

void NUiGameRaid::OnShopUp() {
    screens::Switchboard().ShowEventShop(ShopKind::Raid, eLOBBY_UI_TYPE::Raid);
}
