#pragma once

#include "menus/settings/DisplayControl.h"

namespace zorbel {

class FrameLimiter;
class SdlWindow;

/// The settings page's reach into the game's window (menus' DisplayControl): fullscreen or a window of a
/// size, vertical sync and the frame cap, put in force at once. Without a window (headless, offscreen) a
/// request is kept for when one opens.
class WindowDisplay final : public DisplayControl {
public:
    /// Makes it the running engine's (the engine's context holds it).
    static WindowDisplay& Install();

    /// The window and its frame pacing while they exist (null, null when the window goes).
    void Attach(SdlWindow* window, FrameLimiter* limiter);
    void Apply(const Mode& mode) override;

    const Mode& mode() const { return m_mode; }
    bool hasMode() const { return m_hasMode; }

private:
    void ApplyToWindow();

    SdlWindow* m_window = nullptr;
    FrameLimiter* m_limiter = nullptr;
    Mode m_mode;
    bool m_hasMode = false;
};

} // namespace zorbel
