/*
 * Holds the queue of files to read before a battle and tracks the sheets whose images load in the
 * background. Files are queued by name and read one per call, with the kind of file choosing the
 * loader. Animations are also kept in a map for later lookup. A sheet stays in a second map from
 * the request for its image until the texture cache reports back.
 */
#include "battle/stage/ModeTraits.h"
#include "battle/stage/NStage.h"
#include "battle/stage/ResourceKind.h"
#include "core/Containers.h"
#include "engine/io/Audio.h"
#include "engine/render/TextureCache.h"
#include "ui/toolkit/animation/NZtAniAction.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

void NStage::AddPreLoadFile(std::string_view fileName) {
    if (!fileName.empty()) AddUnique(m_vecPreLoadFile, std::string(fileName));
}

// False means the index lies outside the queue, so a caller can count up from 0 until then, even
// while the queue grows. A file of an unknown kind loads nothing but still gives true.
bool NStage::PreLoadFileIdx(int index) {
    const std::string* queued = AtOrNull(m_vecPreLoadFile, index);
    if (!queued) return false;
    // A copy, because the queue grows while the file is read.
    const std::string fileName = *queued;
    switch (GetResourceKind(fileName)) {
        // The temporary pointer lives until the end of this statement, so the animation is still
        // held while the map makes its own pointer to it.
        case ResourceKind::Animation: AddPreLoadNani(fileName, NVrAniAction::preLoadVrANi(fileName).get()); break;
        case ResourceKind::Action: NZtAniAction::preLoadAction(fileName); break;
        case ResourceKind::Sheet: NSpriteTexture::createWithTefoFile(fileName, false); break;
        case ResourceKind::Sound: engine::Audio::instance().preloadEffect(fileName); break;
        default: break;
    }
    return true;
}

bool NStage::AddPreLoadNani(const std::string& fileName, NVrAniAction* animation) {
    // An entry that exists is not replaced: the first animation under a name stays, and a second
    // one gives false.
    return m_mapPreLoadNani.try_emplace(fileName, animation).second;
}

NVrAniAction* NStage::GetPreLoadNaniInfo(std::string_view fileName) const {
    const auto found = m_mapPreLoadNani.find(fileName);
    return found != m_mapPreLoadNani.end() ? found->second.get() : nullptr;
}

bool NStage::GetNeedBackLoad() const {
    if (m_eSceneType == eSCENE_TYPE::Loading) return ModeHas(m_eGameMode, ModeTrait::BackgroundLoad);
    return m_eSceneType == eSCENE_TYPE::Battle && ModeHas(m_eGameMode, ModeTrait::RealTime);
}

void NStage::LoadBackSprite(const std::string& fileName, NSpriteTexture* sheet, int offset, int size) {
    // The offset and size are read from the sheet's file, and no image lies before its start.
    if (!sheet || offset < 0 || size < 0) return;
    // Entered before the request, so that the entry is there for OnBackLoadEnd to remove however
    // soon the callback comes.
    m_mapBackSprite[fileName] = sheet;
    const engine::TextureCache::FileRange image{static_cast<std::size_t>(offset), static_cast<std::size_t>(size)};
    engine::TextureCache::instance().fillAsync(*sheet, fileName, image,
                                               [this](engine::Texture* texture) { OnBackLoadEnd(texture); });
}

NSpriteTexture* NStage::GetBackLoadSprite(std::string_view fileName) const {
    const auto found = m_mapBackSprite.find(fileName);
    return found != m_mapBackSprite.end() ? found->second : nullptr;
}

void NStage::OnBackLoadEnd(engine::Texture* texture) {
    auto& sheet = static_cast<NSpriteTexture&>(*texture);
    // The name must equal the one the sheet was entered under, or the entry would stay. It goes
    // before the sheet is told, so a lookup from there no longer finds it.
    m_mapBackSprite.erase(sheet.GetTefoName());
    sheet.OnTextureLoadEnd();
}
