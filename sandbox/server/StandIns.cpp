#include "sandbox/server/StandIns.h"

#include "core/BuildSettings.h"

namespace server {

StandIns::StandIns(const std::filesystem::path& resourceDir, Preset preset, int webPort)
    : m_Realm(resourceDir), m_Web(m_Realm, webPort) {
    WithRealm([&](Realm& realm) {
        realm.preset = preset;
        realm.chatPort = m_Chat.Port();
        realm.fieldPort = m_Field.Port();
        realm.raidLobbyPort = m_RaidLobby.Port();
    });
}

void StandIns::ServeThisProcess() const {
    EditBuildSettings().webHosts.fill(m_Web.Host());
}

}  // namespace server
