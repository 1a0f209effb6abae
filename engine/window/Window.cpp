#include "engine/window/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/window/EventPump.h"

namespace engine {
namespace {

constexpr std::pair<SDL_GLattr, int> kSurfaceAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself, SDL falls back on a driver that shows nothing, and the game would seem to hang.
void ChooseDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("no display (set SDL_VIDEODRIVER=offscreen to run without one)");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
}

struct VideoSubsystem {
    VideoSubsystem() {
        ChooseDriver();
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    }
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

}  // namespace

struct Window::Native {
    Native(const std::string& title, Size size) {
        for (const auto& [attribute, value] : kSurfaceAttributes) SDL_GL_SetAttribute(attribute, value);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.width), static_cast<int>(size.height), SDL_WINDOW_OPENGL));
        if (!window) Fail("cannot open a window");
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("cannot start OpenGL ES 2");
        shown = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
        // The application paces the frames.
        SDL_GL_SetSwapInterval(0);
        SDL_StopTextInput();
    }

    Size measure(void (*query)(SDL_Window*, int*, int*)) const {
        int width = 0;
        int height = 0;
        query(window.get(), &width, &height);
        return {width, height};
    }

    VideoSubsystem video;
    // A display makes the swap wait while it still shows frames, which keeps the driver from queuing more of them.
    // Without one nothing waits, and a software driver would hold on to the memory of every frame it has queued; so
    // each frame waits until the one before has been drawn.
    bool shown = true;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const std::string& title, Size size)
    : View(size), m_native(std::make_unique<Native>(title, size)), m_renderer(std::make_unique<Renderer>()) {}

Window::~Window() = default;

void Window::pollEvents() {
    const Size points = m_native->measure(SDL_GetWindowSize);
    PumpEvents({getFrameSize().width / points.width, getFrameSize().height / points.height});
}

Renderer* Window::beginFrame(Size visibleSize) {
    if (!m_native->shown) m_renderer->finish();
    m_visibleSize = visibleSize;
    m_renderer->beginFrame(m_native->measure(SDL_GL_GetDrawableSize), visibleSize);
    return m_renderer.get();
}

void Window::endFrame(float fade) {
    if (fade > 0) m_renderer->fillRect({{}, m_visibleSize}, {}, {0, 0, 0, fade});
    m_renderer->endFrame();
    if (const Capture capture = std::exchange(m_capture, nullptr)) capture(m_renderer->readPixels());
    SDL_GL_SwapWindow(m_native->window.get());
}

void Window::showKeyboard(const KeyboardRequest& request) {
    SDL_StartTextInput();
}

void Window::hideKeyboard() {
    SDL_StopTextInput();
}

}  // namespace engine
