// What the requests and replies of all battle modes have in common: the report of a battle, the refusals to start
// one, and its result.
#pragma once

#include <span>
#include <string_view>

#include "core/enums/eLOBBY_UI_TYPE.h"
#include "net/web/JsonBuilder.h"
#include "state/records/BattleResult.h"

class JsonView;

// The "Result" of a result reply; kResultOk is a win.
inline constexpr int kResultLost = 0;
inline constexpr int kResultWrongKey = -1;
// The "Result" of a start reply when the rewards would not fit.
inline constexpr int kResultInventoryFull = -99;

// ---- Requests ----

// `members` with the battle key, and with the potions used as "nCount1" and "nCount2".
JsonBuilder WriteBattleReport(JsonBuilder members);
// "HID1" to "HID4", without the empty slots.
JsonBuilder WriteFilledSlots(std::span<const int> team);
// The same for the battle party.
JsonBuilder WriteParty();
// Picked up, or still lying on the field.
int GetBattleGold();

// ---- Starts ----

void StoreGameKey(const JsonView& reply);
// Forgets the last fight's opponents and the damage of both sides.
void ClearDuel();
// The heroes of "LIST".
void StoreEnemyHeroes(const JsonView& reply, int ownerUid);

void ClosePreparation();
void OfferStamina();
// The lobby offers to buy some; a battle's retry button only gets a message.
void RefuseForStamina();
// Offers the inventory, which leads back to `returnScreen`.
void ShowInventoryFull(int textId, eLOBBY_UI_TYPE returnScreen);
// The same with the words for a single battle, in place of the preparation popup.
void RefuseForFullInventory(eLOBBY_UI_TYPE returnScreen);
// The mode with that name is not open below `level`.
void RefuseForLevel(int modeNameId, int level);

// ---- Results ----

// "HPID" and "SPID" with their counts.
void StorePotionSlots(const JsonView& reply);
// A result in which the player's level and experience stay as they are.
stBattleResult MakeUnchangedResult();
// Opens the result popup, with every hero of the party as it was.
void ShowResult(bool won, const stBattleResult& result = MakeUnchangedResult());
// Opens it for a win that paid experience, and raises the heroes of "LIST". The player's own level must not have been
// stored yet.
void ShowVictoryWithExp(const JsonView& reply, stBattleResult result);
// Stamina with its limit, "UserLevel" and "Exp".
void StorePlayerProgress(const JsonView& reply);
// Opens the damage ranking, with which a fight against another player's team ends.
void ShowDuelResult(bool won, int honorGained = 0);
// How a mode's battle ends: in the result popup, or in the damage ranking.
enum class ResultFace { Stage, Duel };
// The server holds no battle under the key that it was sent, so nothing was paid. The message says so; in the battle
// a lost fight's result follows, since its buttons are the only way back to the lobby.
void RefuseStaleKey(std::string_view message, ResultFace face);
