// The rows for the web server's replies: the body as it arrives, and the reply of every protocol id that the game
// has a handler for, run while the game believes that it is in the lobby. Also the profile pictures, which come
// from any host that a social network names.
#include <json/value.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "battle/stage/NStage.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/ToInt.h"
#include "engine/render/Image.h"
#include "net/web/NHttpConnector.h"
#include "net/web/ReplyEnvelope.h"
#include "net/web/WebProtocol.h"
#include "platform/NPhotoMgr.h"
#include "sandbox/server/model/Realm.h"
#include "sandbox/server/web/Edges.h"
#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"
#include "sandbox/server/web/Wire.h"
#include "tests/fuzz/Game.h"
#include "tests/fuzz/Rows.h"
#include "tests/support/Paths.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace fuzz {
namespace {

// Above every id that the protocol table knows.
constexpr int kIdsBelow = 1000;

const std::vector<enWEBProtocol>& HandledIds() {
    static const std::vector<enWEBProtocol> ids = [] {
        std::vector<enWEBProtocol> found;
        for (int number = -kIdsBelow; number < kIdsBelow; ++number) {
            const WebProtocol* protocol = WebProtocol::Find(static_cast<enWEBProtocol>(number));
            if (protocol && protocol->handler) found.push_back(protocol->id);
        }
        return found;
    }();
    return ids;
}

// A request as the game sends it, beyond the user id and token: a veteran's heroes, items, caves, friends and
// guilds by the ids that the sample account holds. A value "$key" is the member "key" of the reply before, as a
// cave's reward names the key that its start gave.
struct SampleRequest {
    enWEBProtocol id;
    const char* fields;
};

// In the order that the game asks them, so that a start comes before its end; the guild is left, joined and founded
// last.
constexpr SampleRequest kSampleRequests[] = {
    {enWEBProtocol::Login, R"({"Account":"Veteran"})"},
    {enWEBProtocol::GoogleLogin, R"({"Pass":"sample","Google":"sample"})"},
    {enWEBProtocol::GuestLogin, R"({"Pass":"sample"})"},
    {enWEBProtocol::SetNickName, R"({"Nick":"Wanderer"})"},
    {enWEBProtocol::SetAvatarID, R"({"nID":"2"})"},
    {enWEBProtocol::SetTutorial, R"({"nID":"7"})"},
    {enWEBProtocol::EquipItem, R"({"nID":"1","SID":"24"})"},
    {enWEBProtocol::EquipItemRestore, R"({"nID":"1","eMainType":"3"})"},
    {enWEBProtocol::SetPotion, R"({"SID":"1","Index":"0"})"},
    {enWEBProtocol::SellItem, R"({"LIST":[{"SID":"12","Count":"2"},{"SID":"13","Count":"1"}]})"},
    {enWEBProtocol::SetItemNew, R"({"LIST":[{"SID":"17"},{"SID":"18"}]})"},
    {enWEBProtocol::UseBonusItem, R"({"SID":"8"})"},
    {enWEBProtocol::EnhanceItemInven, R"({"SID":"20","SID1":"21","SID2":"25"})"},
    {enWEBProtocol::EnhanceItemEquip, R"({"HID":"2","eMainType":"0","SID1":"26"})"},
    {enWEBProtocol::OverEnhanceItemInven, R"({"SID":"22","SID1":"19"})"},
    {enWEBProtocol::OverEnhanceItemEquip, R"({"HID":"3","eMainType":"0","SID1":"27"})"},
    {enWEBProtocol::ItemCraftInven, R"({"SID":"28"})"},
    {enWEBProtocol::ItemCraftEquip, R"({"HID":"4","eMainType":"0"})"},
    {enWEBProtocol::UseExpPotion, R"({"SID":"3","LIST":[{"HID":"1","Count":"2"},{"HID":"2","Count":"1"}]})"},
    {enWEBProtocol::SkillUp, R"({"HID":"1","Index":"1"})"},
    {enWEBProtocol::AttrLevelUp, R"({"HID":"1","Index":"1"})"},
    {enWEBProtocol::UpgradeHero, R"({"HID":"9"})"},
    {enWEBProtocol::HeroEnhance, R"({"nID":"1","bCash":"0"})"},
    {enWEBProtocol::BuyShopItem, R"({"nID":"21"})"},
    {enWEBProtocol::BuyPackage, R"({"nID":"1001"})"},
    {enWEBProtocol::BuyEventShopItem, R"({"i":"1"})"},
    {enWEBProtocol::BuyEventShopSlot, R"({"Slot":"6"})"},
    {enWEBProtocol::BuyPvPShopItem, R"({"nID":"1"})"},
    {enWEBProtocol::BuyColloseumShopItem, R"({"nID":"2"})"},
    {enWEBProtocol::BuyGuildShopItem, R"({"nID":"1"})"},
    {enWEBProtocol::BuyRaidShopItem, R"({"nID":"1"})"},
    {enWEBProtocol::BuySoulStoneShopItem, R"({"nID":"1"})"},
    {enWEBProtocol::Coupon, R"({"coupon":"welcome"})"},
    {enWEBProtocol::RecvEventLoginReward, R"({"nID":"2"})"},
    {enWEBProtocol::RecvMailPresent, R"({"index":"1"})"},
    {enWEBProtocol::RecvMailGiftStamina, R"({"index":"6"})"},
    {enWEBProtocol::AddMissionCount, R"({"ID1":"2","Count1":"1","ID2":"3","Count2":"2"})"},
    {enWEBProtocol::MissionReward, R"({"ID":"1"})"},
    {enWEBProtocol::GetSingleModeReward, R"({"nID":"1"})"},
    {enWEBProtocol::ResetSingleModeCount, R"({"nID":"101"})"},
    {enWEBProtocol::SingleModeStart, R"({"nID":"101"})"},
    {enWEBProtocol::SingleModeResult, R"({"nID":"101","nStar":"3"})"},
    {enWEBProtocol::RecvTax, R"({"MapID":"1"})"},
    {enWEBProtocol::UpdateTax, R"({"nID":"2"})"},
    {enWEBProtocol::AddCityExp, R"({"nID":"2","AddExp":"10"})"},
    {enWEBProtocol::GetCIDInfo, R"({"TUID":"3"})"},
    {enWEBProtocol::SweepStart, R"({"MapID":"1","nCount":"3"})"},
    {enWEBProtocol::GameStart, R"({"MapID":"1","bAuto":"0"})"},
    {enWEBProtocol::BuyCave, R"({"CaveID":"2"})"},
    {enWEBProtocol::StartCave, R"({"CaveID":"4","HID1":"5","HID2":"6","HID3":"7","HID4":"8"})"},
    {enWEBProtocol::CancelCave, R"({"CaveID":"4"})"},
    {enWEBProtocol::StartCave, R"({"CaveID":"1","HID1":"1","HID2":"2","HID3":"3","HID4":"4"})"},
    {enWEBProtocol::NowEndCave, R"({"CaveID":"1"})"},
    {enWEBProtocol::CaveReward, R"({"CaveID":"1","GameKey":"$GameKey"})"},
    {enWEBProtocol::SetPvPTeam, R"({"HID1":"1","HID2":"2","HID3":"3","HID4":"4"})"},
    {enWEBProtocol::PvPStart, R"({"TID":"4"})"},
    {enWEBProtocol::SetDayPvPTeam, R"({"HID1":"1","HID2":"2","HID3":"3","HID4":"4"})"},
    {enWEBProtocol::DayPvPStart, R"({"TID":"4"})"},
    {enWEBProtocol::SetInvadeDefenseTeam, R"({"HID1":"1","HID2":"2","HID3":"3","HID4":"4"})"},
    {enWEBProtocol::GetTargetMap, R"({"TUID":"3"})"},
    {enWEBProtocol::GetInvadeTargetTeam, R"({"TID":"3"})"},
    {enWEBProtocol::InvadeStart, R"({"TUID":"3"})"},
    {enWEBProtocol::GetRaidKey, R"({"nType":"1"})"},
    {enWEBProtocol::GetFriendInfo, R"({"FID":"1"})"},
    {enWEBProtocol::SearchFriend, R"({"Nick":"Ironbark"})"},
    {enWEBProtocol::RequestAddFriend, R"({"TOUID":"3"})"},
    {enWEBProtocol::AgreeFriendOrder, R"({"FROMUID":"5","bOK":"1"})"},
    {enWEBProtocol::SendStamina, R"({"FID":"1"})"},
    {enWEBProtocol::DeleteFriend, R"({"FID":"2"})"},
    {enWEBProtocol::GetFBFriend, R"({"bAfterAdd":"1"})"},
    {enWEBProtocol::FBLink, R"({"FaceBook":"sample"})"},
    {enWEBProtocol::SetFBLink, R"({"FaceBook":"sample"})"},
    {enWEBProtocol::FBLoad, R"({"FaceBook":"sample"})"},
    {enWEBProtocol::GetGuildInfo, R"({"GuildID":"2"})"},
    {enWEBProtocol::SearchGuild, R"({"Name":"Ironpact"})"},
    {enWEBProtocol::RegisterMercenary, R"({"HID":"1"})"},
    {enWEBProtocol::GuildBattleStart, R"({"FID1":"1","FID2":"2"})"},
    {enWEBProtocol::SendStaminaGuild, R"({"GUID":"1"})"},
    {enWEBProtocol::AllSendStaminaGuild, "{}"},
    {enWEBProtocol::SecedeGuild, "{}"},
    {enWEBProtocol::JoinGuild, R"({"GuildID":"2"})"},
    {enWEBProtocol::CancelRequest, R"({"GuildID":"2"})"},
    {enWEBProtocol::SecedeGuild, "{}"},
    {enWEBProtocol::CreateGuild, R"({"GuildName":"Emberwatch","Mark":"4","Status":"1"})"},
    {enWEBProtocol::EditGuild, R"({"Mark":"3","Status":"1","Noti":"Meet at dusk."})"},
    {enWEBProtocol::ReleaseGuild, "{}"},
};

// What the stand-in server answers a veteran to each id: to the sample requests in their order, then to every id
// asked with nothing but the log-in.
std::vector<std::pair<enWEBProtocol, std::string>> SampleReplies() {
    server::Realm realm(test::ResourceDir());
    realm.preset = server::Preset::Veteran;
    const server::Routes routes = server::MakeRoutes();
    server::Account& account = realm.CreateAccount();
    account.otp = "token";
    account.name = "Veteran";
    const auto ask = [&](enWEBProtocol id, const Json::Value& fields, Json::Value& reply) {
        Json::Value request = fields;
        request["UID"] = account.uid;
        request["OTP"] = account.otp;
        try {
            const server::Routes::Reply answer = routes.Answer(realm, id, JsonView(request));
            reply = answer.result.Object();
            return std::optional(std::pair(answer.id, server::ToText(reply)));
        } catch (const std::exception&) {
            // The stand-in wants more of this request; the id is seeded with an empty reply below.
            return std::optional<std::pair<enWEBProtocol, std::string>>();
        }
    };

    std::vector<std::pair<enWEBProtocol, std::string>> replies;
    Json::Value last(Json::objectValue);
    for (const SampleRequest& sample : kSampleRequests) {
        Json::Value fields = ParseJsonObject(sample.fields).value_or(Json::Value(Json::objectValue));
        for (const std::string& key : fields.getMemberNames()) {
            const std::string value = fields[key].isString() ? fields[key].asString() : "";
            if (value.starts_with('$')) fields[key] = last.get(value.substr(1), "").asString();
        }
        Json::Value reply;
        if (auto answer = ask(sample.id, fields, reply)) {
            replies.push_back(std::move(*answer));
            last = reply.isObject() ? reply : Json::Value(Json::objectValue);
        }
    }
    const Json::Value none(Json::objectValue);
    for (const enWEBProtocol id : HandledIds()) {
        Json::Value reply;
        if (auto answer = ask(id, none, reply)) replies.push_back(std::move(*answer));
        replies.emplace_back(id, R"({"Result":"1"})");
    }
    return replies;
}

int IdIndex(enWEBProtocol id) {
    const std::vector<enWEBProtocol>& ids = HandledIds();
    return static_cast<int>(std::ranges::find(ids, id) - ids.begin());
}

}  // namespace

// ---- The reply text of one protocol: two bytes pick the id ----

namespace {

// Two bytes that pick the id, and the reply text.
Bytes Seed(enWEBProtocol id, std::string_view text) {
    const int index = IdIndex(id);
    Bytes seed{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
    seed.insert(seed.end(), text.begin(), text.end());
    return seed;
}

}  // namespace

std::vector<Bytes> ReplySeeds() {
    std::vector<Bytes> seeds;
    for (const auto& [id, text] : SampleReplies()) seeds.push_back(Seed(id, text));
    return seeds;
}

// Each sample reply also with its numbers, names and lists at their limits, the rotation started at each value once:
// as many rotations as a field of seconds has values, each field by its own place, so that each meets them all.
std::vector<RewrittenReply> RewrittenReplies() {
    constexpr std::uint32_t kRotations = 6;
    std::vector<RewrittenReply> replies;
    for (const auto& [id, text] : SampleReplies()) {
        std::optional<Json::Value> result = ParseJsonObject(text);
        if (!result) continue;
        RewrittenReply& reply = replies.emplace_back(RewrittenReply{Seed(id, text), {}});
        for (std::uint32_t rotation = 0; rotation < kRotations; ++rotation) {
            Json::Value edges = *result;
            server::Edges(rotation, 1, server::Edges::Order::ByPlace).Rewrite(id, edges);
            reply.rewrites.push_back(Seed(id, server::ToText(edges)));
        }
    }
    return replies;
}

std::vector<Bytes> ReplyAtTheEdgesSeeds() {
    // A reply with nothing to rewrite, or asked twice, would only be run again. The texts are long, so they are told
    // apart by a hash; two that share one only cost a seed.
    std::set<std::size_t> seen;
    std::vector<Bytes> seeds;
    for (RewrittenReply& reply : RewrittenReplies()) {
        for (Bytes& rewrite : reply.rewrites) {
            const std::string_view text(reinterpret_cast<const char*>(rewrite.data()), rewrite.size());
            if (rewrite != reply.sent && seen.insert(std::hash<std::string_view>()(text)).second) {
                seeds.push_back(std::move(rewrite));
            }
        }
    }
    return seeds;
}

// The reply as the transport hands it over: a request that waits had raised the busy indicator, and whoever owns it
// must have lowered it once the reply is handled. With no screen open, that is the transport, or the handler where
// the caller raised it; the indicator left raised or lowered twice would lock or unlock the game for good.
void RunReply(Input input) {
    if (input.size() < 2) return;
    const std::vector<enWEBProtocol>& ids = HandledIds();
    const enWEBProtocol id = ids[(input[0] | input[1] << 8) % ids.size()];
    const WebProtocol* protocol = WebProtocol::Find(id);
    const bool raisedByCaller = protocol->wait == WebProtocol::Wait::ByCaller;
    const int raised = g_pNIndicator->GetCount();
    const eSCENE_TYPE scene = g_pNStage->GetSceneType();
    if (raisedByCaller) g_pNIndicator->StartIndicator();
    const bool handled =
        g_Http->parsing(ToInt(id), std::string_view(reinterpret_cast<const char*>(input.data() + 2), input.size() - 2));
    if (!handled && raisedByCaller) g_pNIndicator->StopIndicator();
    Tidy();
    // A battle's start announces the loading scene, which holds the indicator until it has faded in; no frame runs
    // here, so the game stays in the lobby.
    if (scene != eSCENE_TYPE::Loading && g_pNStage->GetSceneType() == eSCENE_TYPE::Loading) {
        g_pNIndicator->StopIndicator();
        g_pNStage->SetSceneType(scene);
    }
    if (g_pNIndicator->GetCount() != raised) {
        std::fprintf(stderr, "the reply to %s left the busy indicator at %d, not %d\n",
                     std::string(protocol->name).c_str(), g_pNIndicator->GetCount(), raised);
        std::abort();
    }
}

// ---- A whole body: lengths, LZF and the envelope ----

std::vector<Bytes> BodySeeds() {
    std::vector<Bytes> seeds;
    for (const auto& [id, text] : SampleReplies()) seeds.push_back(ToBytes(server::EncodeReply(id, text)));
    return seeds;
}

void RunBody(Input input) {
    const std::optional<ReplyEnvelope> reply =
        DecodeReply(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
    if (reply) g_Http->parsing(reply->protocol, reply->result);
    Tidy();
}

// ---- A profile picture, as it is saved and then shown in a pane ----

std::vector<Bytes> PhotoSeeds() {
    constexpr int kSide = 8;
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><circle cx="8" cy="8" r="6" fill="red"/></svg>)";
    return {engine::Image(kSide, kSide, {200, 80, 40, 255}).encodePng(), ToBytes(svg)};
}

void RunPhoto(Input input) {
    constexpr std::int64_t kUid = 5;
    const std::string url = "http://127.0.0.1:9/photo.png";
    std::filesystem::create_directories(NHelper::GetPhotoFilePath());
    const std::string file = NPhotoMgr::GetPhotoFile(url);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
    {
        const engine::Retained<NUiPane> pane = NUiPane::createNUi();
        Scene().addChild(pane);
        // A saved picture is shown at once, as a downloaded one is when it arrives.
        g_pNPhotoMgr->SetPhotoImg(pane.get(), kUid, url);
        Tidy();
        RunFrames(1);
        pane->removeFromParent();
    }
    g_pNPhotoMgr->Clear();
    // Otherwise the next input would be shown from the cache.
    ForgetUnusedTextures();
}

}  // namespace fuzz
