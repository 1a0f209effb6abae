// The actions of the generic popup's buttons that do more than send one request with the popup's numbers. The table
// of GenericPopUps.cpp assigns them to the popup types.
#pragma once

#include "ui/popups/generic/GenericPopUps.h"

namespace generic_action {

using Data = const stCustomData&;

// ---- The app and the account ----

void QuitGame(Data);
void GoToTitle(Data);
void OpenStoreAndQuit(Data);
void RetryPatch(Data);
void StartPatch(Data);
void ChangeServer(Data region);
void ChangeLanguage(Data language);
void LinkFacebook(Data uid);
void LogInToFacebook(Data);
void LoadFacebookAccount(Data idAndPassword);
void LogOutOfGoogle(Data);

// ---- The lobby ----

void RefreshRotatingShop(Data);
void BuyRotatingShopItem(Data offerId);
bool IsHeroSelected();
void UpgradeSelectedHero(Data);
void OpenShop(Data tabAndReturnScreen);
void OpenShopAtShields(Data);
void OpenInventory(Data returnScreenAndValue);
void OpenWorldMap(Data);
void SearchInvasion(Data);
void GiveUpInvasion(Data);
void ResetSingleModeCount(Data);
// The number is the ladder (`PvPKind`) whose entries are bought back.
void ResetPvPCount(Data);
void DrawTreasure(Data);

// These also close the popup of the player whom they are about.
void AcceptGuildMember(Data uid);
void RefuseGuildMember(Data uid);
void ChangeGuildMaster(Data uid);
void KickGuildMember(Data uid);
void KickRaidMember(Data uid);

// ---- Battles ----

void StartBattle(Data gameMode);
void GiveUpBattle(Data);
void StartAutoStage(Data);
void StopAutoStage(Data);
void ReviveInColloseum(Data);
void EndColloseum(Data);
void LeaveLostField(Data);
void LeaveLostRaid(Data);
void ReturnToRaidLobby(Data);

}  // namespace generic_action
