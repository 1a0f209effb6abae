// Anything on the battle field that flies, flashes or floats.
#pragma once

#include "battle/objects/NObject.h"
#include "ui/toolkit/animation/ActionRecords.h"

class NObject_Effect : public NObject {
public:
    // Plays the file's first motion and takes its size. A loop limit of 0 means none.
    void LoadNani(const std::string& fileName, int loops);
    void SetAttachOffset(engine::Vec2 offset);
    // The sprite that a weapon's glow copies while its own is hidden.
    void SetAlternateNode(engine::Node* node);

    eEFFECT_MOVE_TYPE GetMoveType() const { return m_eMoveType; }
    // The object that it follows, or null.
    NObject* getAttachObj() const { return m_AttachObj; }

private:
    eEFFECT_MOVE_TYPE m_eMoveType = eEFFECT_MOVE_TYPE::None;
    engine::Retained<NObject> m_AttachObj;
};
