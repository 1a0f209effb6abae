// The raid's Doctor.
#pragma once

#include "battle/bosses/NObject_Character_Boss.h"

class NObject_Char_Boss_Doctor : public NObject_Character_Boss {
public:
    static constexpr int kNoGuideTarget = -1;

    // The player whom the guided missile is after, and the node tag of the skull over that player.
    int GetGuideUID() const { return m_nGuideUID; }
    int GetGuideMarkTag() const { return m_nGuideMarkTag; }
    void ResetGuideTarget() {
        m_nGuideUID = kNoGuideTarget;
        m_nGuideMarkTag = 0;
    }

private:
    int m_nGuideUID = kNoGuideTarget;
    int m_nGuideMarkTag = engine::kNoTag;
};
