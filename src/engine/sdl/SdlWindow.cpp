/*
 * Opens an SDL window with an OpenGL context and does the work around each frame. Create starts
 * the video subsystem, tries two kinds of context and returns null if neither can be had.
 * PollEvents then drains SDL's queue, acts on closing, resizing and focus, and passes each event
 * to the attached SdlInput and the caller's handler; Present swaps the buffers. Size and
 * fullscreen state are copied to Screen unless the window is hidden.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/render/Screen.h"

namespace zorbel {

namespace {

// These attributes are global to SDL and are used when the window and context are created, so this
// has to run before SDL_CreateWindow. The reset clears what an earlier attempt left.
void RequestContext(bool es) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

} // namespace

std::shared_ptr<SdlWindow> SdlWindow::Create(const Options& options) {
    if (options.width < 1 || options.height < 1) {
        Log::Error(Log::Cat("Window size ", options.width, "x", options.height, " is not a size"));
        return nullptr;
    }
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // The offscreen driver is picked only for a hidden window, while video isn't running yet and
    // the environment names no driver; an empty variable counts as none.
    const bool pickOffscreen = options.hidden && !SDL_WasInit(SDL_INIT_VIDEO) && (!chosen || !*chosen);
    if (pickOffscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    const int initialised = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (pickOffscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER); // a later real window picks its own driver
    if (initialised != 0) {
        Log::Error(Log::Cat("No display for a window (", SDL_GetError(),
                            "); set SDL_VIDEODRIVER=offscreen to draw without one, or run headless"));
        return nullptr;
    }
    // With no display SDL may settle on a driver that draws nowhere; a window the player can't see is no
    // window, unless someone asked for that driver on purpose.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (!options.hidden && invisible && (!chosen || !*chosen)) {
        Log::Error(Log::Cat("No display for a window (only SDL's ", driver, " video driver is available)"));
        // No SdlWindow exists yet whose destructor would give the subsystem back, so it is done by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }

    // From here the object answers for the video subsystem, and dropping the pointer quits it. The
    // constructor is private, so std::make_shared can't be used.
    std::shared_ptr<SdlWindow> window(new SdlWindow());
    window->m_hidden = options.hidden;
    Uint32 flags = SDL_WINDOW_OPENGL | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // With preferEs false this tries core 3.3, then ES 3.0; with true the other way round. The
    // window is made anew each time because the attributes also shape its pixel format.
    for (bool es : {options.preferEs, !options.preferEs}) {
        RequestContext(es);
        window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (!window->m_window) {
            Log::Warning(Log::Cat("Window not created (", SDL_GetError(), ")"));
            continue;
        }
        window->m_context = SDL_GL_CreateContext(window->m_window);
        if (window->m_context) {
            window->m_es = es;
            break;
        }
        Log::Warning(
            Log::Cat(es ? "OpenGL ES 3.0" : "OpenGL 3.3 core", " context refused (", SDL_GetError(), ")"));
        SDL_DestroyWindow(window->m_window);
        // Cleared so that the destructor can't destroy the same window again.
        window->m_window = nullptr;
    }
    if (!window->m_context) {
        Log::Error("No OpenGL 3.3 or OpenGL ES 3.0 context could be made");
        return nullptr; // the destructor gives the video subsystem back
    }
    window->m_fullscreen = options.fullscreen;
    // Asks for the real size, since a fullscreen window gets the desktop's instead of the one in
    // the options. m_hidden must be set by now, as UpdateSize reads it.
    window->UpdateSize();
    if (!options.hidden) Screen::SetFullScreen(window->m_fullscreen);
    return window;
}

// Also runs after a failed Create, when the window and context may be null. The context goes
// before the window it was made for.
SdlWindow::~SdlWindow() {
    m_input.reset(); // closes its pads and sensors before SDL goes
    if (m_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::MakeCurrent() {
    return m_window && m_context && SDL_GL_MakeCurrent(m_window, static_cast<SDL_GLContext>(m_context)) == 0;
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
}

void SdlWindow::UpdateSize() {
    DrawableSize(m_size.width, m_size.height);
    // An offscreen window is a drawing surface, not the game's screen.
    if (!m_hidden) Screen::SetResolution(m_size.width, m_size.height);
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (!m_window || fullscreen == m_fullscreen) return;
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(Log::Cat("Fullscreen ", fullscreen ? "on" : "off", " refused (", SDL_GetError(), ")"));
        return;
    }
    // Changed only once SDL has agreed, so a refusal leaves the flag matching the window.
    m_fullscreen = fullscreen;
    if (!m_hidden) Screen::SetFullScreen(fullscreen);
    UpdateSize();
}

void SdlWindow::SetSize(int width, int height) {
    if (!m_window || width <= 0 || height <= 0) return;
    // A fullscreen window keeps the desktop's size; the new size is the one it comes back to.
    SDL_SetWindowSize(m_window, width, height);
    if (!m_fullscreen) SDL_SetWindowPosition(m_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    UpdateSize();
}

bool SdlWindow::SetVSync(int mode) {
    // The swap interval belongs to the current context, so this one must be current first.
    if (!MakeCurrent()) return false;
    if (mode == 2) {
        if (SDL_GL_SetSwapInterval(-1) == 0) return true;
        Log::Info(Log::Cat("Adaptive vsync not supported (", SDL_GetError(), "); using vsync"));
        mode = 1;
    }
    // A refused adaptive mode arrives here as 1 and passes; a mode such as 5 is logged and becomes
    // 1.
    if (mode != 0 && mode != 1) {
        Log::Warning(Log::Cat("Vsync mode ", mode, " unknown; using vsync"));
        mode = 1;
    }
    if (SDL_GL_SetSwapInterval(mode) != 0) {
        Log::Warning(Log::Cat("Vsync ", mode ? "on" : "off", " not supported (", SDL_GetError(), ")"));
        return false;
    }
    return true;
}

void SdlWindow::Present() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

void SdlWindow::AttachInput(InputState& state) {
    m_input = std::make_unique<SdlInput>(state);
    // The result is ignored on purpose of use: keyboard, mouse and fingers still work when
    // controllers and sensors can't start. An input attached earlier has already been closed by
    // the assignment above.
    m_input->Open();
    // Without this, positions would use SdlInput's default size until the first resize event.
    m_input->SetWindowSize(m_size.width, m_size.height);
}

void SdlWindow::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    // SDL numbers windows from 1, so 0 matches none.
    const Uint32 id = m_window ? SDL_GetWindowID(m_window) : 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            m_shouldClose = true;
        } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == id) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE:
                m_shouldClose = true;
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                UpdateSize();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                // Minimising can bring both events, so the callback may hear false twice in a row.
                if (onFocusChanged) onFocusChanged(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (onFocusChanged) onFocusChanged(true);
                break;
            default:
                break;
            }
        }
        // Comes after the window's own handling, so the input and the handler see the updated
        // size. Both get every event, quit included.
        if (m_input) m_input->Handle(event);
        if (handler) handler(event);
    }
}

} // namespace zorbel
