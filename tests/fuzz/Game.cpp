/*
 * Builds one headless game per process and gives the fuzz rows the steps they share: writing an
 * input where the game looks for files, stepping frames, and entering and leaving a battle.
 * SetUpGame must run first, because the scene it keeps is what the other steps act on. A battle is
 * bracketed by EnterBattle and LeaveBattle, with RunField advancing it in between. State lives in
 * the game's global managers, so a row has to undo what it changes before the next input runs in
 * the same process.
 */
#include "tests/fuzz/Game.h"

#include <cstdlib>
#include <fstream>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/MapRecord.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/DesignSize.h"
#include "core/NApplication.h"
#include "core/NGameConfig.h"
#include "core/NHelper.h"
#include "core/NIndicator.h"
#include "core/Random.h"
#include "engine/base/MainThread.h"
#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"
#include "engine/io/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "net/web/NHttpConnector.h"
#include "platform/NWebView.h"
#include "state/NMyInfo.h"
#include "tests/support/Paths.h"
#include "tests/support/SampleCharts.h"
#include "tests/support/TempDir.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

namespace fuzz {
namespace {

// Also marks that set-up is done: SetUpGame returns at once when this is set, and Scene()
// dereferences it unchecked.
engine::Retained<engine::Scene> g_Scene;
constexpr float kGround = 230;
// The first hero of the sample chart.
constexpr int kHeroId = 1;

}  // namespace

void SetUpGame() {
    if (g_Scene) return;
    // The drivers are chosen before anything below can start SDL, which reads these variables when
    // its video and audio start.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Bad input is reported as it is met, thousands of times a second.
    engine::SetDiagnosticListener([](const engine::Diagnostic&) {});
    SeedRandom(1);

    // Static, so that the folder outlasts this call and stays for all later inputs.
    static const test::TempDir device;
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setDataFolder(device.Path());
    // Placed first, so that a file from PutFile is found ahead of one with the same name in the
    // paths already added.
    files.addSearchPath(NHelper::GetResFilePath(), engine::FileUtils::Order::First);
    test::LoadSampleCharts();
    g_pNGameConfig->Init();
    g_pNGameConfig->SetLanguage(eLANGUAGE_TYPE::English, true);
    // Nothing listens there: every request the game makes fails.
    g_Http->SetWebInfo("127.0.0.1:9");

    engine::Director& director = engine::Director::instance();
    director.setView(engine::Make<engine::View>(kDesignSize));
    director.setDrawingEnabled(false);
    NApplication::SetUpDisplay();
    g_pNIndicator->Init();
    g_Scene = engine::Make<engine::Scene>();
    g_Scene->addChild(g_pNPopUpMgr);
    director.runWithScene(g_Scene);
    director.runFrame(0);
    g_pNPopUpMgr->Init();
    g_pNStage->SetSceneType(eSCENE_TYPE::Lobby);
}

// Worked out on the first call and then kept, so that call must come after SetUpGame has set the
// data folder.
const std::filesystem::path& ResourceFolder() {
    static const std::filesystem::path folder = NHelper::GetResFilePath();
    return folder;
}

// Replaces any earlier file of that name. The stream is a temporary, closed at the end of its
// statement, so the bytes are written out before a reader gets the name.
std::string PutFile(const std::string& name, Input input) {
    std::ofstream(ResourceFolder() / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
    return name;
}

std::vector<Bytes> SampleFiles(std::string_view extension) {
    std::vector<Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(test::ResourceDir())) {
        if (!entry.path().string().ends_with(extension)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

engine::Node& Scene() {
    return *g_Scene;
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::Director::instance().runFrame();
}

// Transfers finish before the first drain, so that the calls they queued run while their popups
// still exist. The second drain takes what clearing the popups and the background loading may have
// queued since.
void Tidy() {
    engine::HttpClient::instance().waitForTransfers();
    engine::DrainMainThreadCalls();
    // A page that a notice opened holds the indicator until it reports its address, which no device does here.
    g_pNWebView->RemoveWebView();
    g_pNPopUpMgr->Clear();
    engine::TextureCache::instance().waitForBackground();
    engine::DrainMainThreadCalls();
}

void ForgetUnusedTextures() {
    engine::TextureCache::instance().removeUnused();
}

void EnterBattle(eGAME_MODE mode) {
    g_pNStage->SetSceneType(eSCENE_TYPE::Battle);
    g_pNStage->SetGameMode(mode);
    g_pNMyInfo->m_nUID = kOwnUid;
    stMapRecord layer;
    layer.eType = eMAP_OBJ_TYPE::GameLayer;
    g_pNMapMgr->AddMapObj(nullptr, layer);
    g_pNMapMgr->setContentSize({4000, 640});
    Scene().addChild(g_pNMapMgr);
    const auto enter = [](NObject_Character* character) {
        if (!character) return;
        g_pNMapMgr->AddGameObject(character);
        character->CheckScreenInSide();
    };
    enter(g_pNCharMgr->CreateMainPlayer(kHeroId, {500, kGround}, kGround, kOwnUid));
    float x = 700;
    // x grows before each use: the first peer stands at 850, the second at 1000.
    for (const int uid : kPeerUids) enter(g_pNCharMgr->CreatePlayer(kHeroId, {x += 150, kGround}, kGround, uid));
    if (mode != eGAME_MODE::Raid) return;
    // Both bosses stand on a raid's field, so that what the room's link and the datagrams say of them is followed.
    for (int index = 0; index < std::ssize(kRaidBossIds); ++index) {
        g_pNCharMgr->AddPreLoadMobID(kRaidBossIds[index]);
        // The loop index serves as the place in the preload queue, which is right only if that
        // queue was empty on entry.
        g_pNCharMgr->CreatePreLoadMonster(index);
        enter(g_pNCharMgr->GetPreLoadMonster(kRaidBossIds[index], {x += 300, kGround}, kGround));
    }
}

// Characters are stepped by hand before each scene frame, at a fixed 1/60 s: 32 frames give them
// about half a second.
void RunField(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        g_pNCharMgr->Update(1.0f / 60);
        RunFrames(1);
    }
}

// The stage is cleared while the battle's scene type and mode are still set; only then does the
// lobby return.
void LeaveBattle() {
    g_pNStage->Clear();
    g_pNStage->SetSceneType(eSCENE_TYPE::Lobby);
    g_pNStage->SetGameMode(eGAME_MODE::None);
    Tidy();
}

}  // namespace fuzz
