// The game as the engine sees it: launched once, then told of every trip to the background and of the window's focus.
#pragma once

#include "engine/scene/Application.h"

class NApplication : public engine::Application {
public:
    // Fits the design size to the view, and sets the frame rate.
    static void SetUpDisplay();

    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
    void didChangeWindowFocus(bool focused) override;
};
