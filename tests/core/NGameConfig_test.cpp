/*
 * Checks how the settings survive on disk: what a fresh install writes, how files of versions 1 to
 * 6 become version 7, and what is left after damage, a missing key or a save cut off halfway.
 * OldFile builds the old files byte by byte, StartWith puts one in place, and Restart loads it
 * into a new object, so what a test reads from that object has come through the file. Saved
 * returns the raw bytes, and the offsets used on them follow OldFile's layout. The last test
 * leaves the file aside and raises popups from the server's versions.
 */
#include "core/NGameConfig.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "battle/stage/NStage.h"
#include "engine/io/Diagnostics.h"
#include "state/NMyInfo.h"
#include "tests/support/DeviceTest.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

// The integer's four bytes in memory order. The length is passed along, because a zero byte would
// otherwise end the string.
std::string Int(std::int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string Field(std::string text) {
    text.resize(64);
    return text;
}

// A file in which every setting differs from its default.
std::string OldFile(char version) {
    // Braces make a string of two characters, the version and 0; the s suffix keeps the three zero
    // bytes. The offsets so far are account 2, password 66, three switches 130, resource version
    // 133 and push switch 137.
    std::string bytes = std::string{version, 0} + Field("player") + Field("secret") + "\0\0\0"s + Int(12) + '\0';
    if (version >= 2) bytes += Int(34);
    if (version >= 3) bytes += "\2" + Int(1) + Int(2) + Int(3) + Int(4);
    if (version >= 4) bytes += Int(3);
    if (version >= 5) bytes += Int(1) + Int(7) + Int(11) + Int(12) + Int(0) + Int(0);
    // The region and two flags come after whatever the versions have added before them, so their
    // offset moves: 138 in version 1, 187 in version 6.
    bytes += Int(1) + "\1\1";
    if (version >= 6) bytes += Int(40) + Int(50);
    return bytes;
}

class Settings : public test::DeviceTest {
protected:
    static fs::path Path() { return engine::FileUtils::instance().cachePath() + "GameConfig.cfg"; }
    static fs::path KeyPath() { return engine::FileUtils::instance().writablePath() + "Device.key"; }
    static std::string Saved() { return (std::ostringstream() << std::ifstream(Path()).rdbuf()).str(); }

    // The settings as the next start of the game finds them.
    NGameConfig& Restart() {
        // Destroys the previous object and builds a new one, so nothing carries over in memory.
        // References from an earlier Restart or StartWith dangle afterwards.
        m_Config.emplace().Init();
        return *m_Config;
    }
    NGameConfig& StartWith(const std::string& file) {
        m_Data.Write(Path(), file);
        return Restart();
    }

private:
    std::optional<NGameConfig> m_Config;
};

TEST_F(Settings, AFreshInstallWritesTheDefaults) {
    Restart();
    // The 17 zero bytes are the opening flag and four party slots, the 10 at the end two flags and
    // two potion values; between them stand language 6, a cave count of 0 and region 2.
    EXPECT_EQ(Saved(), "\7\0"s + Field("") + Field("") + "\1\1\1" + Int(0) + "\1" + Int(1) + std::string(17, 0) +
                           Int(6) + Int(0) + Int(2) + std::string(10, 0));
    EXPECT_EQ(Saved().size(), 181u);
}

TEST_F(Settings, EveryOldVersionLoadsAndSurvivesItsUpgrade) {
    for (char version = 1; version <= 6; ++version) {
        const auto check = [version](const NGameConfig& config) {
            SCOPED_TRACE(int{version});
            EXPECT_EQ(config.GetAccountID(), "player");
            EXPECT_EQ(config.GetPassword(), "secret");
            EXPECT_FALSE(config.GetBGMOnOff() || config.GetFXOnOff() || config.GetVibrate() || config.GetPushOnOff());
            EXPECT_EQ(config.GetResVersion(), 12);
            EXPECT_EQ(config.GetLastBattleCity(), version >= 2 ? 34 : 1);
            EXPECT_EQ(config.GetSeeOpening(), version >= 3);
            EXPECT_EQ(config.GetWorldBattleParty(3), version >= 3 ? 4 : 0);
            EXPECT_EQ(config.GetLanguage(), version >= 4 ? eLANGUAGE_TYPE::French : eLANGUAGE_TYPE::Japanese);
            EXPECT_EQ(config.GetSaveCaveParty(7) != nullptr, version >= 5);
            EXPECT_EQ(config.GetSelectServer(), eSERVER_REGION::NorthAmerica);
            EXPECT_TRUE(config.GetTerm() && config.GetCustomIgaWorks());
            EXPECT_EQ(config.GetAutoPotionHp(), version >= 6 ? 40 : 0);
            EXPECT_EQ(config.GetAutoPotionSp(), version >= 6 ? 50 : 0);
        };
        NGameConfig& old = StartWith(OldFile(version));
        check(old);

        old.SetTerm();
        EXPECT_EQ(Saved()[0], 7);
        EXPECT_EQ(Saved().find("secret"), std::string::npos);
        check(Restart());
    }
}

TEST_F(Settings, ADamagedFileKeepsWhatItDoesNotReach) {
    const std::string file = OldFile(6);
    // 187 bytes come before the region, which takes 4; a shorter file must leave it at its
    // default, Japan.
    constexpr std::size_t kRegionEnd = 191;
    for (std::size_t size = 0; size < kRegionEnd; ++size) {
        const NGameConfig& config = StartWith(file.substr(0, size));
        EXPECT_EQ(config.GetSelectServer(), eSERVER_REGION::Japan) << size;
        EXPECT_THAT(config.GetPassword(), testing::AnyOf("", "secret"));
    }

    constexpr std::size_t kCaveCount = 163;
    // A count far beyond the data must still yield the one party that is there.
    EXPECT_NE(StartWith(std::string(file).replace(kCaveCount, 4, Int(INT32_MAX))).GetSaveCaveParty(7), nullptr);
    EXPECT_EQ(StartWith(std::string(file).replace(2, 128, 128, 'x')).GetAccountID(), std::string(63, 'x'));
}

TEST_F(Settings, TheLongestPasswordFitsAndItsKeyIsPrivate) {
    Restart().SetGameAccount("player", std::string(70, 'p'));
    const std::string sealed = Saved().substr(66, 64);
    EXPECT_EQ(Restart().GetPassword(), std::string(63, 'p'));
    EXPECT_EQ(fs::status(KeyPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // As long as the stored password and different only in the 63rd character, so equal leading
    // bytes would give away the shared start.
    Restart().SetGameAccount("player", std::string(62, 'p') + "q");
    EXPECT_NE(Saved().substr(66, 16), sealed.substr(0, 16)) << "similar passwords must not look alike";
}

TEST_F(Settings, APasswordOutlastsTheAbsenceOfItsKey) {
    Restart().SetGameAccount("player", "secret");
    const fs::path backup = m_Data.Path() / "backup";
    fs::rename(KeyPath(), backup);

    NGameConfig& keyless = Restart();
    EXPECT_EQ(keyless.GetPassword(), "");
    // Saving without the key must carry the sealed password over, or the key's return below could
    // not bring it back.
    keyless.SetTerm();

    fs::rename(backup, KeyPath());
    EXPECT_EQ(Restart().GetPassword(), "secret");
}

TEST_F(Settings, AFailedSaveKeepsTheOldFileAndIsTriedAgain) {
    engine::SetDiagnosticListener([](const engine::Diagnostic&) {});
    NGameConfig& config = Restart();
    const std::string before = Saved();
    // The key cannot be stored where a folder has its name.
    fs::create_directory(KeyPath());

    config.SetGameAccount("player", "secret");
    // A change that is still unsaved must outlive another Init, which would otherwise load the old
    // file over it.
    config.Init();
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(config.GetPassword(), "secret");

    fs::remove(KeyPath());
    config.SaveConfig();
    EXPECT_EQ(Restart().GetPassword(), "secret");
}

// A save that the app was killed in leaves its temporary beside the file; the next load or save clears those of the
// settings file, and nothing else in the folder.
TEST_F(Settings, WhatAKilledSaveLeftIsClearedOnTheNextLoadOrSave) {
    NGameConfig& config = Restart();
    const fs::path folder = Path().parent_path();
    const auto leave = [&](const std::string& name) { return m_Data.Write(folder / name, "half"); };
    // Names that come close: suffixes of five and seven characters, one with an underscore,
    // another file's temporary and a backup. The leftovers that do get cleared have six letters or
    // digits.
    const fs::path others[] = {
        leave("GameConfig.cfg.part-12345"), leave("GameConfig.cfg.part-1234567"), leave("GameConfig.cfg.part-12_456"),
        leave("Other.cfg.part-a1B2c3"),     leave("GameConfig.cfg.bak"),
    };
    // The folder and the link below have fitting six-character suffixes but are not regular files;
    // the link's target must stay as well.
    fs::create_directory(folder / "GameConfig.cfg.part-Folder");
    const fs::path elsewhere = m_Data.Write("elsewhere", "not ours");
    fs::create_symlink(elsewhere, folder / "GameConfig.cfg.part-aLink1");

    for (const bool byLoading : {true, false}) {
        SCOPED_TRACE(byLoading ? "loading" : "saving");
        const fs::path stale[] = {leave("GameConfig.cfg.part-a1B2c3"), leave("GameConfig.cfg.part-ZZZZZZ")};
        if (byLoading) {
            EXPECT_TRUE(NGameConfig().LoadConfig());
        } else {
            // Toggled so that a change is waiting; without one SaveConfig writes nothing.
            config.SetFXOnOff(!config.GetFXOnOff());
            config.SaveConfig();
        }
        for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    }
    for (const fs::path& file : others) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::is_directory(folder / "GameConfig.cfg.part-Folder"));
    EXPECT_TRUE(fs::is_symlink(folder / "GameConfig.cfg.part-aLink1"));
    EXPECT_TRUE(fs::exists(elsewhere));
}

TEST_F(Settings, OnlyAWaitingChangeIsWritten) {
    NGameConfig& config = Restart();
    // With the file gone, its absence shows that nothing was written. The next three calls leave
    // nothing to save: a language set with true, a switch that is already on and a party slot past
    // the last, 3.
    fs::remove(Path());
    config.SetLanguage(eLANGUAGE_TYPE::French, true);
    config.SetFXOnOff(true);
    config.SetWorlBattleParty(4, 9);
    config.SaveConfig();
    config.SetAutoPotionHp(30);
    EXPECT_FALSE(fs::exists(Path()));

    config.SaveConfig();
    EXPECT_EQ(Restart().GetAutoPotionHp(), 30);
}

TEST_F(Settings, ClearingTheAccountKeepsTheDevicesOwnChoices) {
    StartWith(OldFile(6)).ClearGameAccount();
    const NGameConfig& config = Restart();
    EXPECT_EQ(config.GetAccountID() + config.GetPassword(), "");
    EXPECT_EQ(config.GetLastBattleCity(), 1);
    EXPECT_EQ(config.GetWorldBattleParty(0) + config.GetAutoPotionHp() + config.GetAutoPotionSp(), 0);
    EXPECT_EQ(config.GetSaveCaveParty(7), nullptr);
    EXPECT_EQ(config.GetLanguage(), eLANGUAGE_TYPE::French);
    EXPECT_TRUE(config.GetSeeOpening());
}

TEST_F(Settings, AHeroBelongsToOneSavedCaveParty) {
    g_pNMyInfo->AddCaveInfo({.nID = 5, .nHID = {12, 13, 11, 14}});
    g_pNMyInfo->AddCaveInfo({.nID = 7, .nHID = {11, 12, 0, 0}});
    NGameConfig& config = Restart();
    for (const int caveId : {5, 7, 7, 99}) config.SaveCaveParty(caveId);

    const NGameConfig& saved = Restart();
    // A party takes 20 bytes, its id and four heroes. Saving 7 twice keeps one entry, and the
    // unknown 99 adds none.
    EXPECT_EQ(Saved().size(), 181u + 2 * 20);
    // Party 7 took 11 and 12, so the two heroes left move to the front and zeros fill up.
    EXPECT_THAT(saved.GetSaveCaveParty(5)->nHID, ElementsAre(13, 14, 0, 0));
    EXPECT_THAT(saved.GetSaveCaveParty(7)->nHID, ElementsAre(11, 12, 0, 0));
}

TEST_F(Settings, TheServersVersionsAskForAnUpdateOrAPatch) {
    // Neither the popups' layout nor their texts are loaded.
    engine::SetDiagnosticListener([](const engine::Diagnostic&) {});
    const auto popupsAfter = [](eSCENE_TYPE scene, float clientVersion, int resVersion) {
        g_pNStage->SetSceneType(scene);
        g_pNGameConfig->SetServerVersion(clientVersion, resVersion);
        std::vector<ePOPUP_TYPE> types;
        for (const engine::Node* popup : g_pNPopUpMgr->getChildren()) types.push_back(ePOPUP_TYPE{popup->getTag()});
        g_pNPopUpMgr->Clear();
        return types;
    };
    EXPECT_THAT(popupsAfter(eSCENE_TYPE::Lobby, 1.019f, 0), ElementsAre());
    // Both versions are newer here, and only the app update is asked for.
    EXPECT_THAT(popupsAfter(eSCENE_TYPE::Lobby, 1.020f, 1), ElementsAre(ePOPUP_TYPE::AppUpdateNeeded));
    EXPECT_THAT(popupsAfter(eSCENE_TYPE::Battle, 1.019f, 1), ElementsAre(ePOPUP_TYPE::NewPatchAvailable));
    EXPECT_THAT(popupsAfter(eSCENE_TYPE::Loading, 1.019f, 1), ElementsAre());
}

}  // namespace
