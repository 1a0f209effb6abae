// The account's own values: currencies, nickname, avatar, language, nation and tutorials.
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Writers.h"

namespace server {
namespace {

// Both refusals are -1. They never meet, because SetNickName returns only the first and SetAvatar
// only the second.
enum Refusal { kNickNameTaken = -1, kHeroNotOwned = -1 };

// Everything here is read and nothing changed. The two popup flags stay set until the matching
// dismiss route of the main shop clears its entry in dayOfferDue.
JsonBuilder GetUserInfo(Account& account, const JsonView&) {
    JsonBuilder reply{
        {"Nick", account.nickName},
        {"CID", account.avatar},
        {"Nation", account.nation},
        {"Lang", account.language},
        {"UserLevel", account.level},
        {"Exp", account.exp},
        {"VIPLevel", account.vipLevel},
        {"VIPExp", account.vipExp},
        {"nVIPDay", account.vipDays},
        {"TodayStone", account.golemStonesToday},
        {"nKill", account.kills},
        {"nMaxItemCount", account.itemSlots},
        {"VipItemCount", account.vipItemSlots},
        {"bCredit", account.creditRewardTaken},
        {"bFaceBook", !account.facebookId.empty()},
        {"bPopUP", account.dayOfferDue[0]},
        {"bPopUP2", account.dayOfferDue[1]},
        {"bAdventure", true},
        {"bSoulShop", true},
    };
    return reply.Merge(WriteCurrencies(account)).Merge(WriteStamina(account));
}

// The new name is compared with the accounts of the whole realm before anything is stored, so a
// refusal leaves the old name in place. The match is exact: "Hero" and "hero" count as two names.
JsonBuilder SetNickName(Account& account, const JsonView& request) {
    const std::string nickName = request.Text("Nick", "");
    if (account.realm.FindAccountIf([&](const Account& other) { return other.nickName == nickName; })) {
        return Result(kNickNameTaken);
    }
    account.nickName = nickName;
    return Ok();
}

JsonBuilder SetAvatar(Account& account, const JsonView& request) {
    // A hero can be found and still not be owned, so both conditions are tested before the avatar
    // changes.
    const stCharInfo* hero = account.FindHero(request.Int("nID"));
    if (!hero || !hero->IsOwned()) return Result(kHeroNotOwned);
    account.avatar = hero->nID;
    return Ok({{"nID", account.avatar}});
}

// The title sends this before a log-in, too.
JsonBuilder SetLanguage(Realm& realm, const JsonView& request) {
    Account* account = FindSender(realm, request);
    // Without an account there is nothing to store the language in, and the request still
    // succeeds.
    if (!account) return Ok();
    account->language = request.Enum<eLANGUAGE_TYPE>("LangID");
    // The nation follows the language only until SetNation has run; from then on a change of
    // language leaves it alone.
    if (!account->nationChosen) account->nation = NationOf(account->language);
    return Ok();
}

JsonBuilder SetNation(Account& account, const JsonView& request) {
    account.nation = request.Int("nID");
    // Without this flag the next SetLanguage would overwrite the nation just picked.
    account.nationChosen = true;
    return Ok();
}

JsonBuilder GetTutorial(Account& account, const JsonView&) {
    return JsonBuilder().SetList("LIST", account.tutorials, [](int id) { return JsonBuilder{{"nID", id}}; });
}

JsonBuilder SetTutorial(Account& account, const JsonView& request) {
    account.tutorials.insert(request.Int("nID"));
    return {{"nID", request.Int("nID")}};
}

}  // namespace

// Handlers added with On receive the sender's account. SetLanguage goes through OnOpen, receives
// the realm instead and has to look up the sender itself.
void AddProfileRoutes(Routes& routes) {
    routes.On(enWEBProtocol::GetUserInfo, GetUserInfo);
    routes.On(enWEBProtocol::SetNickName, SetNickName);
    routes.On(enWEBProtocol::SetAvatarID, SetAvatar);
    routes.OnOpen(enWEBProtocol::SetLang, SetLanguage);
    routes.On(enWEBProtocol::SetNation, SetNation);
    routes.On(enWEBProtocol::GetTutorial, GetTutorial);
    routes.On(enWEBProtocol::SetTutorial, SetTutorial);
}

}  // namespace server
