/*
 * Handles the popup's buttons: starting a battle, confirming a team, sorting, potions, auto repeat
 * and resetting a stage's plays. ShowButtons decides what the ready type gets to see, and a tap
 * then checks the party before it sends a request or opens a question. The battle button runs
 * through OnBattleStartUp to GoBattle, the confirm button through OnSelectDoneUp, where Arena and
 * DayPvP start a fight as well. Either way to a fight needs a hero in slot 0 and asks first when
 * the party is not full.
 */
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "core/ToInt.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/web/NHttpConnector.h"
#include "state/NGuildInfo.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "state/Screens.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/popups/battle/BattleStart.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/hero/NUiGamePopUpSort.h"
#include "ui/screens/arena/NUiGameDayPvP.h"
#include "ui/screens/cave/NUiGameCave.h"
#include "ui/toolkit/CommonPopUps.h"
#include "ui/toolkit/WidgetSetters.h"

namespace {

using Ready = NUiGamePopUpReady::eREADY_TYPE;

enum Tag {
    kSortButton = 24,
    kPotionButton = 27,
    kPotionCaption = 29,
    kGoBattleButton = 106,
    kStaminaIcon = 107,
    kGoBattleCaption = 109,
    kConfirmButton = 110,
    kConfirmCaption = 111,
    kAutoButton = 181,
    kAutoPlate = 184,
    kAutoCaption = 185,
    kAutoOnMark = 186,
    kResetButton = 187,
    kResetText = 189,
    kResetGem = 190,
};

enum Text {
    kPotion = 56,
    kBattle = 64,
    kDone = 100,
    kExplore = 268,
    kCaveNeedsFour = 279,
    kChooseAHero = 746,
    kAutoRepeat = 777,
    kAskAutoRepeat = 778,
    kAskSmallParty = 1119,
    kPlaysLeft = 1712,
    kReset = 1851,
    kAskReset = 1852,
};

constexpr int kAutoOffFrame = 282;
constexpr int kAutoOnFrame = 283;
constexpr engine::Color3 kAutoOnColor{250, 225, 128};
constexpr float kCaptionXWithoutCost = 70;

constexpr int kResetPrice = 5;
constexpr float kResetTextMargin = 20;
constexpr float kGemGap = 2;

// Nothing when the chapter is unknown.
std::optional<int> GetSinglePlaysLeft() {
    const stSingleModeInfo* chapter = g_pNMyInfo->GetSingleModeInfoNID(g_pNMyInfo->m_nSingleModeChapter);
    if (!chapter) return std::nullopt;
    // Stages count from 1 and the list from 0, so stage 3 reads entry 2. A stage without an entry
    // counts as having no plays left.
    return AtOr(chapter->nCount, g_pNMyInfo->m_nSingleModeStage - 1, 0);
}

void OnResetUp() {
    // A reset is offered only after the plays are used up, the same condition that enables the
    // button in UpdateResetSingleCount. The tap merely opens the question with the price.
    if (GetSinglePlaysLeft() > 0) return;
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskResetSingleModeCount, kNoticeTitle, GameText(kAskReset, kResetPrice));
}

bool HasLeader() {
    // Only slot 0 counts; heroes in later slots do not make up for an empty first one.
    return g_pNMyInfo->GetPartyIDFromIdx(0) > 0;
}

// Tells whether it asked. The question's confirm button starts the battle.
bool AskAboutSmallParty(int fullSize, eGAME_MODE mode) {
    // With a full size of 4, three heroes bring up the question and four do not.
    if (g_pNMyInfo->GetPartyCount() >= fullSize) return false;
    // The mode travels with the question as its custom data, so the question need not know which
    // popup opened it.
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskStartSmallParty, kAskSmallParty)->SetCustomData(ToInt(mode));
    return true;
}

void AttackSelectedOpponent(eGAME_MODE mode) {
    // The order matters: without a leader no question comes up, and once the question is up the
    // request is not sent from here.
    if (HasLeader() && !AskAboutSmallParty(kPartySize, mode)) SendStartAgainstSelectedOpponent(mode);
}

}  // namespace

void NUiGamePopUpReady::BindButtons() {
    BindTap(kSortButton, &NUiGamePopUpReady::OnSortUp);
    // Evaluated while the popup is being built, so the game mode has to be set before the popup is
    // opened.
    Show(BindTap(kPotionButton, &NUiGamePopUpReady::OnMenuUseItemUp), g_pNStage->GetCanUsePotionMode());
    m_UiBtnGoBattle = BindTap(kGoBattleButton, &NUiGamePopUpReady::OnBattleStartUp);
    m_UiBtnSelectDone = BindTap(kConfirmButton, &NUiGamePopUpReady::OnSelectDoneUp);
    m_UiBtnAuto = BindTap(kAutoButton, &NUiGamePopUpReady::OnAutoUp);
    m_UiBtnReset = BindTap(kResetButton, OnResetUp);
    SetCaptions({{kPotionCaption, kPotion}, {kGoBattleCaption, kBattle}, {kAutoCaption, kAutoRepeat}});
}

void NUiGamePopUpReady::ShowButtons(bool startsBattle) {
    ShowEither(startsBattle, m_UiBtnGoBattle, m_UiBtnSelectDone);
    // The table gives a guild battle no stamina cost, so the icon goes and the caption moves.
    if (m_eReadyType == Ready::GuildBattle) {
        Hide(Find(kStaminaIcon));
        SetPositionX(Find(kGoBattleCaption), kCaptionXWithoutCost);
    }
    // These two end with the confirm button but send an attack, so the button is captioned as a
    // battle.
    const bool attacks = m_eReadyType == Ready::Arena || m_eReadyType == Ready::DayPvP;
    SetTextTable(FindText(kConfirmCaption), m_eReadyType == Ready::Cave ? kExplore : attacks ? kBattle : kDone);

    // Auto repeat is offered only for a World battle in a city that the player holds.
    Show(m_UiBtnAuto, m_eReadyType == Ready::World && g_pNMyInfo->IsMyCityID(g_pNStage->GetMapID()));
    UpdateAutoStageBtn();
    Show(m_UiBtnReset, m_eReadyType == Ready::SingleMode);
    UpdateResetSingleCount();
}

void NUiGamePopUpReady::OnBattleStartUp() const {
    if (!HasLeader()) return ShowMessage(kChooseAHero);
    if (!AskAboutSmallParty(GetMaxPartyCount(), g_pNStage->GetGameMode())) GoBattle();
}

void NUiGamePopUpReady::GoBattle() const {
    // SendBattleStart gets the first try; only a mode it does not take goes on to the raid
    // requests or straight to loading the scene.
    if (SendBattleStart(g_pNStage->GetGameMode())) return;
    const bool raid = ModeIs(eGAME_MODE::Raid);
    if (raid && m_eReadyType == Ready::RaidQuickJoin) {
        g_RaidLobbyTcp->SendQuickJoinReq(g_pNRaidInfo->m_nSelectRaidID);
    } else if (raid && (m_eReadyType == Ready::RaidCreateRoom || m_eReadyType == Ready::RaidEnterRoom)) {
        // The request carries the enum's number, 15 for creating a room and 16 for entering one,
        // so renumbering eREADY_TYPE would change what is sent.
        g_Http->SendGetRaidKeyReq(ToInt(m_eReadyType));
    } else {
        g_pNStage->GoLoadScene();
    }
}

// A popup that stays open is closed by the reply.
void NUiGamePopUpReady::OnSelectDoneUp() {
    // Has to come before the switch: cases that call Close would otherwise have RestoreUnconfirmed
    // undo the team just confirmed.
    m_bUnconfirmed = false;
    switch (m_eReadyType) {
        case Ready::Arena: return AttackSelectedOpponent(eGAME_MODE::Arena);
        case Ready::DayPvP: return AttackSelectedOpponent(eGAME_MODE::DayPvP);
        case Ready::Cave: return StartCave();
        case Ready::ArenaDefense: return g_Http->SendSetPvPTeamReq();
        case Ready::CityDefense: return g_Http->SendSetInvadeDefenseTeamReq();
        case Ready::DayPvPDefense:
            g_Http->SendSetDayPvPTeamReq();
            if (NUiGameDayPvP* screen = screens::Switchboard().getUiGameDayPvP()) screen->UpdateDefenderSelect();
            return Close();
        case Ready::Mercenary: RegisterMercenary(); return Close();
        default: return;
    }
}

void NUiGamePopUpReady::StartCave() const {
    // An expedition sets out only with every slot filled; a smaller party gets a message and no
    // request.
    if (GetCaveTempMemberCount() < kPartySize) return ShowMessage(kCaveNeedsFour);
    if (const NUiGameCave* caves = screens::Switchboard().getUiGameCave())
        g_Http->SendStartCaveReq(caves->GetSelectCaveID(), m_CaveParty);
}

void NUiGamePopUpReady::RegisterMercenary() const {
    const stCharInfo* lent = g_pNGuildInfo->GetMyMercenaryInfo();
    const int heroId = lent ? lent->nID : 0;
    // Sends only a change: hero 12 still lent sends nothing, while a mercenary taken out sends 0.
    if (heroId != m_nSavedMercenary) g_Http->SendRegisterMercenaryReq(heroId);
}

void NUiGamePopUpReady::OnSortUp() const {
    if (auto* sort = g_pNPopUpMgr->AddPopUp<NUiGamePopUpSort>()) {
        sort->SetOpenType(NUiGamePopUpSort::Kind::Preparation);
        sort->UpdateInfo(Find(kSortButton));
    }
}

void NUiGamePopUpReady::OnMenuUseItemUp() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::UseItem);
}

// Switching off takes effect at once; switching on is left to the question popup, so the button is
// not redrawn in that branch.
void NUiGamePopUpReady::OnAutoUp() {
    if (g_pNStage->GetAutoStage()) {
        g_pNStage->SetAutoStage(false);
        UpdateAutoStageBtn();
    } else {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AskAutoStage, kNoticeTitle, kAskAutoRepeat);
    }
}

void NUiGamePopUpReady::UpdateAutoStageBtn() {
    const bool on = g_pNStage->GetAutoStage();
    NUiPane* plate = Find(kAutoPlate);
    SetFrame(plate, on ? kAutoOnFrame : kAutoOffFrame);
    Show(Find(kAutoOnMark), on);
    if (NUiText* caption = FindText(kAutoCaption)) {
        SetFontColor(caption, on ? kAutoOnColor : engine::kWhite);
        // The parent is widened to where the text ends: a plate at 10, a caption at 30 and a text
        // 80 wide give 120.
        SetWidth(caption->getParent(), GetPosition(plate).x + caption->getPositionX() + GetTextSize(caption).width);
    }
}

void NUiGamePopUpReady::UpdateResetSingleCount() {
    const std::optional<int> playsLeft = GetSinglePlaysLeft();
    // With an unknown chapter the button keeps its present look.
    if (!playsLeft) return;
    NUiText* text = FindText(kResetText);
    NUiPane* gem = Find(kResetGem);
    const float buttonWidth = GetSize(m_UiBtnReset).width;
    const bool forSale = *playsLeft <= 0;
    Show(gem, forSale);
    SetEnabled(m_UiBtnReset, forSale);

    if (forSale) {
        SetText(text, FormatText("%d  %s", kResetPrice, GameText(kReset)));
        const float gemRoom = GetSize(gem).width / 2 + kGemGap;
        // Centres the gem and text as a pair. With a button of 200, a gem of 30 and a text of 100,
        // gemRoom is 15 + 2 = 17, the text's centre lies at 117 and the gem's at 117 - 50 - 17 =
        // 50, which leaves the gap of 2 between them.
        const float textX = buttonWidth / 2 + gemRoom;
        SetPositionX(text, textX);
        SetPositionX(gem, textX - GetTextSize(text).width / 2 - gemRoom);
    } else {
        // Without the gem the text is centred alone; on a button of 200 it gets a width of 180.
        SetPositionX(text, buttonWidth / 2);
        SetWidth(text, buttonWidth - kResetTextMargin);
        SetText(text, FormatText("%s %d/%d", GameText(kPlaysLeft), *playsLeft, kSinglePlaysPerDay));
    }
}
