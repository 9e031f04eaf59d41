#pragma once

#include <vector>

namespace zorbel {

class RecordingDisplayControl;
struct DesktopSettings;

/// What the settings page asks of the window, which the app owns: fullscreen or windowed at a size,
/// vertical sync, and a cap on the frames a second. The app installs its window's; until it does (headless
/// runs, tests) the engine's stand-in notes each request.
class DisplayControl {
public:
    struct Mode {
        bool fullscreen = false;
        int width = 1280;
        int height = 720;
        /// 0 off, 1 on, 2 adaptive.
        int vsync = 1;
        /// Frames a second at most; 0 for no cap.
        int frameCap = 60;
        friend bool operator==(const Mode&, const Mode&) = default;
    };

    virtual ~DisplayControl() = default;
    /// Puts the mode in force at once.
    virtual void Apply(const Mode& mode) = 0;

    /// The frame cap of the game's frame-rate choice (the stored vertical-sync count): 1 is 60 a second,
    /// 2 is 30, 0 ("free") is the desktop's own cap (60 unless the player set another).
    static int FrameCapFor(int vSyncCount, int desktopCap);
    static Mode ModeOf(const DesktopSettings& settings, int vSyncCount);

    static void Install(DisplayControl* display);
    static DisplayControl& Current();
    static RecordingDisplayControl& StandIn();
};

/// The stand-in: every mode asked for, in order.
class RecordingDisplayControl final : public DisplayControl {
public:
    void Apply(const Mode& mode) override { applied.push_back(mode); }
    std::vector<Mode> applied;
};

} // namespace zorbel
