// The rows for the web server's replies: the body as it arrives, and the reply of every protocol id that the game
// has a handler for, run while the game believes that it is in the lobby. Also the profile pictures, which come
// from any host that a social network names.
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "core/NHelper.h"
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

// What the stand-in server answers a veteran to each id, asked with nothing but the log-in.
std::vector<std::pair<enWEBProtocol, std::string>> SampleReplies() {
    server::Realm realm(test::ResourceDir());
    realm.preset = server::Preset::Veteran;
    const server::Routes routes = server::MakeRoutes();
    server::Account& account = realm.CreateAccount();
    account.otp = "token";
    Json::Value request(Json::objectValue);
    request["UID"] = account.uid;
    request["OTP"] = account.otp;

    std::vector<std::pair<enWEBProtocol, std::string>> replies;
    for (const enWEBProtocol id : HandledIds()) {
        try {
            const server::Routes::Reply reply = routes.Answer(realm, id, JsonView(request));
            replies.emplace_back(reply.id, server::ToText(reply.result.Object()));
        } catch (const std::exception&) {
            // The stand-in wants more of this request; the id is seeded with an empty reply below.
        }
        replies.emplace_back(id, "{\"Result\":1}");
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

// Each sample reply also with its numbers, names and lists at their limits, the rotation started at each value once.
std::vector<std::pair<enWEBProtocol, std::string>> RepliesAtTheEdges() {
    constexpr std::uint32_t kRotations = 6;
    std::vector<std::pair<enWEBProtocol, std::string>> replies;
    for (const auto& [id, text] : SampleReplies()) {
        std::optional<Json::Value> result = ParseJsonObject(text);
        if (!result) continue;
        for (std::uint32_t rotation = 0; rotation < kRotations; ++rotation) {
            Json::Value edges = *result;
            server::Edges(rotation).Rewrite(id, edges);
            replies.emplace_back(id, server::ToText(edges));
        }
    }
    return replies;
}

// Two bytes that pick the id, and the reply text.
std::vector<Bytes> Seeds(const std::vector<std::pair<enWEBProtocol, std::string>>& replies) {
    std::vector<Bytes> seeds;
    for (const auto& [id, text] : replies) {
        const int index = IdIndex(id);
        Bytes seed{static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8)};
        seed.insert(seed.end(), text.begin(), text.end());
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

}  // namespace

std::vector<Bytes> ReplySeeds() {
    return Seeds(SampleReplies());
}

std::vector<Bytes> ReplyAtTheEdgesSeeds() {
    return Seeds(RepliesAtTheEdges());
}

void RunReply(Input input) {
    if (input.size() < 2) return;
    const std::vector<enWEBProtocol>& ids = HandledIds();
    const enWEBProtocol id = ids[(input[0] | input[1] << 8) % ids.size()];
    g_Http->parsing(ToInt(id), std::string_view(reinterpret_cast<const char*>(input.data() + 2), input.size() - 2));
    Tidy();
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
