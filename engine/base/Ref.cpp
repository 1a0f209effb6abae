#include "engine/base/Ref.h"

namespace engine {

Ref::~Ref() {
    if (m_destroyed) *m_destroyed = true;
}

void Ref::release() {
    if (--m_references > 0 || !m_ownedByCount || postponeDestruction()) return;
    // A destructor may hold its own object for a moment; that must not free it again.
    m_ownedByCount = false;
    delete this;
}

Lifetime::Lifetime(const Ref* object) {
    if (!object) return;
    if (!object->m_destroyed) object->m_destroyed = std::make_shared<bool>(false);
    m_destroyed = object->m_destroyed;
}

}  // namespace engine
