/*
 * Plays effects, music and vibration through the engine, each only while the player's setting for
 * it is on. The last music asked for is remembered even when it could not play, which lets the
 * stage start it again after a return from the background or a change of focus. The music of a
 * battle follows from the game mode.
 */
#include "battle/stage/NStage.h"
#include "core/Clock.h"
#include "core/NGameConfig.h"
#include "data/ModeTables.h"
#include "data/WorldTables.h"
#include "engine/io/Audio.h"

namespace {

constexpr std::uint32_t kEffectRepeatMs = 100;

constexpr const char* kColloseumMusic = "Colo_Map_BGM.mp3";
constexpr const char* kDefaultBattleMusic = "Battle_Map7_BGM.mp3";

std::string EffectFileName(std::string_view name) {
    return std::string(name) + ".ogg";
}

template <class Row>
std::string MusicOf(const Row* row) {
    // Without a row the name is empty, and PlayBackGroundMusic starts nothing for an empty name.
    return row ? row->bgmFile + ".mp3" : "";
}

std::string BattleMusic(const NStage& stage) {
    switch (stage.GetGameMode()) {
        case eGAME_MODE::World:
        case eGAME_MODE::Invade: return MusicOf(stage.GetMapRow());
        case eGAME_MODE::SingleMode: return MusicOf(NStage::GetSingleModeRow());
        case eGAME_MODE::Colloseum:
        case eGAME_MODE::Raid:
        case eGAME_MODE::WeekBattle: return kColloseumMusic;
        default: return kDefaultBattleMusic;
    }
}

}  // namespace

// Calls made while effects are off leave no time stamp behind.
void NStage::PlayEffectSound(std::string_view name, bool loop) {
    if (!g_pNGameConfig->GetFXOnOff()) return;
    const std::uint32_t now = GetTickCount();
    const auto known = m_mapEffectTime.find(name);
    if (known == m_mapEffectTime.end()) {
        m_mapEffectTime.emplace(name, stEffectTime{now});
    } else {
        // An effect played at tick 1000 is dropped at 1060 and plays again at 1100. A dropped call
        // does not move the stamp, so a steady stream of calls still sounds up to ten times a
        // second instead of falling silent.
        if (now - known->second.nLastPlayTick < kEffectRepeatMs) return;
        known->second.nLastPlayTick = now;
    }
    engine::Audio::instance().playEffect(EffectFileName(name), loop);
}

void NStage::PreLoadEffectSound(std::string_view name) {
    // Builds the name the same way as PlayEffectSound, so the file loaded ahead is the one played
    // later.
    engine::Audio::instance().preloadEffect(EffectFileName(name));
}

void NStage::PlayBackGroundMusic(const std::string& fileName, bool loop) {
    // Stored before the setting is checked, so the track is known when music is wanted later.
    // Callers may pass this very field, as assigning a string to itself changes nothing.
    m_strBackGroundMusic = fileName;
    if (g_pNGameConfig->GetBGMOnOff() && !fileName.empty()) engine::Audio::instance().playMusic(fileName, loop);
}

void NStage::PlayBattleMusic() {
    PlayBackGroundMusic(BattleMusic(*this), true);
}

void NStage::StopBackGroundMusic(bool release) {
    // The remembered name stays, so the same track can be started again.
    engine::Audio::instance().stopMusic(release);
}

void NStage::PreLoadBackGroundMusic(const std::string& fileName) {
    engine::Audio::instance().preloadMusic(fileName);
}

void NStage::PlayVibrate(int milliseconds) {
    if (g_pNGameConfig->GetVibrate()) engine::Audio::instance().vibrate(milliseconds);
}
