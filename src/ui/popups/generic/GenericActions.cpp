/*
 * Carries out what the generic popup's buttons do, by passing the attached numbers or texts to web
 * requests, sockets, the stage or the lobby screens. The functions keep no state of their own.
 * Several depend on shared state instead of the popup's data, such as the selected hero, the
 * current rotating shop or the selected stage, and read it when the button is tapped. Where one
 * returns to the title, or sends the packet that leads back to the lobby, that is its last step,
 * after settings are stored and connections closed.
 */
#include "ui/popups/generic/GenericActions.h"

#include "battle/stage/NStage.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/enums/eLOBBY_SHOW_TYPE.h"
#include "core/scenes/NTitleScene.h"
#include "net/realtime/NChatTCP.h"
#include "net/realtime/NGameTCP.h"
#include "net/realtime/NGameUDP.h"
#include "net/realtime/NRaidGameTcp.h"
#include "net/realtime/NRaidLobbyTcp.h"
#include "net/realtime/NRaidUDP.h"
#include "net/web/NHttpConnector.h"
#include "net/web/NPatch.h"
#include "platform/NWebView.h"
#include "platform/social/NFacebook.h"
#include "platform/social/NGooglePlus.h"
#include "state/NMyInfo.h"
#include "state/Screens.h"
#include "state/records/PvPRecords.h"
#include "ui/lobby/NUiGameLobbyMgr.h"
#include "ui/lobby/NUiGameWorldMap.h"
#include "ui/popups/battle/BattleStart.h"
#include "ui/popups/battle/LeaveBattle.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/screens/shop/NUiGameShop.h"
#include "ui/toolkit/CommonPopUps.h"

namespace generic_action {
namespace {

constexpr int kNoReturnValue = -1;
constexpr float kNoCountdown = -1;
constexpr int kNoRaidChannel = 0;

// Keeps the refresh and buy requests of one shop together, so the two actions cannot disagree
// about the shop. They are member pointers and need g_Http to be called on. The rows are picked by
// m_nEventShopType, so moving or dropping one would send requests to another shop.
struct stShopRequests {
    void (NHttpConnector::*refresh)();
    void (NHttpConnector::*buy)(int offerId);
};

// By ShopKind.
constexpr stShopRequests kShopRequests[] = {
    {&NHttpConnector::SendUpdateEventShopListReq, &NHttpConnector::SendBuyEventShopItemReq},
    {&NHttpConnector::SendUpdatePvPShopListReq, &NHttpConnector::SendBuyPvPShopItemReq},
    {&NHttpConnector::SendUpdateGuildListReq, &NHttpConnector::SendBuyGuildShopItemReq},
    {&NHttpConnector::SendUpdateColloseumShopListReq, &NHttpConnector::SendBuyColloseumShopItemReq},
    {&NHttpConnector::SendUpdateSoulStoneShopListReq, &NHttpConnector::SendBuySoulStoneShopItemReq},
    {&NHttpConnector::SendUpdateRaidShopListReq, &NHttpConnector::SendBuyRaidShopItemReq},
};

// The screens from which the preparation popup is opened.
constexpr eLOBBY_UI_TYPE kBattleScreens[] = {eLOBBY_UI_TYPE::WorldMap, eLOBBY_UI_TYPE::HellGate, eLOBBY_UI_TYPE::Cave};

const stCharInfo* GetSelectedHero() {
    return g_pNMyInfo->GetCharInfoNID(g_pNMyInfo->m_nSelectHeroNID);
}

void CloseCharInfo() {
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::CharInfo);
}

// Stage and button have to change together. The button exists only while the preparation popup is
// open, hence the null test.
void SetAutoStage(bool repeat) {
    g_pNStage->SetAutoStage(repeat);
    if (auto* ready = g_pNPopUpMgr->GetPopUp<NUiGamePopUpReady>()) ready->UpdateAutoStageBtn();
}

}  // namespace

void QuitGame(Data) {
    g_pNStage->OnGameExit();
}

void GoToTitle(Data) {
    g_pNStage->GoTitleScene();
}

void OpenStoreAndQuit(Data) {
    g_pNWebView->OpenURL(g_Http->GetUpdateUrl());
    g_pNStage->OnGameExit();
}

void RetryPatch(Data) {
    g_pNPatch->OnRetry();
}

void StartPatch(Data) {
    // The download starts only while the title scene is running. At any other time the button has
    // no effect beyond closing the popup.
    if (NTitleScene::GetRunning()) g_pNPatch->StartDownListFile();
}

// The region is selected before SetWebInfo, and the title scene comes last so that it starts with
// the new settings. The stored game account is dropped here, whereas ChangeLanguage keeps it.
void ChangeServer(Data region) {
    g_pNGameConfig->SetSelectServer(static_cast<eSERVER_REGION>(region.number));
    g_Http->SetWebInfo();
    g_pNGameConfig->SetCustomIgaWorks(false);
    g_pNGameConfig->ClearGameAccount();
    g_pNStage->GoTitleScene();
}

void ChangeLanguage(Data language) {
    g_pNGameConfig->SetLanguage(static_cast<eLANGUAGE_TYPE>(language.number), false);
    g_Http->SendSetLangReq();
    g_pNGameConfig->SetCustomIgaWorks(false);
    g_pNStage->GoTitleScene();
}

void LinkFacebook(Data uid) {
    g_Http->SendSetFBLinkReq(uid.number, g_pNFacebook->GetAccount());
}

void LogInToFacebook(Data) {
    if (!g_pNFacebook->GetHasToken()) g_pNFacebook->Login();
}

void LoadFacebookAccount(Data idAndPassword) {
    // Takes the raw texts, since the parsed numbers would lose anything that is not a plain
    // integer.
    g_pNGameConfig->SetGameAccount(idAndPassword.text, idAndPassword.text2);
    g_pNStage->GoTitleScene();
}

void LogOutOfGoogle(Data) {
    g_pNGooglePlus->Logout();
}

void RefreshRotatingShop(Data) {
    // The shop type is looked up at the tap. Type 1, for example, picks the second row and
    // requests the PvP shop list. A type outside the table gives null and nothing is sent. Buying
    // follows the same path.
    if (const auto* shop = AtOrNull(kShopRequests, g_pNMyInfo->m_nEventShopType)) (g_Http->*shop->refresh)();
}

void BuyRotatingShopItem(Data offerId) {
    if (const auto* shop = AtOrNull(kShopRequests, g_pNMyInfo->m_nEventShopType)) (g_Http->*shop->buy)(offerId.number);
}

// Guards UpgradeSelectedHero: the popup table sets it as that button's readiness test, so without
// a selected hero the tap does nothing.
bool IsHeroSelected() {
    return GetSelectedHero() != nullptr;
}

void UpgradeSelectedHero(Data) {
    // Dereferenced without a test, so it relies on IsHeroSelected having been asked first. Any
    // other caller has to ask it too.
    const stCharInfo& hero = *GetSelectedHero();
    // Having exactly the price is enough: with a price of 500 and 500 gold the request is sent,
    // with 499 the notice appears.
    if (NHelper::GetCharUpgradePrice(hero.nGrade) > g_pNMyInfo->m_nMoney) {
        ShowNotEnoughGold(eLOBBY_UI_TYPE::Inven);
    } else {
        g_Http->SendUpgradeHeroReq(hero.nID);
    }
}

void OpenShop(Data tabAndReturnScreen) {
    // The first number is the shop tab, the second the screen to return to. That screen is stored
    // before the shop opens, and the two popups that may have led here are closed so they do not
    // stay open over it.
    screens::Switchboard().m_eShopReturnType = static_cast<eLOBBY_UI_TYPE>(tabAndReturnScreen.number2);
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Ready);
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::BuyStamina);
    screens::Switchboard().ShowShop(tabAndReturnScreen.number);
}

void OpenShopAtShields(Data) {
    screens::Switchboard().ShowShop(NUiGameShop::kShieldTab);
}

void OpenInventory(Data returnScreenAndValue) {
    if (screens::InLobby()) {
        const auto screen = static_cast<eLOBBY_UI_TYPE>(returnScreenAndValue.number);
        // The text is tested because the number cannot tell the cases apart: an empty text and "0"
        // both read as 0. Empty gives -1 for no value, while "0" gives a real 0.
        const int value = returnScreenAndValue.text2.empty() ? kNoReturnValue : returnScreenAndValue.number2;
        screens::Switchboard().m_eInvenReturnType = screen;
        screens::Switchboard().m_nInvenReturnValue = value;
        screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::Inven);
        if (Contains(kBattleScreens, screen)) g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Ready);
    } else if (screens::InBattle()) {
        // During a battle the attached screen and value are not used; the battle is left with the
        // inventory as its destination. Outside both lobby and battle nothing happens.
        LeaveBattleFor(eLOBBY_SHOW_TYPE::Inven);
    }
}

void OpenWorldMap(Data) {
    // Set before the screen is switched, so that it is already in place when the world map is made
    // visible.
    g_pNMyInfo->m_bInvenToWorldMap = true;
    screens::Switchboard().SetLobbyUiVisible(eLOBBY_UI_TYPE::WorldMap);
    g_pNStage->PlayEffectSound("FX_world");
}

void SearchInvasion(Data) {
    // The world map may not exist at this moment; the search is then skipped.
    if (NUiGameWorldMap* map = screens::Switchboard().getUiGameWorldMap()) map->PlayInvadeSearch(false);
}

void GiveUpInvasion(Data) {
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Ready);
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Defender);
}

void ResetSingleModeCount(Data) {
    g_Http->SendResetSingleModeCountReq(
        SingleStageKey(g_pNMyInfo->m_nSingleModeChapter, g_pNMyInfo->m_nSingleModeStage));
}

// Only the day PvP's number is told apart. Every other value, including the 0 of a text that is no
// number, has to mean the arena if it is not the day PvP's own.
void ResetPvPCount(Data data) {
    // The day PvP's own request, so that a day-PvP refresh does not buy back the arena's entries.
    if (data.number == static_cast<int>(PvPKind::DayPvP)) {
        g_Http->SendResetDayPvPCountReq();
    } else {
        g_Http->SendResetPvPCountReq();
    }
}

// Input stays locked, without the spinner, until the board has shown the draw. Every answer lowers the indicator once,
// also the refusal of a board that is already finished, so it is raised for every draw.
void DrawTreasure(Data) {
    g_pNIndicator->StartIndicator(NIndicator::kNoTimeOut, false);
    g_Http->SendGetTreasureHuntRewardReq();
}

void AcceptGuildMember(Data uid) {
    g_Http->SendGuildMgrRequestOrderReq(uid.number, true);
    CloseCharInfo();
}

void RefuseGuildMember(Data uid) {
    g_Http->SendGuildMgrRequestOrderReq(uid.number, false);
    CloseCharInfo();
}

void ChangeGuildMaster(Data uid) {
    g_Http->SendChangeGuildMasterReq(uid.number);
    CloseCharInfo();
}

void KickGuildMember(Data uid) {
    g_Http->SendKickGuildMemberReq(uid.number);
    CloseCharInfo();
}

void KickRaidMember(Data uid) {
    g_RaidGameTcp->SendKickReq(uid.number);
    CloseCharInfo();
}

void StartBattle(Data gameMode) {
    const auto mode = static_cast<eGAME_MODE>(gameMode.number);
    // The opponent path is tried only when SendBattleStart reports false for the mode, so a mode
    // it accepts does not start twice.
    if (!SendBattleStart(mode)) SendStartAgainstSelectedOpponent(mode);
}

void GiveUpBattle(Data) {
    // The pause is lifted before the defeat is set, so the battle does not enter its end while
    // still paused. Without a battle screen there is no pause to lift, but the defeat is still
    // set.
    if (NUiGameBattle* battle = g_pNStage->GetUiGameBattle()) battle->SetPause(false);
    g_pNStage->SetGameState(eGAME_STATE::Defeat);
    g_pNStage->SetAutoStage(false);
}

void StartAutoStage(Data) {
    SetAutoStage(true);
}

void StopAutoStage(Data) {
    SetAutoStage(false);
}

void ReviveInColloseum(Data) {
    // The countdown is switched off before the request, so it does not keep running while the
    // answer is awaited. EndColloseum does the same, but asks for the result over the game socket
    // instead of the web connection.
    g_pNStage->SetColloseumDieTime(kNoCountdown);
    g_Http->SendBattleReviveReq();
}

void EndColloseum(Data) {
    g_pNStage->SetColloseumDieTime(kNoCountdown);
    g_Tcp->SendGetResultReq();
}

void LeaveLostField(Data) {
    // Both game connections are closed before the web request that leads back to the lobby, so
    // nothing of the lost field stays connected.
    g_Tcp->DisConnect();
    g_GameUdp->Disconnect();
    g_Http->SendGameToLobbyPacket();
}

void LeaveLostRaid(Data) {
    g_RaidGameTcp->DisConnect();
    g_RaidLobbyTcp->DisConnect();
    g_RaidUdp->Disconnect();
    // The chat connection is kept, unlike the three raid connections above. It is only moved out
    // of the raid's channel, by passing 0.
    g_ChatTcp->SendChangeRaid(kNoRaidChannel);
    g_Http->SendGameToLobbyPacket();
}

void ReturnToRaidLobby(Data) {
    LeaveBattleFor(eLOBBY_SHOW_TYPE::Raid);
}

}  // namespace generic_action
