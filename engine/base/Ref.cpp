#include "engine/base/Ref.h"

namespace engine {

void Ref::release() {
    if (--m_references > 0 || !m_ownedByCount || postponeDestruction()) return;
    // A destructor may hold its own object for a moment; that must not free it again.
    m_ownedByCount = false;
    delete this;
}

}  // namespace engine
