#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/gl/GlContext.h"

struct SDL_Window;
union SDL_Event;

namespace zorbel {
class InputState;
class SdlInput;
} // namespace zorbel

namespace zorbel {

/// The game's window with its OpenGL 3.3 core context (OpenGL ES 3.0 when core is refused). With
/// SDL_VIDEODRIVER=offscreen it is a context with no display at all, which is how tests and screenshots draw.
/// Windowed play:
///
///     auto window = SdlWindow::Create({});                 // null (logged): run headless instead
///     auto gl = GlRenderBackend::Create(window);           // keeps the window alive while it draws
///     engine.GetSystem<RenderSystem>().SetBackend(gl);
///     window->SetVSync(1);
///     FrameLimiter limiter(60);
///     for (float dt = 1 / 60.0f; !window->ShouldClose(); dt = float(limiter.Wait())) {
///         window->PollEvents([&](const SDL_Event& e) { input.Handle(e); });
///         engine.Frame(dt);
///         window->Present();
///     }
class SdlWindow : public GlContext {
public:
    /// How to open the window.
    struct Options {
        std::string title = "Zorbel";
        int width = 1280;
        int height = 720;
        bool resizable = true;
        bool fullscreen = false;
        /// Never shown (offscreen drawing); with no video driver chosen, SDL's offscreen driver is used.
        bool hidden = false;
        /// Ask for OpenGL ES 3.0 first (as on phones); desktop GL is the fallback then.
        bool preferEs = false;
    };
    /// A size in pixels.
    struct Size {
        int width = 0;
        int height = 0;
    };

    /// Opens a window and its context; null with a logged error when there is no display and no offscreen
    /// driver, or no usable GL, so the caller can fall back to running headless.
    static std::shared_ptr<SdlWindow> Create(const Options& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool MakeCurrent() override;
    void DrawableSize(int& width, int& height) const override;

    /// Switches between a desktop-sized borderless fullscreen and the window (the app binds F11 to it).
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return m_fullscreen; }
    /// Resizes the window (in screen coordinates), centred on its display; a fullscreen window takes the
    /// size when it is windowed again.
    void SetSize(int width, int height);
    /// 0 off, 1 on, 2 adaptive (falls back to on). A driver that cannot do it is logged, not fatal; false
    /// then.
    bool SetVSync(int mode);
    /// Shows the frame just drawn.
    void Present();
    /// Handles every pending event: closing, resizing and focus here, then the attached input, then
    /// `handler`.
    void PollEvents(const std::function<void(const SDL_Event&)>& handler = {});
    /// Feeds keyboard, mouse, touch, gamepads and sensors into `state` from now on (opens the controller and
    /// sensor subsystems); callers need no SDL headers for it.
    void AttachInput(InputState& state);
    /// Called with false when the window loses the keyboard focus (or is minimised), true when it gets it
    /// back.
    std::function<void(bool focused)> onFocusChanged;
    /// The window's size in pixels (the screen size the game sees).
    Size size() const { return m_size; }
    /// The user asked to close the window (or RequestClose was called).
    bool ShouldClose() const { return m_shouldClose; }
    void RequestClose() { m_shouldClose = true; }
    /// True on an OpenGL ES context.
    bool isEs() const { return m_es; }

private:
    SdlWindow() = default;
    void UpdateSize();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<SdlInput> m_input;
    Size m_size;
    bool m_fullscreen = false;
    bool m_shouldClose = false;
    bool m_es = false;
    bool m_hidden = false;
};

} // namespace zorbel
