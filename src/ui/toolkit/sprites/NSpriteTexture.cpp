/*
 * Reads a sheet file into a table of frames plus a texture, and hands out sprites that each show
 * one rectangle of it. A sheet is looked up in the texture cache first, then, for a background
 * request, among the stage's running loads, and only then parsed. The frame table is complete as
 * soon as LoadTefo returns true, but the picture may still be Loading. During that time ShowFrame
 * also files each sprite with its rectangle, and OnTextureLoadEnd later gives the filed sprites
 * the finished texture.
 */
#include "ui/toolkit/sprites/NSpriteTexture.h"

#include <algorithm>
#include <utility>

#include "battle/stage/NStage.h"
#include "core/FileMem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureCache.h"
#include "ui/toolkit/ResourceName.h"

using engine::Retained;
using engine::TextureCache;

namespace {

constexpr int kEffectPointBytes = 2 * sizeof(std::int32_t);

auto Reserves(const engine::Sprite* sprite) {
    return [sprite](const auto& reservation) { return reservation.sprite.get() == sprite; };
}

}  // namespace

Retained<NSpriteTexture> NSpriteTexture::createWithTefoFile(const std::string& path, bool backgroundLoad) {
    if (auto* cached = dynamic_cast<NSpriteTexture*>(TextureCache::instance().find(path))) return cached;
    // A sheet found here may still lack its picture, so only callers that asked for a background
    // load get it.
    if (backgroundLoad) {
        if (NSpriteTexture* loading = g_pNStage->GetBackLoadSprite(path)) return loading;
    }
    auto sheet = engine::Make<NSpriteTexture>();
    return sheet->LoadTefo(path, backgroundLoad) ? sheet : nullptr;
}

NSpriteTexture* NSpriteTexture::Of(const engine::Sprite* sprite) {
    return sprite ? dynamic_cast<NSpriteTexture*>(sprite->getTexture()) : nullptr;
}

NSpriteTexture* NSpriteTexture::Of(const engine::SpriteBatch* batch) {
    return batch ? dynamic_cast<NSpriteTexture*>(batch->getTexture()) : nullptr;
}

bool NSpriteTexture::LoadTefo(const std::string& path, bool backgroundLoad) {
    std::optional<FileMem> file = path.empty() ? std::nullopt : FileMem::Open(path);
    if (!file || file->Length() == 0) return false;

    m_strTefoName = path;
    m_strImageName = ReadResourceName<std::uint16_t>(*file);
    m_Frames.assign(file->Get<std::uint16_t>(), {});
    for (CSpriteData& frame : m_Frames) frame.Load(*file);

    // Only a background load of an embedded image sets this back to Loading. A picture in a file
    // of its own leaves it at Loaded, even when backgroundLoad is true.
    m_eLoadState = eLOAD_STATE::Loaded;
    // Bytes left after the frame table hold the optional effect points and then the image. With
    // none left, the picture comes from the file named in the header.
    if (file->Remaining() > 0) {
        if (file->Get<std::int32_t>() > 0) ReadEffectPoints(*file);
        LoadEmbeddedImage(*file, backgroundLoad);
    } else {
        TextureCache::instance().fillFromFile(*this, path, m_strImageName);
    }
    return true;
}

// Each frame has a flag, and only a set flag is followed by a count and its points. The frames
// must be walked in table order to stay in step with the file.
void NSpriteTexture::ReadEffectPoints(FileMem& file) {
    for (CSpriteData& frame : m_Frames) {
        if (!file.Get<bool>()) continue;
        const int count = file.BoundCount(file.Get<std::int32_t>(), kEffectPointBytes);
        for (int i = 0; i < count; ++i) {
            // Braces evaluate their items from left to right, so x is read before y. Function
            // arguments in parentheses would not promise that order.
            const engine::Vec2 point{file.Get<std::int32_t>(), file.Get<std::int32_t>()};
            frame.AddEffPos(point.x, point.y);
        }
    }
}

void NSpriteTexture::LoadEmbeddedImage(FileMem& file, bool backgroundLoad) {
    const int size = file.BoundCount(file.Get<std::int32_t>());
    if (backgroundLoad) {
        // Set before the stage is told of the load, so that this line cannot overwrite the Loaded
        // state of a load that ends at once.
        m_eLoadState = eLOAD_STATE::Loading;
        g_pNStage->LoadBackSprite(m_strTefoName, this, file.Tell(), size);
    } else {
        TextureCache::instance().fillFromBytes(*this, m_strTefoName, file.ReadBytes(size));
    }
}

void NSpriteTexture::OnTextureLoadEnd() {
    m_eLoadState = eLOAD_STATE::Loaded;
    // The list is emptied before any sprite is touched, and the copy taken here keeps the sprites
    // alive through the loop.
    for (const auto& [sprite, rect] : std::exchange(m_ReservedSprites, {})) {
        // The reservation holds one reference itself. A count of 1 therefore means that nobody
        // else has the sprite, and it is released with the list.
        const bool stillUsed = sprite->getReferenceCount() > 1;
        if (!stillUsed) continue;
        sprite->setLateTexture(true);
        sprite->setTexture(this);
        sprite->setTextureRect(rect);
    }
}

const CSpriteData* NSpriteTexture::GetSpriteData(int frame) const {
    return HasSprite(frame) ? &m_Frames[frame] : nullptr;
}

engine::Rect NSpriteTexture::GetSpriteRect(int frame) const {
    return HasSprite(frame) ? m_Frames[frame].GetRect() : engine::Rect();
}

engine::Vec2 NSpriteTexture::GetSpriteCenter(int frame) const {
    return HasSprite(frame) ? m_Frames[frame].GetAnchor() : engine::Vec2();
}

bool NSpriteTexture::GetIsAttackArea() const {
    return std::ranges::any_of(m_Frames, [](const CSpriteData& frame) { return !frame.GetAttGrid().occupied.empty(); });
}

// A frame outside the table still gives a sprite, with an empty rectangle, and not null.
Retained<engine::Sprite> NSpriteTexture::CreateSprite(int frame) {
    auto sprite = engine::Make<engine::Sprite>(this, engine::Rect());
    sprite->setAnchorPoint({0, 0});
    ShowFrame(*sprite, frame);
    return sprite;
}

void NSpriteTexture::ShowFrame(engine::Sprite& sprite, int frame) {
    const engine::Rect rect = GetSpriteRect(frame);
    sprite.setTextureRect(rect);
    if (m_eLoadState == eLOAD_STATE::Loading) AddReservedSprite(&sprite, rect);
}

engine::SpriteBatch* NSpriteTexture::GetBatchNode(engine::Node* parent, int tag, int z) {
    if (!parent) return nullptr;
    // A batch found by its tag keeps the texture it had, which need not be this sheet. A caller
    // that changes sheets has to set the texture itself.
    if (auto* existing = dynamic_cast<engine::SpriteBatch*>(parent->getChildByTag(tag))) return existing;
    const auto batch = engine::Make<engine::SpriteBatch>(this);
    parent->addChild(batch, z, tag);
    // The parent holds the batch by now, so the plain pointer outlives the local reference.
    return batch;
}

void NSpriteTexture::AddReservedSprite(engine::Sprite* sprite, const engine::Rect& rect) {
    if (!sprite) return;
    // A sprite has at most one reservation and the latest rectangle wins: frame 2 and then frame 5
    // during one load ends with frame 5.
    const auto reserved = std::ranges::find_if(m_ReservedSprites, Reserves(sprite));
    if (reserved != m_ReservedSprites.end()) {
        reserved->rect = rect;
    } else {
        m_ReservedSprites.push_back({sprite, rect});
    }
}

engine::Rect NSpriteTexture::GetReservedSprRect(const engine::Sprite* sprite) const {
    const auto reserved = std::ranges::find_if(m_ReservedSprites, Reserves(sprite));
    return reserved != m_ReservedSprites.end() ? reserved->rect : engine::Rect();
}

void NSpriteTexture::DelReservedSprite(const engine::Sprite* sprite) {
    std::erase_if(m_ReservedSprites, Reserves(sprite));
}
