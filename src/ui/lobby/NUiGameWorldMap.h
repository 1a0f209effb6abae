// The world map of cities.
#pragma once

#include "engine/scene/Node.h"

class NUiGameWorldMap : public engine::Node {
public:
    bool GetCityInfoVisible() const;
    void UpdateSpecailCityTime();
};
