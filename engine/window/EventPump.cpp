/*
 * Drains SDL's event queue and passes on what the game cares about: the left mouse button, motion,
 * keys and text go to the director's input dispatcher, window changes to the current application,
 * and a quit to the director. A mouse position is converted twice, from window points to frame
 * pixels by the caller's scale, and from there to world coordinates by the director. Event types
 * without a case are dropped.
 */
#include "engine/window/EventPump.h"

#include <SDL.h>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

InputDispatcher& Input() {
    return Director::instance().getInput();
}

void TouchAt(TouchPhase phase, int x, int y, Vec2 scale) {
    Input().touch(phase, kMouseFinger, Director::instance().frameToWorld({x * scale.x, y * scale.y}));
}

// A touch screen reports about one move a frame, and a list takes its fling speed from the last. A mouse reports
// many tiny ones, so only the last of a run counts.
bool IsFollowedByMotion() {
    SDL_Event next;
    // Peeking leaves the event in the queue. An empty queue gives 0, so the last move of a run is
    // delivered. Just the next event is looked at: in move, move, release, the second move still
    // goes out before the release.
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION;
}

void OnKeyDown(SDL_Keycode key) {
    // SDL sends typed characters as SDL_TEXTINPUT, but these editing keys arrive as key events
    // alone. A held key repeats its SDL_KEYDOWN, so holding backspace goes on deleting.
    if (key == SDLK_BACKSPACE) Input().deleteBackward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input().pressReturn();
}

void SetInBackground(bool inBackground) {
    // Without a current application the change is dropped, not kept for later.
    if (Application* application = Application::current()) application->setInBackground(inBackground);
}

void SetWindowFocused(bool focused) {
    if (Application* application = Application::current()) application->setWindowFocused(focused);
}

void OnWindowEvent(const SDL_WindowEvent& event, Vec2 scale) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        SetWindowFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    } else if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        // The button's release will go to some other window.
        SDL_Point mouse;
        SDL_GetMouseState(&mouse.x, &mouse.y);
        // Sent whether or not the button is down, and before the application is told that it is in
        // the background.
        TouchAt(TouchPhase::Cancelled, mouse.x, mouse.y, scale);
        SetInBackground(true);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        SetInBackground(false);
    }
}

void OnEvent(const SDL_Event& event, Vec2 scale) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
                TouchAt(phase, event.button.x, event.button.y, scale);
            }
            break;
        case SDL_MOUSEMOTION:
            if (!IsFollowedByMotion()) TouchAt(TouchPhase::Moved, event.motion.x, event.motion.y, scale);
            break;
        case SDL_KEYDOWN: OnKeyDown(event.key.keysym.sym); break;
        case SDL_KEYUP:
            // Acts on the release because a held key repeats its press but not its release, so one
            // stroke counts once.
            if (event.key.keysym.sym == SDLK_ESCAPE) Input().releaseKey(KeyCode::Escape);
            break;
        case SDL_TEXTINPUT: Input().insertText(event.text.text); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window, scale); break;
        case SDL_QUIT: Director::instance().end(); break;
    }
}

}  // namespace

void PumpEvents(Vec2 framePixelsPerPoint) {
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event, framePixelsPerPoint);
}

}  // namespace engine
