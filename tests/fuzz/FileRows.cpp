// The rows for what the game reads from files: the resource formats, the settings, patch archives, the texts of
// the charts with their colour markup, and sounds.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "battle/stage/NZoneMgr.h"
#include "battle/ui/NUiGameBattle.h"
#include "core/Format.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "data/ChartCatalogue.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/ModeTables.h"
#include "data/SkillTables.h"
#include "data/chart/ChartTable.h"
#include "engine/io/Audio.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "net/web/Unzip.h"
#include "state/NMyInfo.h"
#include "state/NRaidInfo.h"
#include "tests/fuzz/FileFields.h"
#include "tests/fuzz/Game.h"
#include "tests/fuzz/Rows.h"
#include "tests/support/Paths.h"
#include "tests/support/Zip.h"
#include "ui/popups/battle/NUiGamePopUpReady.h"
#include "ui/popups/script/NScript.h"
#include "ui/screens/codex/NUiGameBook.h"
#include "ui/screens/week/NUiGameWeekBattle.h"
#include "ui/toolkit/NLabel.h"
#include "ui/toolkit/NUiGame.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/animation/NParticleMgr.h"
#include "ui/toolkit/animation/NVrAniAction.h"
#include "ui/toolkit/animation/NZtAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"
#include "ui/toolkit/widgets/NUiPane.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

// A damaged file may claim any number of motions or actions; a few show what playing them does.
constexpr int kPlayedAtMost = 6;
constexpr int kFramesEach = 4;
constexpr int kLargestRowStep = 10000;
// The main player walks a map this long, and lets out this many waves where it stands.
constexpr float kWalkedAtMost = 12000;
constexpr float kStride = 200;
constexpr int kWavesAtMost = 8;
constexpr int kDaysOfTheWeek = 7;

// Sheets, animations and particles play on this until the input is done.
engine::Retained<engine::Node> AddOwner() {
    auto owner = engine::Make<engine::Node>();
    owner->setPosition({300, 200});
    Scene().addChild(owner);
    return owner;
}

}  // namespace

// ---- Charts: the first byte picks the table, so that every row type meets the file ----

// Each chart, and the first chart with each field of its head and of its first rows at each edge value.
std::vector<Bytes> ChartSeeds() {
    std::vector<Bytes> seeds;
    const std::vector<ChartFile> charts = AllCharts();
    for (std::size_t index = 0; index < charts.size(); ++index) {
        const fs::path file = test::ResourceDir() / charts[index].FileName("ENG");
        std::ifstream in(file, std::ios::binary);
        const Bytes chart{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const Bytes& variant : index == 0 ? EdgeVariants(".tbl", {chart}, 1) : std::vector<Bytes>{}) {
            Bytes seed{static_cast<std::uint8_t>(index)};
            seeds.push_back(seed);
            seeds.back().insert(seeds.back().end(), variant.begin(), variant.end());
        }
        Bytes seed{static_cast<std::uint8_t>(index)};
        seed.insert(seed.end(), chart.begin(), chart.end());
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

namespace {

// The lobby screens that pick a chart's rows by a kind or a day and show what they pick, for the charts they read:
// the week's battles day by day, and the codex's heroes and items with their skills, sets and who may use them.
void ShowLobbyScreensOf(const ChartTable& table) {
    if (&table == g_pNTblWeekBattle) {
        ShowScreen<NUiGameWeekBattle>([](NUiGameWeekBattle& screen) {
            for (int day = 0; day < kDaysOfTheWeek; ++day) {
                screen.SetSelectMenu(day);
                RunFrames(1);
            }
        });
    }
    if (&table == g_pNTblItem || &table == g_pNTblHero || &table == g_pNTblSkill) {
        ShowScreen<NUiGameBook>([](NUiGameBook& screen) {
            for (int shown = 0; const TblHero& hero : *g_pNTblHero) {
                if (shown++ == kPlayedAtMost) break;
                screen.SetSelectHeroNID(hero.heroId);
                screen.UpdateHero();
                screen.UpdateSkill();
                screen.UpdateSetBuff();
                RunFrames(1);
            }
            for (int shown = 0; const TblItem& item : *g_pNTblItem) {
                if (shown++ == kPlayedAtMost) break;
                screen.SetSelectItemNID(item.itemId);
                screen.UpdateItem();
                RunFrames(1);
            }
        });
    }
}

}  // namespace

void RunChart(Input input) {
    static const std::vector<ChartFile> charts = AllCharts();
    if (input.empty()) return;
    ChartTable& table = *charts[input[0] % charts.size()].table;
    table.LoadTbl(PutFile("fuzz.tbl", input.subspan(1)));
    ShowLobbyScreensOf(table);
    // Shown where the most charts meet at once: heroes, skills, buffs and levels in a fight against a monster.
    EnterBattle(eGAME_MODE::World);
    if (NObject_Character* foe = g_pNCharMgr->CreateMonster(1, {900, 230}, 230, 0)) g_pNMapMgr->AddGameObject(foe);
    for (NObject_Character* character : g_pNCharMgr->GetCharList()) character->SetAiMode(true);
    RunField(8 * kFramesEach);
    LeaveBattle();
}

// ---- Layouts ----

void RunLayout(Input input) {
    const auto screen = engine::Make<NUiGame>();
    screen->Init(&Scene());
    Scene().addChild(screen);
    screen->Load(PutFile("fuzz.ngui", input));
    // Lists and repeated rows copy their templates with the tags raised by a step a row, up to 10000.
    for (const engine::Retained<NUiPane>& widget : NUiPane::ChildWidgetsOf(*screen)) {
        if (const auto copy = NUiPane::createCopyNUi(&*widget, kLargestRowStep)) screen->addChild(copy);
    }
    RunFrames(2);
    screen->removeFromParent();
    ForgetUnusedTextures();
}

// ---- Sprite sheets: a fresh sheet, since the game keeps the ones it has loaded ----

void RunSpriteSheet(Input input) {
    const auto sheet = engine::Make<NSpriteTexture>();
    if (!sheet->LoadTefo(PutFile("fuzz.nspr", input), false)) return;
    const auto owner = AddOwner();
    for (int frame = -1; frame <= std::min(sheet->GetSpriteCount(), 64); ++frame) {
        sheet->GetSpriteRect(frame);
        sheet->GetSpriteCenter(frame);
        if (const auto sprite = sheet->CreateSprite(frame)) owner->addChild(sprite);
    }
    sheet->GetIsAttackArea();
    RunFrames(1);
    owner->removeFromParent();
    ForgetUnusedTextures();
}

// ---- Animations and action sequences ----

void RunAnimation(Input input) {
    const auto owner = AddOwner();
    if (const auto player = NVrAniAction::create(PutFile("fuzz.nani", input), owner)) {
        for (int motion = 0; motion < std::min(player->GetMotionCount(), kPlayedAtMost); ++motion) {
            player->PlayMotion(motion, owner);
            RunFrames(kFramesEach);
        }
        player->Clear();
    }
    owner->removeFromParent();
    ForgetUnusedTextures();
}

void RunActionSequence(Input input) {
    const auto owner = AddOwner();
    if (const auto player = NZtAniAction::createAction(PutFile("fuzz.nact", input), owner)) {
        owner->runAction(player);
        for (int action = 0; action < std::min(player->GetZtActionCount(), kPlayedAtMost); ++action) {
            player->PlayAction(action);
            RunFrames(kFramesEach);
        }
        player->Clear();
    }
    owner->removeFromParent();
    ForgetUnusedTextures();
}

// ---- The fighter's own files, as a battle plays them ----

// The main player's files in the battles above, with every action that its kind has.
constexpr const char* kFighterActions = "hero_01.nact";
constexpr const char* kFighterAnimation = "ch_001.nani";
constexpr const char* kFighterSheet = "hero_01.nspr";
constexpr int kLastFighterAction = 16;
// The longest sample action lasts 26 frames.
constexpr int kFramesAnAction = 26;

// The file takes the place of the fighter's own, and the main player performs each action against a foe who fights
// back: its frame, key, end, move and camera events act on a battle object, its animation's loops, holds and ends
// reach the battle's callbacks, and the sheet's hit grids and effect points are tested and used.
void RunAsFighter(const char* name, Input input) {
    PutFile(name, input);
    EnterBattle(eGAME_MODE::World);
    if (NObject_Character* foe = g_pNCharMgr->CreateMonster(1, {560, 230}, 230, 0)) g_pNMapMgr->AddGameObject(foe);
    if (NObject_Character* player = g_pNCharMgr->getMainPlayer()) {
        for (int action = 0; action <= kLastFighterAction; ++action) {
            player->PlayZtAction(action);
            RunField(kFramesAnAction);
        }
    }
    LeaveBattle();
    fs::remove(ResourceFolder() / name);
}

// The sample file, and then the first place of each of its number fields at each edge value.
std::vector<Bytes> FileSeeds(const char* name) {
    std::ifstream in(test::ResourceDir() / name, std::ios::binary);
    std::vector<Bytes> seeds{Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    std::ranges::move(EdgeVariants(fs::path(name).extension().string(), seeds, 1), std::back_inserter(seeds));
    return seeds;
}

std::vector<Bytes> FighterActionSeeds() {
    return FileSeeds(kFighterActions);
}
void RunFighterActions(Input input) {
    RunAsFighter(kFighterActions, input);
}
std::vector<Bytes> FighterAnimationSeeds() {
    return FileSeeds(kFighterAnimation);
}
void RunFighterAnimation(Input input) {
    RunAsFighter(kFighterAnimation, input);
}
std::vector<Bytes> FighterSheetSeeds() {
    return FileSeeds(kFighterSheet);
}
void RunFighterSheet(Input input) {
    RunAsFighter(kFighterSheet, input);
}

// ---- The animations whose events a screen answers, played where the game plays them ----

namespace {

// Long frames, so that a whole motion plays in a few of them.
constexpr float kLongFrame = 0.25f;
constexpr int kLongFramesAMotion = 40;

void RunLongFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::Director::instance().runFrame(kLongFrame);
}

// The file takes the place of the game's own while `play` shows it.
template <class Play>
void RunInPlaceOf(const char* name, Input input, Play play) {
    PutFile(name, input);
    play();
    fs::remove(ResourceFolder() / name);
}

}  // namespace

// The stage's title over the battle's interface: its triggers show and hide the title's text and throw sparks.
constexpr const char* kStageTitleAnimation = "stagetitle.nani";
// The first scene of the prologue: its triggers start the scene's particles, and its end the next scene.
constexpr const char* kPrologueAnimation = "Prologue01.nani";

std::vector<Bytes> StageTitleAnimationSeeds() {
    return FileSeeds(kStageTitleAnimation);
}
void RunStageTitleAnimation(Input input) {
    RunInPlaceOf(kStageTitleAnimation, input, [] {
        EnterBattle(eGAME_MODE::World);
        const auto hud = engine::Make<NUiGameBattle>();
        // The interface adds itself to the scene as it is built.
        if (hud->Init(&Scene())) {
            hud->PlayStageTitle("Stage 1");
            RunLongFrames(kLongFramesAMotion);
            hud->removeFromParent();
        }
        LeaveBattle();
    });
}

std::vector<Bytes> PrologueAnimationSeeds() {
    return FileSeeds(kPrologueAnimation);
}
void RunPrologueAnimation(Input input) {
    RunInPlaceOf(kPrologueAnimation, input, [] {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Opening);
        RunLongFrames(kLongFramesAMotion);
        Tidy();
    });
}

// The day's stamp on the attendance calendar, whose end lets the player go.
constexpr const char* kCheckInAnimation = "checkin.nani";

std::vector<Bytes> CheckInAnimationSeeds() {
    return FileSeeds(kCheckInAnimation);
}
void RunCheckInAnimation(Input input) {
    RunInPlaceOf(kCheckInAnimation, input, [] { ShowOfferScreens(kAttendance, {}); });
}

// ---- Particles ----

void PlayParticle(engine::Retained<NParticle> particle) {
    if (!particle) return;
    Scene().addChild(particle);
    particle->Play();
    RunFrames(kFramesEach);
    particle->Stop();
    RunFrames(1);
    particle->IsFinish();
    particle->removeFromParent();
    ForgetUnusedTextures();
}

void RunParticle(Input input) {
    PlayParticle(g_pNParticleMgr->CreateParticle(PutFile("fuzz.spar", input)));
}

void RunParticleGroup(Input input) {
    PlayParticle(g_pNParticleMgr->CreateGroupPartilce(PutFile("fuzz.sgpar", input)));
}

// ---- Battle files ----

void RunMap(Input input) {
    g_pNMapMgr->Load(PutFile("fuzz.nmap", input));
    Scene().addChild(g_pNMapMgr);
    for (int frame = 0; frame < kFramesEach; ++frame) g_pNMapMgr->Update(1.0f / 30);
    g_pNMapMgr->GetAllChildCount();
    g_pNMapMgr->removeFromParent();
    g_pNMapMgr->Clear();
    ForgetUnusedTextures();
}

// ---- Zones: the first byte picks the mode that plays them ----

namespace {

// The modes whose battles a zone file lays out: waves in some, the places of other players' heroes or of a raid's
// boss in others.
constexpr eGAME_MODE kZoneModes[] = {eGAME_MODE::World,      eGAME_MODE::HellGate,    eGAME_MODE::HellGateHell,
                                     eGAME_MODE::SingleMode, eGAME_MODE::WeekBattle,  eGAME_MODE::Arena,
                                     eGAME_MODE::Invade,     eGAME_MODE::GuildBattle, eGAME_MODE::DayPvP,
                                     eGAME_MODE::Colloseum,  eGAME_MODE::Raid};
// The single mode's last stage of a chapter shows its boss with a story.
constexpr int kSingleModeBossStage = 10;
// A hero of the sample charts, for the other players' teams, whose owners are none of the field's players.
constexpr int kEnemyHeroId = 1;
constexpr int kEnemyUids[] = {20, 21, 22};

// What the loading scene queues for the pool, by the mode: the waves, the enemy heroes, or the raid's boss.
void PreLoadZones() {
    if (ModeHas(ModeTrait::Waves)) return g_pNZoneMgr->PreLoad();
    if (ModeHas(ModeTrait::EnemyHeroes)) {
        for (const int uid : kEnemyUids) {
            g_pNMyInfo->AddEnemyHeroInfo({.nUID = uid, .nID = kEnemyHeroId, .nLevel = 20});
            NZoneMgr::PreLoadMob(kEnemyHeroId);
        }
        return;
    }
    g_pNRaidInfo->m_nRaidBossID = kRaidBossIds[0];
    NZoneMgr::PreLoadMob(g_pNRaidInfo->m_nRaidBossID);
}

// Where the stage puts the enemy heroes or the boss once the player is in the first zone.
void PlaceEnemies() {
    switch (g_pNStage->GetGameMode()) {
        case eGAME_MODE::Arena:
        case eGAME_MODE::DayPvP:
        case eGAME_MODE::GuildBattle: return g_pNZoneMgr->FirePvPRegenMob();
        case eGAME_MODE::Invade: return g_pNZoneMgr->FireInvadeRegenMob();
        case eGAME_MODE::Colloseum: return g_pNZoneMgr->FireColosseumRegen();
        case eGAME_MODE::Raid: return g_pNZoneMgr->FireRaidBossMob();
        default: return;
    }
}

}  // namespace

std::vector<eGAME_MODE> ZoneModesOf(std::string_view fileName) {
    using enum eGAME_MODE;
    if (fileName.starts_with("Hellgate")) return {HellGate};
    if (fileName.starts_with("Skygate")) return {HellGateHell};
    if (fileName.starts_with("WeekBattle")) return {WeekBattle};
    if (fileName.starts_with("zonepvp")) return {Arena, Invade};
    if (fileName.starts_with("Colopvp")) return {Colloseum, Raid};
    return {World, SingleMode};
}

std::uint8_t ZoneModeByte(eGAME_MODE mode) {
    return static_cast<std::uint8_t>(std::ranges::find(kZoneModes, mode) - std::begin(kZoneModes));
}

// Each sample file in each mode that loads it, and then the first of them with each number field at each edge value.
std::vector<Bytes> ZoneSeeds() {
    std::vector<Bytes> files;
    std::vector<Bytes> seeds;
    for (const auto& entry : fs::directory_iterator(test::ResourceDir())) {
        if (entry.path().extension() != ".nzone") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        for (const eGAME_MODE mode : ZoneModesOf(entry.path().filename().string())) {
            seeds.push_back({ZoneModeByte(mode)});
            seeds.back().insert(seeds.back().end(), files.back().begin(), files.back().end());
        }
    }
    for (Bytes& variant : EdgeVariants(".nzone", files, 1)) {
        variant.insert(variant.begin(), ZoneModeByte(eGAME_MODE::World));
        seeds.push_back(std::move(variant));
    }
    return seeds;
}

// The zones of a battle, as the loading scene prepares them for the mode and as the main player walks through them:
// the enemy heroes or the boss are placed, and each wave that a trigger or a cleared field would release comes out
// of the pool.
void RunZones(Input input) {
    if (input.empty()) return;
    EnterBattle(kZoneModes[input[0] % std::size(kZoneModes)]);
    const auto stage = std::exchange(g_pNMyInfo->m_nSingleModeStage, kSingleModeBossStage);
    const auto chapter = std::exchange(g_pNMyInfo->m_nSingleModeChapter, 1);
    g_pNZoneMgr->Load(PutFile("fuzz.nzone", input.subspan(1)));
    const int pooled = g_pNCharMgr->GetPreLoadMobCount();
    PreLoadZones();
    // As the loading scene does: each queued file once, so that the pooled monsters of a kind share its parses,
    // then each queued monster. Loading a file may queue the files that it names.
    for (int index = 0; g_pNStage->PreLoadFileIdx(index); ++index) {
    }
    for (int index = pooled; index < g_pNCharMgr->GetPreLoadMobCount(); ++index)
        g_pNCharMgr->CreatePreLoadMonster(index);
    g_pNStage->ClearPreLoadFile();
    g_pNZoneMgr->Init();
    g_pNZoneMgr->Update(0);
    PlaceEnemies();
    NObject_Character* player = g_pNCharMgr->getMainPlayer();
    for (float x = 0; player && x <= kWalkedAtMost; x += kStride) {
        player->setPosition({x, player->getPositionY()});
        g_pNZoneMgr->Update(1.0f / 30);
        g_pNZoneMgr->GetNextGoalPosX();
        g_pNZoneMgr->GetCurZoneRect();
        for (int wave = 0; wave < kWavesAtMost && g_pNZoneMgr->FireRegenMob() != NZoneMgr::kNone; ++wave) {
        }
    }
    RunField(kFramesEach);
    g_pNZoneMgr->GetClearAllArea();
    g_pNZoneMgr->Clear();
    g_pNMyInfo->m_vecEnemyHeroInfo.clear();
    g_pNRaidInfo->m_nRaidBossID = 0;
    g_pNMyInfo->m_nSingleModeStage = stage;
    g_pNMyInfo->m_nSingleModeChapter = chapter;
    LeaveBattle();
}

// ---- AI: every character of a small battle follows the file ----

void RunAi(Input input) {
    EnterBattle(eGAME_MODE::SingleMode);
    if (NObject_Character* foe = g_pNCharMgr->CreateMonster(1, {1400, 230}, 230, 0)) g_pNMapMgr->AddGameObject(foe);
    const std::string name = PutFile("fuzz.nai", input);
    for (NObject_Character* character : g_pNCharMgr->GetCharList()) {
        character->SetAiMode(true);
        character->GetAi().LoadAiFile(name);
        character->GetAi().UpdateSkillID();
    }
    RunField(8 * kFramesEach);
    LeaveBattle();
}

// ---- Scripts: played in the lobby, where they open their dialogue popups ----

void RunScript(Input input) {
    g_pNScript->PlayScript(PutFile("fuzz.nscr", input), 1);
    for (int frame = 0; frame < 3 * kFramesEach && g_pNScript->GetIsPlayScript(); ++frame) {
        g_pNScript->Update(1.0f / 30);
        RunFrames(1);
    }
    g_pNScript->StopScript();
    g_pNScript->Clear();
    Tidy();
}

// And in a battle, where a script's character walks where it is sent, and the script goes on when it gets there.
void RunBattleScript(Input input) {
    EnterBattle(eGAME_MODE::World);
    g_pNScript->PlayScript(PutFile("fuzz.nscr", input), 1);
    for (int frame = 0; frame < 3 * kFramesEach && g_pNScript->GetIsPlayScript(); ++frame) {
        g_pNScript->Update(1.0f / 30);
        RunField(1);
    }
    g_pNScript->StopScript();
    g_pNScript->Clear();
    LeaveBattle();
}

// ---- The settings file, as the next start finds it; then saved and found again ----

std::vector<Bytes> SettingsSeeds() {
    NGameConfig config;
    config.Init();
    config.SetGameAccount("player", "secret");
    g_pNMyInfo->AddCaveInfo({.nID = 5, .nHID = {12, 13, 11, 14}});
    config.SaveCaveParty(5);
    std::ifstream in(engine::FileUtils::instance().cachePath() + "GameConfig.cfg", std::ios::binary);
    const Bytes saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Bytes> seeds{saved};
    std::ranges::move(EdgeVariants(".cfg", seeds, 1), std::back_inserter(seeds));
    return seeds;
}

namespace {

void WriteSettings(Input bytes) {
    std::ofstream(engine::FileUtils::instance().cachePath() + "GameConfig.cfg", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

Bytes ReadSettings() {
    std::ifstream in(engine::FileUtils::instance().cachePath() + "GameConfig.cfg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What reads the settings once they are loaded: the settings popup with its region, languages and potion bars, the
// battle preparation with the remembered party, and a battle in which the main player drinks by the thresholds.
void ShowSettings() {
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Option);
    RunFrames(kFramesEach);
    Tidy();
    if (auto* ready = g_pNPopUpMgr->AddPopUp<NUiGamePopUpReady>())
        ready->SetReadyType(NUiGamePopUpReady::eREADY_TYPE::World);
    RunFrames(kFramesEach);
    Tidy();
    EnterBattle(eGAME_MODE::World);
    if (NObject_Character* foe = g_pNCharMgr->CreateMonster(1, {560, 230}, 230, 0)) g_pNMapMgr->AddGameObject(foe);
    for (NObject_Character* character : g_pNCharMgr->GetCharList()) character->SetAiMode(true);
    RunField(8 * kFramesEach);
    LeaveBattle();
}

}  // namespace

void RunSettings(Input input) {
    static const Bytes before = ReadSettings();
    WriteSettings(input);
    NGameConfig config;
    config.Init();
    // Any change is saved whole and found again as it was saved.
    config.SetAutoPotionHp(config.GetAutoPotionHp() == 1 ? 2 : 1);
    config.SaveConfig();
    NGameConfig again;
    if (!again.LoadConfig() || again.GetAutoPotionHp() != config.GetAutoPotionHp()) std::abort();

    WriteSettings(input);
    g_pNGameConfig->LoadConfig();
    ShowSettings();
    // The next input starts from the device's own settings.
    WriteSettings(before);
    g_pNGameConfig->LoadConfig();
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, true);
}

// ---- Patch archives: unpacked where the patcher unpacks, and nothing may land anywhere else ----

std::vector<Bytes> ArchiveSeeds() {
    return {ToBytes(test::Zip({{"maps/", ""}, {"maps/a.nmap", "map"}, {"b.txt", std::string(3000, 'b')}})),
            ToBytes(test::Zip({{"a.tbl", "chart"}}, test::Compression::Stored)),
            ToBytes(test::Zip({{"deep/er/c.nani", "animation"}, {"d.ngui", ""}}))};
}

void RunArchive(Input input) {
    const fs::path device = fs::path(engine::FileUtils::instance().writablePath()).parent_path();
    const fs::path archive = fs::path(NHelper::GetPatchFilePath()) / "fuzz.zip";
    const fs::path target = device / "Unpack";
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
    static const auto snapshot = [&] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(device)) files.push_back(entry.path());
        std::ranges::sort(files);
        return files;
    }();
    fs::create_directories(target);

    UnzipInto(archive, target);

    for (const auto& entry : fs::recursive_directory_iterator(device)) {
        const auto [end, inside] = std::ranges::mismatch(target, entry.path());
        if (end != target.end() && !std::ranges::binary_search(snapshot, entry.path())) {
            fprintf(stderr, "the archive wrote %s\n", entry.path().c_str());
            std::abort();
        }
    }
    fs::remove_all(target);
}

// ---- Texts from the charts: their printf conversions, and their colour markup in a label ----

std::vector<Bytes> MarkupSeeds() {
    return {ToBytes("Gold {color;255;210;0;100} won"), ToBytes("{color;140;141;143;%s} has %d gold"),
            ToBytes("%2$s and %1$d {color;1;2;3;}{color;4;5;6;x}"), ToBytes("{color;300;-1;a;b;c}%%%n%5.2f")};
}

void RunMarkup(Input input) {
    static const engine::Retained<NLabel> label = NLabel::createWithTTF("", "NotoSans-Bold.ttf", 20, {400, 0});
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const std::string filled = FormatText(text, 7, "name", 2.5, -3L);
    if (!label) return;
    Scene().addChild(label);
    label->setString(filled);
    for (int letter = -1; letter <= std::min<int>(filled.size(), 4096); ++letter) label->GetTagColor(letter);
    label->StartTypingAction({}, 0.01f);
    RunFrames(kFramesEach);
    label->EndTypeingAction();
    label->removeFromParent();
}

// ---- Sounds: a patched file played as an effect and as music ----

std::vector<Bytes> SoundSeeds() {
    std::vector<Bytes> seeds = SampleFiles(".ogg");
    std::ranges::move(SampleFiles(".mp3"), std::back_inserter(seeds));
    return seeds;
}

void RunSound(Input input) {
    const std::string file = PutFile("fuzz_sound.ogg", input);
    engine::Audio& audio = engine::Audio::instance();
    audio.playEffect(file);
    audio.playMusic(file, false);
    RunFrames(1);
    // Loaded sounds, and failures too, are kept by name until then.
    audio.shutDown();
}

}  // namespace fuzz
