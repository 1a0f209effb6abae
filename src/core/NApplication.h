// The game as the engine sees it: launched once, then told of every trip to the background.
#pragma once

#include "engine/scene/Application.h"

class NApplication : public engine::Application {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
