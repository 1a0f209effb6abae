// Shows the profile pictures of social-network friends. Each is downloaded once and kept in the photo folder; until
// it is ready its pane shows a placeholder.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/NSingleton.h"
#include "engine/base/Ref.h"

class NUiPane;
namespace engine {
class Sprite;
}  // namespace engine

class NPhotoMgr : public NSingleton<NPhotoMgr> {
public:
    struct stPhotoInfo {
        // Never negative.
        std::int64_t nUID = 0;
        bool bWaiting = false;
    };

    // Where the picture of a URL is kept. Empty for a URL that does not end in a file's name.
    static std::string GetPhotoFile(const std::string& url);

    // Whatever the pane was waiting for until now no longer reaches it.
    void SetPhotoImg(NUiPane* pane, std::int64_t uid, const std::string& url);
    // Only fetches the picture.
    void SetPhotoImg(engine::Sprite* sprite, std::int64_t uid, const std::string& url);

    // A pane or sprite waits for one user at a time, and no longer than it lives.
    void AddPhotoInfo(NUiPane* pane, std::int64_t uid);
    void AddPhotoInfo(engine::Sprite* sprite, std::int64_t uid);
    const stPhotoInfo* GetPhotoInfo(NUiPane* pane) const;
    const stPhotoInfo* GetPhotoInfo(engine::Sprite* sprite) const;

    // Shows the saved file in every pane that waits for the user.
    void OnPhotoDownComplete(std::int64_t uid, const std::string& file);

    void Clear();
    // Saved pictures are kept for good.
    void CheckDeletePhotoFile(int days) {}

private:
    // Lists recycle and free their rows at any time, so every note about a node says whether that node still lives.
    template <class T>
    struct Note {
        T value;
        engine::Lifetime lifetime;
    };

    void LoadInto(NUiPane* pane, const std::string& file);

    std::map<NUiPane*, Note<stPhotoInfo>> m_WaitingPanes;
    std::map<engine::Sprite*, Note<stPhotoInfo>> m_WaitingSprites;
    // The file that is being decoded for a pane.
    std::map<NUiPane*, Note<std::string>> m_LoadingPanes;
};

extern NPhotoMgr* const g_pNPhotoMgr;
