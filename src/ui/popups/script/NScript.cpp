#include "ui/popups/script/NScript.h"

#include <fmt/format.h>
#include <json/json.h>

#include <algorithm>
#include <optional>

#include "battle/objects/NObject_Character.h"
#include "battle/stage/NCharMgr.h"
#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/FileMem.h"
#include "engine/io/FileUtils.h"
#include "net/web/JsonView.h"
#include "net/web/NHttpConnector.h"
#include "state/NMyInfo.h"
#include "ui/popups/script/NUiGamePopUpScript.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"

NScript* const g_pNScript = NScript::GetInstance();

namespace {

using State = NScript::eSCRIPT_STATE;
using Type = NScript::eSCRIPT_TYPE;

// Each entry starts with its id, type and text length.
constexpr int kEntryHeaderSize = 12;
// Far more than any story chains, and few enough that a loop of files ends at once.
constexpr int kMaxFileHops = 16;
constexpr engine::Vec2 kScriptCharPosition{400, 230};

bool IsDone(int event) {
    return g_pNMyInfo->GetIsEventID(event);
}

// Script names come from the files themselves, so only a plain name in the resource folders is taken.
bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// One of the tutorials from 38 to 40 that the player's level has reached, each after its screen's own lesson.
std::optional<int> NextScreenLesson() {
    struct Lesson {
        int level;
        int screenLesson;
        int tutorial;
    };
    constexpr Lesson kLessons[] = {{3, 18, 38}, {4, 19, 39}, {5, 20, 40}};
    for (const Lesson& lesson : kLessons) {
        if (g_pNMyInfo->m_nUserLevel >= lesson.level && !IsDone(lesson.screenLesson) && !IsDone(lesson.tutorial))
            return lesson.tutorial;
    }
    return std::nullopt;
}

// The tutorial that follows one that has ended. Nothing closes the dialogue.
std::optional<int> NextTutorial(int stopped) {
    struct Link {
        int stopped;
        int next;
    };
    constexpr Link kChain[] = {{3, 10}, {5, 57}, {6, 7}, {9, 51}, {34, 56}, {51, 52}, {53, 52}, {56, 6}, {57, 34}};
    if (stopped == 2) return IsDone(3) ? std::nullopt : std::optional(3);
    if (stopped >= 37 && stopped <= 40) return NextScreenLesson();
    const Link* link = FindIf(kChain, [stopped](const Link& row) { return row.stopped == stopped; });
    return link ? std::optional(link->next) : std::nullopt;
}

}  // namespace

bool NScript::GetIsPlayScript() const {
    return m_eState == State::Advance || m_eState == State::Running || m_eState == State::Paused;
}

bool NScript::IsEnding() const {
    const bool lastDone =
        m_eState == State::Finished || (m_eState == State::Advance && m_nCurIdx + 1 >= GetScriptCount());
    return lastDone && !NextTutorial(m_nTutorialID);
}

void NScript::PlayScript(const std::string& fileName, int tutorialId) {
    if (!fileName.empty()) Load(fileName);
    if (m_vecScript.empty()) return;
    m_nTutorialID = tutorialId;
    if (g_pNStage->GetSceneType() == eSCENE_TYPE::Battle) {
        if (NObject_Character* player = g_pNCharMgr->getMainPlayer()) player->ClearControl();
    }
    g_pNPopUpMgr->AddPopUp(ePOPUP_TYPE::Script);
    FireScriptIdx(0);
}

void NScript::PlayScriptTutorial(int tutorial) {
    if (GetIsPlayScript()) return;
    PlayScript(fmt::format("tutorial{:02}.nscr", tutorial), tutorial);
}

void NScript::StopScript() {
    // Nothing of the stopped script, not its wait, pause or walk, may move the next one on.
    m_eState = State::Idle;
    m_fWaitTime = 0;
    m_nPauseKey = -1;
    m_nResumeID = -1;
    Clear();
    const int stopped = std::exchange(m_nTutorialID, -1);
    if (stopped >= 0) {
        g_Http->SendSetTutorialReq(stopped);
        g_pNMyInfo->AddEventID(stopped);
    }
    ChainAfter(stopped);
}

void NScript::DropScript() {
    m_eState = State::Idle;
    m_fWaitTime = 0;
    m_nPauseKey = -1;
    m_nResumeID = -1;
    m_nTutorialID = -1;
    m_nFileHops = 0;
    Clear();
}

void NScript::ChainAfter(int stopped) {
    if (const std::optional<int> next = NextTutorial(stopped)) {
        PlayScriptTutorial(*next);
        // A chained tutorial that has no file leaves nothing to show.
        if (GetIsPlayScript()) return;
    }
    g_pNPopUpMgr->ClosePopUp(ePOPUP_TYPE::Script);
}

void NScript::SkipScript() {
    if (m_nTutorialID < kFirstStoryId) {
        // The replies add each id to the events, so a chained tutorial may still start below.
        for (int tutorial = 0; tutorial <= kLastTutorialID; ++tutorial) {
            if (!IsDone(tutorial)) g_Http->SendSetTutorialReq(tutorial);
        }
    }
    StopScript();
}

void NScript::Update(float dt) {
    if (m_eState == State::Paused) return;
    if (m_fWaitTime > 0) {
        m_fWaitTime -= dt;
        if (m_fWaitTime <= 0) {
            m_fWaitTime = 0;
            m_eState = State::Advance;
        }
    }
    if (m_eState == State::Advance) {
        if (m_nCurIdx + 1 < GetScriptCount()) {
            FireScriptIdx(m_nCurIdx + 1);
        } else {
            m_eState = State::Finished;
        }
    }
    if (m_eState == State::Finished) StopScript();
}

bool NScript::SetPause(bool pause, int key, int entryId) {
    if (m_vecScript.empty() || m_eState == State::Idle) return false;
    if (pause) {
        m_eState = State::Paused;
        m_nPauseKey = key;
        m_nResumeID = entryId;
        return false;
    }
    if (key != m_nPauseKey) return false;
    m_nPauseKey = -1;
    m_eState = State::Running;
    FireScriptID(std::exchange(m_nResumeID, -1));
    return true;
}

void NScript::FireScriptIdx(int index) {
    m_nCurIdx = index;
    FireScript(GetScript(index));
}

void NScript::FireScriptID(int entryId) {
    const auto found = std::ranges::find(m_vecScript, entryId, &stScript::nID);
    if (found == m_vecScript.end()) return FireScript(nullptr);
    FireScriptIdx(static_cast<int>(found - m_vecScript.begin()));
}

void NScript::FireScript(const stScript* entry) {
    if (!entry) {
        m_eState = State::Finished;
        return;
    }
    m_eState = State::Running;
    // The handlers may replace the entries, so the text is copied first.
    const std::string text = entry->strText;
    if (entry->nType != static_cast<int>(Type::NextFile)) m_nFileHops = 0;
    switch (static_cast<Type>(entry->nType)) {
        case Type::Talk: return OnTalk(text);
        case Type::Camera: return OnCamera(text);
        case Type::NextFile: return OnNextFile(text);
        case Type::Wait: return OnWaitSec(text);
        case Type::Char: return OnChar(text);
    }
    // An entry of a kind this game does not know would otherwise hold the script, and its dialogue, for good.
    m_eState = State::Advance;
}

void NScript::OnTalk(const std::string& text) {
    auto* dialogue = g_pNPopUpMgr->GetPopUp<NUiGamePopUpScript>();
    if (!dialogue) dialogue = g_pNPopUpMgr->AddPopUp<NUiGamePopUpScript>();
    // A talk that cannot be shown would hold the script for good, as an unknown entry would.
    if (!dialogue || !dialogue->CreateTalk(text)) m_eState = State::Advance;
}

void NScript::OnCamera(const std::string&) {
    // The camera is not moved by scripts; the entry only takes its turn.
    m_eState = State::Advance;
}

void NScript::OnNextFile(const std::string& text) {
    const std::optional<Json::Value> json = ParseJsonObject(text);
    const std::string fileName = json ? JsonView(*json).Text("FileName", "") : "";
    if (++m_nFileHops > kMaxFileHops || !IsPlainFileName(fileName)) {
        m_eState = State::Finished;
        return;
    }
    Clear();
    PlayScript(fileName, m_nTutorialID);
    // A missing or empty next file leaves nothing to play.
    if (m_vecScript.empty()) m_eState = State::Finished;
}

void NScript::OnWaitSec(const std::string& text) {
    const std::optional<Json::Value> json = ParseJsonObject(text);
    m_fWaitTime = json ? static_cast<float>(JsonView(*json).Int("WaitSec", 1)) : 0;
    // The timer only runs while above 0, so no wait at all moves straight on.
    if (m_fWaitTime <= 0) {
        m_fWaitTime = 0;
        m_eState = State::Advance;
    }
}

void NScript::OnChar(const std::string& text) {
    const std::optional<Json::Value> json = ParseJsonObject(text);
    if (!json) {
        m_eState = State::Advance;
        return;
    }
    const JsonView entry(*json);
    const int heroId = entry.Int("CharID", 0);
    NObject_Character* character = g_pNCharMgr->GetFindNIDMob(heroId);
    // Off a stage there is no map to walk on, and the script goes on without the character.
    if (!character && g_pNMapMgr->GetCharNode()) {
        character = g_pNCharMgr->CreateCharacter(heroId, kScriptCharPosition, kScriptCharPosition.y, false, 0);
        if (character) g_pNMapMgr->AddGameObject(character);
    }
    if (!character) {
        m_eState = State::Advance;
        return;
    }
    const int actType = entry.Int("eActType", -1);
    const bool resumeAtEnd = entry.Int("eNextType", 0) == 1;
    m_nResumeID = resumeAtEnd ? entry.Int("NextID", -1) : -1;
    const bool walks = actType == 0 || actType == 1;
    if (walks) {
        character->RunByScript(static_cast<ScriptWalkOrigin>(actType), static_cast<float>(entry.Int("ActVal", 0)));
    }
    // Only the end of a walk with an entry to go on with moves the script on; otherwise it goes on at once.
    if (walks && m_nResumeID >= 0) return;
    if (m_nResumeID >= 0) return FireScriptID(std::exchange(m_nResumeID, -1));
    m_eState = State::Advance;
}

void NScript::Load(const std::string& name) {
    Clear();
    // A missing script is no fault: most stages and screens have none.
    if (!IsPlainFileName(name) || !engine::FileUtils::instance().exists(name)) return;
    std::optional<FileMem> file = FileMem::Open(name);
    if (!file) return;
    file->Skip(sizeof(std::int32_t));
    const auto declared = file->Get<std::int32_t>();
    const int count = file->BoundCount(declared, kEntryHeaderSize);
    // A file that promises more than it holds is not half played.
    if (count != declared) return;
    for (int i = 0; i < count; ++i) {
        const auto id = file->Get<std::int32_t>();
        const auto type = file->Get<std::int32_t>();
        const auto length = file->Get<std::int32_t>();
        if (length < 0 || length > file->Remaining()) break;
        AddScript(id, type, file->ReadText(length));
    }
    if (file->IsOverrun() || GetScriptCount() != count) Clear();
}

void NScript::Save(std::FILE* file) const {
    const auto put = [file](std::int32_t value) { std::fwrite(&value, sizeof value, 1, file); };
    put(0);
    put(GetScriptCount());
    for (const stScript& entry : m_vecScript) {
        put(entry.nID);
        put(entry.nType);
        put(static_cast<std::int32_t>(entry.strText.size()));
        std::fwrite(entry.strText.data(), 1, entry.strText.size(), file);
    }
}

void NScript::AddScript(int id, int type, std::string text) {
    m_vecScript.push_back({id, type, std::move(text)});
}

void NScript::DelScript(int index) {
    if (index >= 0 && index < GetScriptCount()) m_vecScript.erase(m_vecScript.begin() + index);
}

void NScript::Swap(int a, int b) {
    if (a < 0 || b < 0 || a >= GetScriptCount() || b >= GetScriptCount()) return;
    std::swap(m_vecScript[a], m_vecScript[b]);
}

bool NScript::GetIsID(int id) const {
    return std::ranges::find(m_vecScript, id, &stScript::nID) != m_vecScript.end();
}

const NScript::stScript* NScript::GetScript(int index) const {
    return index >= 0 && index < GetScriptCount() ? &m_vecScript[index] : nullptr;
}

void NScript::Clear() {
    m_vecScript.clear();
    m_nCurIdx = 0;
}
