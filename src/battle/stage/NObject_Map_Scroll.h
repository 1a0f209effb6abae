// An endless strip of the map: a piece that has left the screen is moved to the end that the camera is heading for.
#pragma once

#include <vector>

#include "battle/stage/NObject_Map.h"

class NObject_Map_Scroll : public NObject_Map {
public:
    void addParallaxChild(const engine::Retained<Node>& child, int z, engine::Vec2 ratio, engine::Vec2 offset) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void Update(float dt) override;

private:
    void MovePiece(Node& piece, float x);

    // In the order in which they were added.
    std::vector<Node*> m_vecPiece;
};
