/*
 * Keeps the last requested display mode and puts it on the window once both are known, whichever
 * comes first: Apply stores the mode, Attach supplies the window, and both end in ApplyToWindow.
 */
#include "app/view/WindowDisplay.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/render/FrameLimiter.h"
#include "engine/sdl/SdlWindow.h"

namespace zorbel {

WindowDisplay& WindowDisplay::Install() {
    WindowDisplay& display = EngineContext::Current().Get<WindowDisplay>();
    DisplayControl::Install(&display);
    return display;
}

void WindowDisplay::Attach(SdlWindow* window, FrameLimiter* limiter) {
    m_window = window;
    m_limiter = limiter;
    if (m_hasMode) ApplyToWindow();
}

void WindowDisplay::Apply(const Mode& mode) {
    m_mode = mode;
    m_hasMode = true;
    ApplyToWindow();
}

void WindowDisplay::ApplyToWindow() {
    if (!m_window) return;
    // Fullscreen is left before the size is set and entered only after it, so the size goes to a
    // plain window when returning to one and is in place before fullscreen starts.
    if (!m_mode.fullscreen) m_window->SetFullscreen(false);
    if (m_window->size().width != m_mode.width || m_window->size().height != m_mode.height)
        m_window->SetSize(m_mode.width, m_mode.height);
    if (m_mode.fullscreen) m_window->SetFullscreen(true);
    m_window->SetVSync(m_mode.vsync);
    if (m_limiter) m_limiter->SetTargetFps(m_mode.frameCap);
    Log::Info(Log::Cat("Display: ", m_mode.fullscreen ? "fullscreen" : "windowed ", m_mode.width, "x",
                       m_mode.height, ", vsync ", m_mode.vsync, ", cap ", m_mode.frameCap));
}

} // namespace zorbel
