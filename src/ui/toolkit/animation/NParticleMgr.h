// Reads particle files: ".spar" is one emitter, ".sgpar" a group of them that draws in one batch.
#pragma once

#include <string>

#include "core/NSingleton.h"
#include "engine/render/Blend.h"
#include "ui/toolkit/animation/NParticle.h"

// Every loader gives null when its file, the sheet or a group's first emitter is missing.
class NParticleMgr : public NSingleton<NParticleMgr> {
public:
    // Outside the lobby the particles stay behind on the battle map as it scrolls. `forPopUp` exempts those that
    // are made while the hero card covers a battle.
    engine::Retained<NParticle> CreateParticle(const std::string& path, bool forPopUp = false) const;
    engine::Retained<NParticle> CreateGroupPartilce(const std::string& path) const { return LoadGroupParticle(path); }

    // `offset` receives the file's, if it has one.
    engine::Retained<engine::ParticleSystem> LoadParticle(const std::string& path,
                                                          engine::Vec2* offset = nullptr) const;
    engine::Retained<NParticle> LoadGroupParticle(const std::string& path) const;

    static engine::Blend GetConvertBlendFun(int sourceCode, int destinationCode);

private:
    // The node in whose space free particles stay put; null for the screen.
    static const engine::Node* GetReferenceNode(bool forPopUp);
};

extern NParticleMgr* const g_pNParticleMgr;
