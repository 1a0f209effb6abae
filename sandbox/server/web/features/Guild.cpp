// Founding, joining, leaving and running a guild, and the chat server's address.
#include <algorithm>

#include "core/Containers.h"
#include "sandbox/server/web/Battles.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/GuildWriter.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"
#include "state/records/GuildRecords.h"

namespace server {
namespace {

// Handles the guild requests on two records: the realm's Guilds, which all its accounts share, and
// the account's own Membership, with its score, lent hero, gifts and mercenary uses. A guild lists
// its members and applicants by uid, and those uids may belong to accounts or to residents, who
// have no account. Handlers find the player's guild through GuildOf, or through RuledGuild when
// only the master may act, and refuse on null. A player enters a guild by founding it, by joining
// one that admits at once, or by applying and being accepted by the master.
enum CreateRefusal { kNameTaken = -2, kNoGold = -3 };
enum JoinResult { kApplied = 2, kInGuildAlready = -1, kJoinFull = -2, kAppliedAlready = -4 };
enum AnswerResult { kTurnedDown = 0, kAnswerFull = -3 };
constexpr int kRefused = -1;

constexpr int kFoundingPrice = 50'000;
constexpr int kScorePerResidentLevel = 2;

// Returns the shared record itself, so changes made through it are seen by every account of the
// realm.
Guilds& GuildsOf(Account& account) {
    return account.realm.Part<Guilds>();
}

// Null unless the player is a guild's master.
Guild* RuledGuild(Account& account) {
    Guild* guild = GuildOf(account);
    // Being a plain member and being in no guild give the same null, so callers answer both with
    // one refusal.
    return guild && guild->masterUid == account.uid ? guild : nullptr;
}

// The same, if the request's "DUID" is another member of it.
Guild* RuledGuildWithMember(Account& account, const JsonView& request) {
    Guild* guild = RuledGuild(account);
    const int uid = request.Int("DUID");
    // Leaving out the caller's own uid keeps a master from kicking himself, which would leave the
    // guild with a master who is not a member.
    return guild && uid != account.uid && Contains(guild->memberUids, uid) ? guild : nullptr;
}

// Works for members and applicants alike. A resident has no Membership to read, so the score is
// made up from the level: level 30 gives 60.
JsonBuilder WriteMember(Realm& realm, const Guild& guild, const Player& player) {
    Account* account = realm.FindAccount(player.uid);
    return WritePlayer(player).Set(
        {{"UserLev", player.level},
         {"nPos", player.uid == guild.masterUid},
         {"LoginMin", player.minutesAway},
         {"LoginTime", player.minutesAway},
         {"Score", account ? account->Part<Membership>().score : player.level * kScorePerResidentLevel}});
}

// Takes the uids apart from the guild, so that the same writer serves the member list and the
// applicant list; the guild is needed to mark the master.
JsonBuilder WriteMembers(Realm& realm, const Guild& guild, std::span<const int> uids) {
    return JsonBuilder().SetList("LIST", FindPlayers(realm, uids),
                                 [&](const Player& player) { return WriteMember(realm, guild, player); });
}

JsonBuilder WriteGuildWithMembers(Realm& realm, const Guild& guild) {
    return WriteGuild(realm, guild).Merge(WriteMembers(realm, guild, guild.memberUids));
}

// A resident always lends the avatar; an account the hero that it has registered.
std::optional<stCharInfo> MercenaryOf(Realm& realm, const Player& owner) {
    Account* account = realm.FindAccount(owner.uid);
    if (!account) return LeaderOf(realm, owner);
    const stCharInfo* hero = account->FindHero(account->Part<Membership>().lentHeroId);
    // A lentHeroId of 0, or of a hero no longer found, gives no mercenary, and GetMyGuildInfo then
    // leaves this owner out.
    return hero ? std::optional(*hero) : std::nullopt;
}

JsonBuilder GetMyGuildInfo(Account& account, const JsonView&) {
    const Guild* guild = GuildOf(account);
    // Having no guild is a normal answer here, told by the id 0 and not by a refusal.
    if (!guild) return {{"GuildID", 0}};

    const Membership& membership = account.Part<Membership>();
    JsonBuilder reply = WriteGuildWithMembers(account.realm, *guild);
    reply.Set({{"UpdateDate", SecondsLeftInWeek()},
               {"ArenaCount", account.guildBattleTickets.left},
               {"ArenaMaxCount", account.guildBattleTickets.perDay}});
    reply.SetList("SENDLIST", membership.giftedUids, [](int uid) { return JsonBuilder{{"GID", uid}}; });
    // Stores uses made but sends uses left, held at 0 so that the client never gets a negative
    // count. Owners not hired yet have no entry.
    reply.SetList("USEHEROLIST", membership.mercenaryUses, [](const std::pair<const int, int>& uses) {
        return JsonBuilder{{"FID", uses.first}, {"nCount", std::max(kMercenaryUses - uses.second, 0)}};
    });
    // Puts the list in the reply even when no member has a hero to lend.
    reply.SetEmptyList("HEROLIST");
    for (const Player& owner : FindPlayers(account.realm, guild->memberUids)) {
        if (const auto hero = MercenaryOf(account.realm, owner))
            reply.Append("HEROLIST", WritePlayer(owner).Merge(WriteHero(*hero)));
    }
    return reply;
}

JsonBuilder GetGuildRanking(Account& account, const JsonView&) {
    return WriteGuilds(account.realm, &Guilds::RankOf);
}

// Offers only guilds that the player could still apply to by this test: neither a member's nor an
// applicant's. Full guilds stay in the list.
JsonBuilder GetRecommendGuildList(Account& account, const JsonView&) {
    return WriteGuilds(account.realm, &Guilds::RankOf, [&](const Guild& guild) {
        return !Contains(guild.memberUids, account.uid) && !Contains(guild.applicantUids, account.uid);
    });
}

JsonBuilder GetRequestStateGuildList(Account& account, const JsonView&) {
    return WriteGuilds(account.realm, &Guilds::RankOf,
                       [&](const Guild& guild) { return Contains(guild.applicantUids, account.uid); });
}

JsonBuilder GetGuildInfo(Account& account, const JsonView& request) {
    const Guild* guild = GuildsOf(account).Find(request.Int("GuildID"));
    // An unknown id gets an empty reply, while SearchGuild answers an unknown name with a refusal.
    return guild ? WriteGuildWithMembers(account.realm, *guild) : JsonBuilder();
}

JsonBuilder SearchGuild(Account& account, const JsonView& request) {
    const Guild* guild = GuildsOf(account).FindNamed(request.Text("Name"));
    return guild ? Ok(WriteGuild(account.realm, *guild)) : Result(kRefused);
}

JsonBuilder CreateGuild(Account& account, const JsonView& request) {
    if (GuildOf(account)) return Result(kInGuildAlready);
    if (GuildsOf(account).FindNamed(request.Text("GuildName"))) return Result(kNameTaken);
    // Charged last, so that a player in a guild or with a taken name keeps the gold.
    if (!account.Charge(eREWARD_TYPE::Gold, kFoundingPrice)) return Result(kNoGold);

    // A reference to the stored guild, so the name, mark and joining rule set below are kept. They
    // must be set before the reply is written from it.
    Guild& guild = GuildsOf(account).Found(account.uid);
    guild.name = request.Text("GuildName");
    guild.mark = request.Int("Mark");
    guild.autoJoin = request.Flag("Status");
    return Ok(WriteGuildWithMembers(account.realm, guild).Set("Gold", account.gold));
}

JsonBuilder ReleaseGuild(Account& account, const JsonView&) {
    const Guild* guild = RuledGuild(account);
    if (!guild) return Result(kRefused);
    // The guild is not used after this call, as the pointer may no longer lead to it.
    GuildsOf(account).Disband(guild->id);
    return Ok();
}

// Ends in one of two ways: a guild with autoJoin admits the player at once, any other only notes
// the application, which GuildMgrRequestOrder settles later.
JsonBuilder JoinGuild(Account& account, const JsonView& request) {
    Guild* guild = GuildsOf(account).Find(request.Int("GuildID"));
    if (GuildOf(account)) return Result(kInGuildAlready);
    // An id that matches no guild gets the same answer as a full one. The null test must come
    // first.
    if (!guild || guild->IsFull()) return Result(kJoinFull);
    if (guild->autoJoin) {
        GuildsOf(account).Admit(*guild, account.uid);
        return Ok();
    }
    // AddUnique reports whether the uid was new, so a second application to the same guild is
    // refused and the list stays free of duplicates.
    if (!AddUnique(guild->applicantUids, account.uid)) return Result(kAppliedAlready);
    return Result(kApplied, WriteGuild(account.realm, *guild));
}

// Withdrawing twice, or from a guild that is gone, changes nothing and gets the same reply with
// the id echoed.
JsonBuilder CancelRequest(Account& account, const JsonView& request) {
    if (Guild* guild = GuildsOf(account).Find(request.Int("GuildID"))) std::erase(guild->applicantUids, account.uid);
    return {{"GuildID", request.Int("GuildID")}};
}

JsonBuilder SecedeGuild(Account& account, const JsonView&) {
    Guild* guild = GuildOf(account);
    // A master cannot walk out, since masterUid would then name someone outside the guild. He must
    // hand over the guild or disband it first.
    if (!guild || guild->masterUid == account.uid) return Result(kRefused);
    std::erase(guild->memberUids, account.uid);
    return Ok();
}

// Replaces all three settings together, so the client has to send the unchanged ones too; a
// request without "Noti" clears the notice.
JsonBuilder EditGuild(Account& account, const JsonView& request) {
    Guild* guild = RuledGuild(account);
    if (!guild) return Result(kRefused);
    guild->mark = request.Int("Mark");
    guild->autoJoin = request.Flag("Status");
    guild->notice = request.Text("Noti", "");
    return Ok(WriteGuild(account.realm, *guild));
}

JsonBuilder GetGuildMgrRequestList(Account& account, const JsonView&) {
    const Guild* guild = RuledGuild(account);
    // Anyone but the master gets an empty list in place of a refusal.
    return guild ? WriteMembers(account.realm, *guild, guild->applicantUids) : JsonBuilder().SetEmptyList("LIST");
}

JsonBuilder GuildMgrRequestOrder(Account& account, const JsonView& request) {
    Guild* guild = RuledGuild(account);
    const std::optional<Player> applicant = FindPlayer(account.realm, request.Int("DUID"));
    // The uid comes from the request, so it must be on this guild's own list; otherwise a master
    // could draw in players who never applied.
    if (!guild || !applicant || !Contains(guild->applicantUids, applicant->uid)) return Result(kRefused);
    if (!request.Flag("bOK")) {
        std::erase(guild->applicantUids, applicant->uid);
        return Result(kTurnedDown, {{"DestUID", applicant->uid}});
    }
    // Tested only on acceptance, so a full guild can still turn applicants down. The application
    // stays listed and can be accepted once there is room.
    if (guild->IsFull()) return Result(kAnswerFull);
    GuildsOf(account).Admit(*guild, applicant->uid);
    return Ok(WriteMember(account.realm, *guild, *applicant).Set("DestUID", applicant->uid));
}

JsonBuilder KickGuildMember(Account& account, const JsonView& request) {
    Guild* guild = RuledGuildWithMember(account, request);
    if (!guild) return Result(kRefused);
    std::erase(guild->memberUids, request.Int("DUID"));
    return Ok({{"DestUID", request.Int("DUID")}});
}

JsonBuilder ChangeGuildMaster(Account& account, const JsonView& request) {
    Guild* guild = RuledGuildWithMember(account, request);
    if (!guild) return Result(kRefused);
    // From here on the caller is an ordinary member, and RuledGuild gives null for him.
    guild->masterUid = request.Int("DUID");
    return Ok({{"DestUID", guild->masterUid}});
}

JsonBuilder SendStaminaGuild(Account& account, const JsonView& request) {
    const int uid = request.Int("GUID");
    const Guild* guild = GuildOf(account);
    if (!guild || !Contains(guild->memberUids, uid)) return Result(kRefused);
    // The insertion fails when the uid is already in the set, which is how a second gift to the
    // same member is refused.
    return account.Part<Membership>().giftedUids.insert(uid).second ? Ok({{"GUID", uid}}) : Result(kRefused);
}

JsonBuilder AllSendStaminaGuild(Account& account, const JsonView&) {
    const Guild* guild = GuildOf(account);
    if (!guild) return Result(kRefused);
    // Members who already have a gift are passed over by the set, so this succeeds even when
    // nobody new is left.
    account.Part<Membership>().giftedUids.insert(guild->memberUids.begin(), guild->memberUids.end());
    return Ok();
}

JsonBuilder GetChatServerInfo(Account& account, const JsonView&) {
    return WriteAddress(account.realm.chatPort);
}

}  // namespace

void AddGuildRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetMyGuildInfo, GetMyGuildInfo);
    routes.On(enWEBProtocol::GetGuildRanking, GetGuildRanking);
    routes.On(enWEBProtocol::GetRecommendGuildList, GetRecommendGuildList);
    routes.On(enWEBProtocol::GetRequestStateGuildList, GetRequestStateGuildList);
    routes.On(enWEBProtocol::GetGuildInfo, GetGuildInfo);
    routes.On(enWEBProtocol::SearchGuild, SearchGuild);
    routes.On(enWEBProtocol::CreateGuild, CreateGuild);
    routes.On(enWEBProtocol::ReleaseGuild, ReleaseGuild);
    routes.On(enWEBProtocol::JoinGuild, JoinGuild);
    routes.On(enWEBProtocol::CancelRequest, CancelRequest);
    routes.On(enWEBProtocol::SecedeGuild, SecedeGuild);
    routes.On(enWEBProtocol::EditGuild, EditGuild);
    routes.On(enWEBProtocol::GetGuildMgrRequestList, GetGuildMgrRequestList);
    routes.On(enWEBProtocol::GuildMgrRequestOrder, GuildMgrRequestOrder);
    routes.On(enWEBProtocol::KickGuildMember, KickGuildMember);
    routes.On(enWEBProtocol::ChangeGuildMaster, ChangeGuildMaster);
    routes.On(enWEBProtocol::SendStaminaGuild, SendStaminaGuild);
    routes.On(enWEBProtocol::AllSendStaminaGuild, AllSendStaminaGuild);
    routes.On(enWEBProtocol::GetChatServerInfo, GetChatServerInfo);
}

}  // namespace server
