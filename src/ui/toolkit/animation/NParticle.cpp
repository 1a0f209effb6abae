/*
 * Keeps a list of particle systems and passes each start, stop, scale or opacity change on to
 * them. If a batch node exists, systems are added under it and it answers whether all is finished;
 * otherwise they hang directly under the holder and are asked one by one.
 */
#include "ui/toolkit/animation/NParticle.h"

#include <algorithm>

#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleSystem.h"

using engine::ParticleSystem;

engine::Retained<NParticle> NParticle::createParticle(engine::Texture* texture) {
    auto holder = engine::Make<NParticle>();
    holder->Init(texture);
    return holder;
}

void NParticle::Init(engine::Texture* texture) {
    Clear();
    CreateBatchNode(texture);
}

void NParticle::Clear() {
    m_Systems.clear();
    m_ParticleBatchNode.reset();
}

engine::ParticleBatch* NParticle::CreateBatchNode(engine::Texture* texture) {
    if (!texture) return nullptr;
    // An existing batch node is returned even if the texture differs, so the first texture stays
    // in force.
    if (!m_ParticleBatchNode) {
        m_ParticleBatchNode = engine::Make<engine::ParticleBatch>(texture);
        addChild(m_ParticleBatchNode);
    }
    return m_ParticleBatchNode;
}

void NParticle::AddParticle(ParticleSystem* system) {
    if (!system) return;
    m_Systems.emplace_back(system);
    // The parent is chosen at this moment: a batch node made later does not take over systems
    // added before it.
    Node* parent = m_ParticleBatchNode;
    (parent ? parent : this)->addChild(system);
}

void NParticle::Play() {
    for (ParticleSystem* system : m_Systems) system->restart();
}

void NParticle::Stop() {
    for (ParticleSystem* system : m_Systems) system->stop();
}

bool NParticle::IsFinish() const {
    if (m_ParticleBatchNode) return m_ParticleBatchNode->isFinished();
    // With no systems at all this is true.
    return std::ranges::all_of(m_Systems, [](const auto& system) { return system->isFinished(); });
}

void NParticle::SetParticleScale(float scale) {
    for (ParticleSystem* system : m_Systems) system->scaleParticleSizes(scale);
}

void NParticle::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (ParticleSystem* system : m_Systems) system->setOpacityModifiesColor(opacity != 0);
}
