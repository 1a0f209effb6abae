// Applies one reward of a reply to the player state. A reward carries the account's new totals, not what was added, so
// applying it only ever overwrites.
#pragma once

#include <string_view>

#include "core/enums/eREWARD_TYPE.h"

class JsonView;

// What becomes of a reward's "SoulStone". Hero pieces beyond what a hero can use are paid in soul stones.
enum class SoulStoneRule {
    Ignore,
    // Stored without a word.
    Store,
    // Likewise, and a total above 0 is noted in the outcome, for the caller to show the gain.
    Report,
    // Stored; a gain is shown in a message box.
    Announce,
    // Likewise, but a total that is no gain is ignored.
    AnnounceGain,
    // A total above 0 is stored, and the gain kept for the popup that reveals the reward later.
    KeepGain,
};

// The ways in which the replies that pay rewards differ.
struct RewardPolicy {
    // Cubes, VIP level-ups and the extra item tickets; without this they grant nothing.
    bool grantsEveryType = true;
    // Opens the popup that shows what a ticket drew.
    bool revealsTickets = false;
    // Otherwise the caller stores "Gold" when it sees fit.
    bool storesGold = true;
    SoulStoneRule withPieces = SoulStoneRule::Announce;
    SoulStoneRule withHeroTicket = SoulStoneRule::Announce;
    SoulStoneRule withHero = SoulStoneRule::Store;
    SoulStoneRule alone = SoulStoneRule::Announce;
    // The member that names the hero or the item.
    std::string_view idKey = "nID";
};

inline constexpr RewardPolicy kMissionRewards{.revealsTickets = true};
inline constexpr RewardPolicy kMailRewards{.revealsTickets = true,
                                           .withPieces = SoulStoneRule::Report,
                                           .withHeroTicket = SoulStoneRule::Report,
                                           .alone = SoulStoneRule::Store};
// These two follow their own replies where the general reward rules differ: a single-mode reward leaves a whole hero's
// soul stones alone and takes those of pieces only when they grew; a hell result notes them with a whole hero too.
inline constexpr RewardPolicy kSingleModeRewards{.grantsEveryType = false,
                                                 .revealsTickets = true,
                                                 .withHeroTicket = SoulStoneRule::AnnounceGain,
                                                 .withHero = SoulStoneRule::Ignore};
inline constexpr RewardPolicy kTreasureHuntRewards{.withPieces = SoulStoneRule::KeepGain,
                                                   .withHeroTicket = SoulStoneRule::KeepGain,
                                                   .withHero = SoulStoneRule::Ignore};
inline constexpr RewardPolicy kHellGateRewards{.grantsEveryType = false,
                                               .storesGold = false,
                                               .withPieces = SoulStoneRule::Report,
                                               .withHeroTicket = SoulStoneRule::Report,
                                               .withHero = SoulStoneRule::Report,
                                               .alone = SoulStoneRule::Store};

struct RewardOutcome {
    // What a ticket drew: the hero and the pieces gained, or the item and 1. -1 and 0 for any other reward.
    int drawnId = -1;
    int drawnCount = 0;
    // See SoulStoneRule::Report.
    bool paidSoulStones = false;
};

// An unknown type grants nothing.
RewardOutcome ApplyReward(const JsonView& entry, eREWARD_TYPE type, const RewardPolicy& policy);
