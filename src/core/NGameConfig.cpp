/*
 * Keeps the player's settings and account in memory and decides which changes are written at once.
 * Setters either use Change, which marks the config dirty only for a real difference, or SaveNow,
 * which marks it and saves regardless. The sound, vibration, push, potion, resource version and
 * party slot setters only mark it, leaving the write to a later save. Some setters also act on the
 * running game, through music, vibration, pop-ups or the title's state.
 */
#include "core/NGameConfig.h"

#include <algorithm>
#include <utility>

#include "battle/stage/NStage.h"
#include "core/BuildFlavour.h"
#include "core/Format.h"
#include "core/enums/ePOPUP_TYPE.h"
#include "core/scenes/NTitleScene.h"
#include "data/GameText.h"
#include "net/web/NHttpConnector.h"
#include "net/web/NPatch.h"
#include "platform/NIgaWorks.h"
#include "state/NMyInfo.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

NGameConfig* const g_pNGameConfig = NGameConfig::GetInstance();

namespace {

enum TitleString { kUpdateTitle = 17, kUpdateMessage = 18, kPatchTitle = 19, kPatchMessage = 20 };

constexpr int kSampleVibrationMs = 500;

bool IsPartySlot(int slot) {
    return slot >= 0 && slot < NGameConfig::kPartySize;
}

// The heroes that are left move to the front.
NGameConfig::Party WithoutHeroes(NGameConfig::Party party, const NGameConfig::Party& taken) {
    // A 0 in `taken` matches only an empty slot, which stays 0. For example, 3, 5, 8 without 5
    // becomes 3, 0, 8 here and 3, 8, 0 after the line below.
    for (const int heroId : taken) {
        const auto slot = std::find(party.begin(), party.end(), heroId);
        if (slot != party.end()) *slot = 0;
    }
    std::fill(std::remove_if(party.begin(), party.end(), [](int heroId) { return heroId <= 0; }), party.end(), 0);
    return party;
}

// Removes and returns what stands before the first semicolon.
std::string TakeField(std::string& text) {
    const std::size_t end = text.find(';');
    std::string field = text.substr(0, end);
    // Without a semicolon the whole text is the field and nothing remains. Adding 1 to npos would
    // give 0, erase nothing and return the same text as the next field too.
    text.erase(0, end == std::string::npos ? end : end + 1);
    return field;
}

}  // namespace

// Tells the caller whether anything changed, so that saving or a side effect can depend on it. T
// is deduced from both arguments, so the value must have the field's exact type.
template <class T>
bool NGameConfig::Change(T& field, T value) {
    if (field == value) return false;
    field = value;
    m_bDirty = true;
    return true;
}

void NGameConfig::SaveNow() {
    m_bDirty = true;
    SaveConfig();
}

void NGameConfig::Init() {
    // After a failed save the file is older than what is in memory, which may be the only copy of a new password.
    if (m_bSaveFailed || !LoadConfig()) SaveNow();
    // Runs after loading or saving, so the web settings are set up once the config is settled.
    g_Http->SetWebInfo();
}

void NGameConfig::ForgetAccount() {
    m_strAccountID.clear();
    m_strPassword.clear();
    m_UnopenedPassword.reset();
}

void NGameConfig::SetGameAccount(const char* id, const char* password) {
    if (id && password) {
        // The explicit strings select the other overload; bare pointers would call this one again
        // without end.
        SetGameAccount(std::string(id), std::string(password));
    } else {
        // One missing part discards both, in memory only: nothing is saved on this path.
        ForgetAccount();
    }
}

void NGameConfig::SetGameAccount(const std::string& id, const std::string& password) {
    // Cut to one byte less than the field size.
    m_strAccountID = id.substr(0, kTextFieldSize - 1);
    m_strPassword = password.substr(0, kTextFieldSize - 1);
    m_UnopenedPassword.reset();
    SaveNow();
}

// Resets what belongs to the account, including its parties and potion thresholds. Language,
// region, terms and sound settings stay, as they belong to the device.
void NGameConfig::ClearGameAccount() {
    ForgetAccount();
    m_nLastBattleCity = kFirstCity;
    m_WorldBattleParty = {};
    m_vecCaveParty.clear();
    m_nAutoPotionHp = 0;
    m_nAutoPotionSp = 0;
    SaveNow();
}

void NGameConfig::SetLastBattleCity(int cityId) {
    if (Change(m_nLastBattleCity, cityId)) SaveConfig();
}

void NGameConfig::SetSeeOpening(bool seen) {
    if (Change(m_bSeeOpening, seen)) SaveConfig();
}

void NGameConfig::SetLanguage(eLANGUAGE_TYPE language, bool noSave) {
    if (noSave) {
        // Bypasses Change, so this assignment does not mark the config dirty.
        m_eLanguage = language;
    } else if (Change(m_eLanguage, language)) {
        SaveConfig();
    }
}

void NGameConfig::SetSelectServer(eSERVER_REGION region) {
    m_eServerRegion = region;
    SaveNow();
}

void NGameConfig::SetTerm() {
    m_bTermAgreed = true;
    SaveNow();
}

void NGameConfig::SetCustomIgaWorks(bool customised) {
    m_bCustomIgaWorks = customised;
    SaveNow();
}

// Stores the cave's current heroes as its saved party and takes them out of every other saved
// party, so a hero stays in only one. An unknown cave changes nothing.
void NGameConfig::SaveCaveParty(int caveId) {
    const stCaveInfo* cave = g_pNMyInfo->GetCaveInfoID(caveId);
    if (!cave) return;

    // The new entry holds just its id; the loop below fills in the heroes.
    if (!GetSaveCaveParty(caveId)) m_vecCaveParty.push_back({caveId});
    for (stSaveCaveParty& saved : m_vecCaveParty) {
        saved.nHID = saved.nCaveID == caveId ? cave->nHID : WithoutHeroes(saved.nHID, cave->nHID);
    }
    SaveNow();
}

// The pointer leads into m_vecCaveParty, so it must not be kept across SaveCaveParty or
// ClearGameAccount, which can move or remove the entries.
const NGameConfig::stSaveCaveParty* NGameConfig::GetSaveCaveParty(int caveId) const {
    const auto saved = std::ranges::find(m_vecCaveParty, caveId, &stSaveCaveParty::nCaveID);
    return saved == m_vecCaveParty.end() ? nullptr : &*saved;
}

void NGameConfig::SetBGMOnOff(bool on) {
    // Setting the same value again returns here, so music that is playing does not restart.
    if (!Change(m_bBGM, on)) return;
    if (on) {
        g_pNStage->PlayBackGroundMusic(g_pNStage->GetBackGroundMusicName(), true);
    } else {
        g_pNStage->StopBackGroundMusic(false);
    }
}

void NGameConfig::SetFXOnOff(bool on) {
    Change(m_bFX, on);
}

void NGameConfig::SetVibrate(bool on) {
    // A short sample buzz, given only when the setting goes from off to on.
    if (Change(m_bVibrate, on) && on) g_pNStage->PlayVibrate(kSampleVibrationMs);
}

void NGameConfig::SetPushOnOff(bool on) {
    Change(m_bPush, on);
}

void NGameConfig::SetResVersion(int version) {
    Change(m_nResVersion, version);
}

void NGameConfig::SetWorlBattleParty(int slot, int heroId) {
    if (IsPartySlot(slot)) Change(m_WorldBattleParty[slot], heroId);
}

int NGameConfig::GetWorldBattleParty(int slot) const {
    // -1 means there is no such slot, as opposed to the 0 of an empty one.
    return IsPartySlot(slot) ? m_WorldBattleParty[slot] : -1;
}

void NGameConfig::SetAutoPotionHp(int percent) {
    Change(m_nAutoPotionHp, percent);
}

void NGameConfig::SetAutoPotionSp(int percent) {
    Change(m_nAutoPotionSp, percent);
}

void NGameConfig::SetSystemLanguage(const std::string& deviceLanguage) {
    // This build is for the Japanese market, whatever the device speaks.
    SetLanguage(eLANGUAGE_TYPE::Japanese, true);
    const std::string step = FormatText("Select Language : %s", deviceLanguage);
    g_pNIgaWorks->NewUserFunnel(step);
    g_pNIgaWorks->InAppActivities(step);
}

void NGameConfig::SetDeviceInfo(const std::string& text) {
    // "a;b;c;d" gives platform "a", version "b" and model "c;d", because only the first two
    // semicolons separate fields.
    std::string rest = text;
    m_DeviceInfo.strPlatform = TakeField(rest);
    m_DeviceInfo.strOsVersion = TakeField(rest);
    m_DeviceInfo.strModel = std::move(rest);
}

void NGameConfig::SetServerVersion(float clientVersion, int resVersion) {
    m_fServerClientVersion = clientVersion;
    m_nServerResVersion = resVersion;
    if (GetGameVer() < clientVersion) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::AppUpdateNeeded, TitleText(kUpdateTitle), TitleText(kUpdateMessage));
        // An outdated client needs a new app first, so the resource patch is not considered.
        return;
    }

    const eSCENE_TYPE scene = g_pNStage->GetSceneType();
    if (scene == eSCENE_TYPE::Title) {
        using State = NTitleScene::eTitle_State;
        // The title moves on in either case, to patching or to sign-in. The lobby and battle only
        // show a pop-up when a patch is needed, and other scenes do nothing.
        if (NTitleScene* title = NTitleScene::GetRunning()) {
            title->SetTitleState(g_pNPatch->GetNeedPatch(resVersion) ? State::Patch : State::PlatformSignIn);
        }
    } else if ((scene == eSCENE_TYPE::Lobby || scene == eSCENE_TYPE::Battle) && g_pNPatch->GetNeedPatch(resVersion)) {
        g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::NewPatchAvailable, TitleText(kPatchTitle), TitleText(kPatchMessage));
    }
}
