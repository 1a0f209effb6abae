/*
 * Fills panes with user pictures in two stages, each with its own map of notes. A pane whose file
 * is not saved yet waits under its user's ID until OnPhotoDownComplete; LoadInto then decodes the
 * file and hands over the texture. A saved file skips the first stage. Nodes may die in between,
 * so a note's lifetime is checked before its node is used.
 */
#include "platform/NPhotoMgr.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "core/NHelper.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "net/web/NHttpConnector.h"
#include "ui/toolkit/LobbySheet.h"
#include "ui/toolkit/widgets/NUiPane.h"

NPhotoMgr* const g_pNPhotoMgr = NPhotoMgr::GetInstance();

namespace {

constexpr int kPlaceholderFrame = 259;

// The smallest 64-bit value has no positive counterpart, so it is first raised by one; -5 gives 5.
std::int64_t WithoutSign(std::int64_t uid) {
    return std::abs(std::max(uid, -std::numeric_limits<std::int64_t>::max()));
}

// The error code keeps the check from throwing; a failed check counts as not saved.
bool IsSaved(const std::string& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

template <class Notes, class Value>
void SetNote(Notes& notes, typename Notes::key_type node, Value value) {
    // Notes of dead nodes go at each write, so the maps do not keep growing. A null node only
    // triggers this clearing.
    std::erase_if(notes, [](const auto& note) { return note.second.lifetime.isOver(); });
    if (node) notes.insert_or_assign(node, typename Notes::mapped_type{std::move(value), engine::Lifetime(node)});
}

template <class Notes>
const auto* FindNote(const Notes& notes, typename Notes::key_type node) {
    // The pointer serves only as a key here; the node itself is not touched.
    const auto note = notes.find(node);
    return note == notes.end() || note->second.lifetime.isOver() ? nullptr : &note->second.value;
}

}  // namespace

std::string NPhotoMgr::GetPhotoFile(const std::string& url) {
    const std::string name = NHelper::GetFileNameFromKakaoUrl(url);
    // The names "." and ".." would point at a folder instead of a picture.
    if (name.empty() || name == "." || name == "..") return {};
    return NHelper::GetPhotoFilePath() + "/" + name;
}

void NPhotoMgr::SetPhotoImg(NUiPane* pane, std::int64_t uid, const std::string& url) {
    if (!pane) return;
    // A pane shows one user at a time: whatever it waited for before must not land on it later.
    m_WaitingPanes.erase(pane);
    m_LoadingPanes.erase(pane);
    pane->SetTefoFile(kLobbySheet);
    pane->SetSprIdx(kPlaceholderFrame);

    const std::string file = GetPhotoFile(url);
    if (file.empty()) return;
    if (IsSaved(file)) {
        LoadInto(pane, file);
    } else {
        g_Http->RequsetPhoto(url, WithoutSign(uid));
        AddPhotoInfo(pane, uid);
    }
}

void NPhotoMgr::SetPhotoImg(engine::Sprite* sprite, std::int64_t uid, const std::string& url) {
    const std::string file = GetPhotoFile(url);
    if (!sprite || file.empty() || IsSaved(file)) return;
    g_Http->RequsetPhoto(url, WithoutSign(uid));
    AddPhotoInfo(sprite, uid);
}

void NPhotoMgr::AddPhotoInfo(NUiPane* pane, std::int64_t uid) {
    SetNote(m_WaitingPanes, pane, stPhotoInfo{WithoutSign(uid), true});
}

void NPhotoMgr::AddPhotoInfo(engine::Sprite* sprite, std::int64_t uid) {
    SetNote(m_WaitingSprites, sprite, stPhotoInfo{WithoutSign(uid), true});
}

const NPhotoMgr::stPhotoInfo* NPhotoMgr::GetPhotoInfo(NUiPane* pane) const {
    return FindNote(m_WaitingPanes, pane);
}

const NPhotoMgr::stPhotoInfo* NPhotoMgr::GetPhotoInfo(engine::Sprite* sprite) const {
    return FindNote(m_WaitingSprites, sprite);
}

void NPhotoMgr::OnPhotoDownComplete(std::int64_t uid, const std::string& file) {
    if (file.empty()) return;
    for (const auto& [pane, note] : m_WaitingPanes) {
        // LoadInto writes only to m_LoadingPanes, so its own note does not disturb this loop over
        // m_WaitingPanes.
        if (!note.lifetime.isOver() && note.value.nUID == WithoutSign(uid)) LoadInto(pane, file);
    }
}

void NPhotoMgr::LoadInto(NUiPane* pane, const std::string& file) {
    SetNote(m_LoadingPanes, pane, file);
    engine::TextureCache::instance().loadAsync(file, [this, pane, file](engine::Texture* texture) {
        // If the pane was given file B while A was decoding, A's result finds B noted here and is
        // dropped.
        const std::string* wanted = FindNote(m_LoadingPanes, pane);
        if (!wanted || *wanted != file) return;
        // After this, wanted points to nothing valid.
        m_LoadingPanes.erase(pane);
        pane->OnPhotoLoadEnd(texture);
    });
}

// Decodes already under way keep their notes and still reach their panes.
void NPhotoMgr::Clear() {
    m_WaitingPanes.clear();
    m_WaitingSprites.clear();
}
