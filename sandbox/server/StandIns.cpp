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
    const std::lock_guard lock(m_RaidHall->mutex);
    m_RaidHall->wakeLobby = [this] { m_RaidLobby.Wake(); };
}

// The lobby goes first, and the battle server must not call it while it closes its own links.
StandIns::~StandIns() {
    const std::lock_guard lock(m_RaidHall->mutex);
    m_RaidHall->wakeLobby = nullptr;
}

void StandIns::ServeThisProcess() const {
    EditBuildSettings().webHosts.fill(m_Web.Host());
}

}  // namespace server
