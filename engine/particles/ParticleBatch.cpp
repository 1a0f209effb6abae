/*
 * Answers for its children as a group: the blend is taken over when a system is attached, the
 * finished state is worked out anew on each call.
 */
#include "engine/particles/ParticleBatch.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"

namespace engine {

bool ParticleBatch::isFinished() const {
    // Children that are not particle systems never hold this back, and an empty batch counts as
    // finished.
    return std::ranges::all_of(getChildren(), [](const Retained<Node>& child) {
        const auto* system = dynamic_cast<const ParticleSystem*>(child.get());
        return !system || system->isFinished();
    });
}

void ParticleBatch::attachChild(Node* child, int z, int tag) {
    const auto* system = dynamic_cast<const ParticleSystem*>(child);
    if (system && getChildrenCount() == 0) m_blend = system->getBlend();
    Node::attachChild(child, z, tag);
}

}  // namespace engine
