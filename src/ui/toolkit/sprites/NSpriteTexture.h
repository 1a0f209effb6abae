// A sprite sheet (".nspr"): a texture together with the table of the frames that are cut from it.
//
// The table is read at once. An embedded image may be decoded in the background; sprites that need it meanwhile are
// reserved on the sheet and completed when it arrives.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "ui/toolkit/sprites/CSpriteData.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
}  // namespace engine

class NSpriteTexture : public engine::Texture {
public:
    enum class eLOAD_STATE { NotLoaded, Loading, Loaded };

    // The shared sheet of that file, loaded if need be. Null when the file cannot be read.
    static engine::Retained<NSpriteTexture> createWithTefoFile(const std::string& path, bool backgroundLoad = false);
    // The sheet behind a sprite or batch. Null for none, and for a plain picture such as a photo.
    static NSpriteTexture* Of(const engine::Sprite* sprite);
    static NSpriteTexture* Of(const engine::SpriteBatch* batch);

    bool LoadTefo(const std::string& path, bool backgroundLoad);
    void OnTextureLoadEnd();

    const std::string& GetTefoName() const { return m_strTefoName; }
    const std::string& GetImageName() const { return m_strImageName; }
    eLOAD_STATE GetLoadState() const { return m_eLoadState; }
    bool IsLoaded() const { return m_eLoadState == eLOAD_STATE::Loaded; }

    int GetSpriteCount() const { return static_cast<int>(m_Frames.size()); }
    bool HasSprite(int frame) const { return frame >= 0 && frame < GetSpriteCount(); }
    // Null, empty and (0, 0) for a frame outside the table.
    const CSpriteData* GetSpriteData(int frame) const;
    engine::Rect GetSpriteRect(int frame) const;
    engine::Vec2 GetSpriteCenter(int frame) const;
    bool GetIsAttackArea() const;

    // A new sprite of the frame, anchored at its bottom-left corner.
    engine::Retained<engine::Sprite> CreateSprite(int frame);
    // Gives the sprite the frame's rectangle, now and again when a background load ends.
    void ShowFrame(engine::Sprite& sprite, int frame);
    // The parent's batch with that tag, which is added when it has none. Null without a parent.
    engine::SpriteBatch* GetBatchNode(engine::Node* parent, int tag, int z);

    void AddReservedSprite(engine::Sprite* sprite, const engine::Rect& rect);
    engine::Rect GetReservedSprRect(const engine::Sprite* sprite) const;
    void DelReservedSprite(const engine::Sprite* sprite);

private:
    struct stReserveSprite {
        engine::Retained<engine::Sprite> sprite;
        engine::Rect rect;
    };

    void ReadEffectPoints(FileMem& file);
    void LoadEmbeddedImage(FileMem& file, bool backgroundLoad);

    std::string m_strTefoName;
    std::string m_strImageName;
    std::vector<CSpriteData> m_Frames;
    eLOAD_STATE m_eLoadState = eLOAD_STATE::NotLoaded;
    std::vector<stReserveSprite> m_ReservedSprites;
};
