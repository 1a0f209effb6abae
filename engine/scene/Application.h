// What a program derives from to be launched by the engine and told about the background and the window's focus.
#pragma once

namespace engine {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Null when no application exists.
    static Application* current();

    // Launches, runs frames in real time until `Director::end`, and shuts the director down. False when the launch
    // fails.
    bool run();

    // For the view. Only a change is passed on.
    void setInBackground(bool inBackground);
    void setWindowFocused(bool focused);

    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    virtual void didChangeWindowFocus(bool focused) {}

private:
    bool m_inBackground = false;
    bool m_windowFocused = true;
};

}  // namespace engine
