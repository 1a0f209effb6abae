// What a client asks before it has an account: may it come in, and is it up to date.
#include <fmt/format.h>

#include "sandbox/server/web/Features.h"
#include "sandbox/server/web/Routes.h"

namespace server {
namespace {

std::string HostOf(const Realm& realm) {
    return fmt::format("{}:{}", kLoopback, realm.webPort);
}

JsonBuilder LoginInfo(Realm& realm, const JsonView&) {
    return {{"bConnect", realm.closedNoticeUrl.empty()},
            {"noti", realm.closedNoticeUrl},
            {"ip", HostOf(realm)},
            {"ver", realm.clientVersion},
            {"URL", "http://" + HostOf(realm) + "/update"},
            {"res", realm.resourceVersion},
            {"bTest", false},
            {"nDay", realm.day}};
}

JsonBuilder GetPatchList(Realm& realm, const JsonView& request) {
    JsonBuilder reply{{"URL", "http://" + HostOf(realm) + kPatchPath}};
    reply.SetEmptyList("LIST");
    for (const auto& [version, name] : realm.patchArchives) {
        if (version >= request.Int("resMin") && version <= request.Int("resMax")) {
            reply.Append("LIST", {{"ver", version}, {"filename", name}});
        }
    }
    return reply;
}

JsonBuilder GetServerDay(Realm& realm, const JsonView&) {
    return {{"nWeek", realm.Weekday()}};
}

}  // namespace

void AddGatewayRoutes(Routes& routes) {
    routes.OnOpen(enWEBProtocol::LoginInfo, LoginInfo);
    routes.OnOpen(enWEBProtocol::GetPatchList, GetPatchList);
    routes.OnOpen(enWEBProtocol::GetServerDay, GetServerDay);
    // The app also reports going to the background from the title.
    routes.OnOpen(enWEBProtocol::Connect, [](Realm&, const JsonView&) { return Ok(); });
}

}  // namespace server
