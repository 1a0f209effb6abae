/*
 * Turns particle files into particle systems and wraps them in NParticle holders. The files are
 * plain sequences of fields, so each read moves the position for the next one, and the order of
 * the reads is the file format itself. LoadParticle reads one emitter; CreateParticle gives it a
 * holder of its own, while LoadGroupParticle calls it for each entry of a group and gathers the
 * results under one batch node. Fields that came with later versions are read only if the file's
 * version has them.
 */
#include "ui/toolkit/animation/NParticleMgr.h"

#include <array>

#include "battle/stage/NMapMgr.h"
#include "battle/stage/NStage.h"
#include "core/Containers.h"
#include "core/SafeRate.h"
#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/toolkit/NUiGamePopUpMgr.h"
#include "ui/toolkit/animation/ReadRecords.h"
#include "ui/toolkit/sprites/NSpriteTexture.h"

using engine::BlendFactor;
using engine::ParticleSystem;
using engine::Retained;

NParticleMgr* const g_pNParticleMgr = NParticleMgr::GetInstance();

namespace {

// The version that brought each field.
enum Since { kPositionType = 3, kOffset = 4, kModeSwitches = 5 };

constexpr int kGravityMode = 0;
// A second code for "one", which only a source can have.
constexpr int kSourceOneCode = 9;

// By code.
constexpr std::array kBlendFactors = {
    BlendFactor::Zero,
    BlendFactor::One,
    BlendFactor::DestinationColor,
    BlendFactor::OneMinusDestinationColor,
    BlendFactor::SourceAlpha,
    BlendFactor::OneMinusSourceAlpha,
    BlendFactor::DestinationAlpha,
    BlendFactor::OneMinusDestinationAlpha,
    BlendFactor::SourceAlphaSaturate,
};

// The name is stored as a 16-bit length followed by that many characters.
std::string ReadFileName(FileMem& file) {
    return file.ReadText(file.Get<std::uint16_t>());
}

template <class Stored>
engine::Varied<float> ReadVaried(FileMem& file) {
    // Braces make the two reads run from left to right, base value first. As arguments in
    // parentheses they could run in either order and swap the values.
    return {static_cast<float>(file.Get<Stored>()), static_cast<float>(file.Get<Stored>())};
}

engine::Varied<engine::Color4F> ReadVariedColor(FileMem& file) {
    return {engine::Color4F(file.Get<engine::Color4>()), engine::Color4F(file.Get<engine::Color4>())};
}

engine::Vec2 ReadWholePoint(FileMem& file) {
    return {file.Get<std::int32_t>(), file.Get<std::int32_t>()};
}

engine::GravityMode ReadGravityMode(FileMem& file, int version) {
    engine::GravityMode mode;
    mode.speed = ReadVaried<std::int32_t>(file);
    mode.gravity = ReadWholePoint(file);
    mode.radialAcceleration = ReadVaried<std::int32_t>(file);
    mode.tangentialAcceleration = ReadVaried<std::int32_t>(file);
    if (version >= kModeSwitches) {
        mode.rotationFollowsDirection = file.Get<bool>();
        mode.noReverseAcceleration = file.Get<bool>();
    }
    return mode;
}

engine::RadiusMode ReadRadiusMode(FileMem& file, int version, int modeByte) {
    engine::RadiusMode mode;
    mode.startRadius = ReadVaried<std::int32_t>(file);
    mode.endRadius = ReadVaried<std::int32_t>(file);
    mode.rotationPerSecond = ReadVaried<std::int32_t>(file);
    // These four bytes are not used, but must be passed over, or the source position after them
    // would be read from the wrong place.
    if (version >= kModeSwitches) file.Skip(sizeof(std::int32_t));
    // Any mode byte other than 0 selects the radius mode, and the same byte then serves as its
    // rotation type.
    mode.rotationType = modeByte;
    return mode;
}

engine::ParticleConfig ReadConfig(FileMem& file, int version) {
    engine::ParticleConfig config;
    config.totalParticles = file.Get<std::int32_t>();
    config.life = ReadVaried<float>(file);
    // A life of 0 gives a rate of 0, not one without end.
    config.emissionRate = SafeRate(config.totalParticles, config.life.base);
    // The list follows the order in the file: five pairs of 16-bit numbers, so moving an entry
    // would put values into the wrong fields.
    for (auto* value : {&config.startWidth, &config.endWidth, &config.startHeight, &config.endHeight, &config.angle}) {
        *value = ReadVaried<std::int16_t>(file);
    }
    config.startSpin = ReadVaried<std::int32_t>(file);
    config.endSpin = ReadVaried<std::int32_t>(file);

    const int modeByte = file.Get<std::uint8_t>();
    config.duration = file.Get<float>();
    // Older files have no such byte, and the position type then keeps its default.
    if (version >= kPositionType) {
        config.positionType = static_cast<engine::ParticlePositionType>(file.Get<std::uint8_t>());
    }
    if (modeByte == kGravityMode) {
        config.mode = ReadGravityMode(file, version);
    } else {
        config.mode = ReadRadiusMode(file, version, modeByte);
    }
    config.sourcePosition = {ReadPoint(file), ReadPoint(file)};
    config.startColor = ReadVariedColor(file);
    config.endColor = ReadVariedColor(file);
    return config;
}

}  // namespace

engine::Blend NParticleMgr::GetConvertBlendFun(int sourceCode, int destinationCode) {
    // The table covers codes 0 to 8, and others fall back. Source 9 gives One through the special
    // code, while destination 9 is outside the table and becomes OneMinusSourceAlpha; source 12
    // becomes SourceAlpha.
    return {sourceCode == kSourceOneCode ? BlendFactor::One : AtOr(kBlendFactors, sourceCode, BlendFactor::SourceAlpha),
            AtOr(kBlendFactors, destinationCode, BlendFactor::OneMinusSourceAlpha)};
}

Retained<ParticleSystem> NParticleMgr::LoadParticle(const std::string& path, engine::Vec2* offset) const {
    std::optional<FileMem> file = FileMem::Open(path);
    if (!file) return nullptr;
    const int version = file->Get<std::uint16_t>();
    const auto sheet = NSpriteTexture::createWithTefoFile(ReadFileName(*file));
    if (!sheet) return nullptr;
    const int frame = file->Get<std::int32_t>();

    auto system = engine::Make<ParticleSystem>(ReadConfig(*file, version));
    system->setTexture(sheet, sheet->GetSpriteRect(frame));
    // Textures are premultiplied, so the pair (one, one minus source alpha) is already the right non-additive one.
    const int sourceCode = file->Get<std::int32_t>();
    // The source code has been read in a statement of its own, because the order in which
    // arguments are evaluated is not fixed and both reads move the file position.
    system->setBlend(GetConvertBlendFun(sourceCode, file->Get<std::int32_t>()));
    // For a file older than version 4 the caller's value is left untouched, so it should be set
    // beforehand. The offset is the last field read, so passing null upsets no later read.
    if (offset && version >= kOffset) *offset = ReadWholePoint(*file);
    return system;
}

Retained<NParticle> NParticleMgr::CreateParticle(const std::string& path, bool forPopUp) const {
    engine::Vec2 offset;
    const Retained<ParticleSystem> system = LoadParticle(path, &offset);
    if (!system) return nullptr;
    system->setReferenceNode(GetReferenceNode(forPopUp));

    Retained<NParticle> holder = NParticle::createParticle();
    holder->AddParticle(system);
    // The offset is also stored, so that it can still be asked for after the holder has been
    // moved.
    holder->SetOffset(offset);
    holder->setPosition(offset);
    return holder;
}

const engine::Node* NParticleMgr::GetReferenceNode(bool forPopUp) {
    const eSCENE_TYPE scene = g_pNStage->GetSceneType();
    // The flag alone is not enough: with forPopUp set in a battle but no CharInfo pop-up open, the
    // particles still refer to the map.
    const bool isOnHeroCard = forPopUp && scene == eSCENE_TYPE::Battle && g_pNPopUpMgr->GetPopUp(ePOPUP_TYPE::CharInfo);
    return scene == eSCENE_TYPE::Lobby || isOnHeroCard ? nullptr : g_pNMapMgr;
}

Retained<NParticle> NParticleMgr::LoadGroupParticle(const std::string& path) const {
    std::optional<FileMem> file = FileMem::Open(path);
    if (!file) return nullptr;
    file->Skip(sizeof(std::uint16_t));

    Retained<NParticle> holder;
    // A count of 0 leaves the holder null. The overrun check ends the loop early if the file is
    // shorter than its count promises.
    for (int left = file->Get<std::uint8_t>(); left > 0 && !file->IsOverrun(); --left) {
        const engine::Vec2 position = ReadPoint(*file);
        // Position and name are both read before an entry can be skipped, so the next entry starts
        // at the right place. No offset is asked for, as the group file gives the position.
        const Retained<ParticleSystem> system = LoadParticle(ReadFileName(*file));
        if (!holder) {
            if (!system) return nullptr;
            // The first emitter's texture becomes that of the batch, which is why the group cannot
            // be built without it.
            holder = NParticle::createParticle(system->getTexture());
        }
        const engine::ParticleBatch& batch = *holder->GetBatchNode();
        // One batch draws with one texture, so an emitter with another sheet is left out, as is
        // one that failed to load.
        if (!system || system->getTexture() != batch.getTexture()) continue;
        // From the second emitter on, the batch's blend replaces the one from the emitter's own
        // file.
        if (batch.getChildrenCount() > 0) system->setBlend(batch.getBlend());
        system->setPosition(position);
        holder->AddParticle(system);
    }
    return holder;
}
