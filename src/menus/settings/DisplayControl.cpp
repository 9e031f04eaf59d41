#include "menus/settings/DisplayControl.h"

#include "engine/Installed.h"
#include "menus/settings/DesktopSettings.h"

namespace zorbel {

// The game's choice wins over the desktop cap: with a cap of 144, count 2 gives 30, while count 0
// or any value not listed gives 144.
int DisplayControl::FrameCapFor(int vSyncCount, int desktopCap) {
    switch (vSyncCount) {
    case 1:
        return 60;
    case 2:
        return 30;
    default:
        return desktopCap;
    }
}

DisplayControl::Mode DisplayControl::ModeOf(const DesktopSettings& settings, int vSyncCount) {
    return {settings.fullscreen, settings.width, settings.height, settings.vsync,
            FrameCapFor(vSyncCount, settings.frameCap)};
}

void DisplayControl::Install(DisplayControl* display) {
    Installed<DisplayControl, RecordingDisplayControl>::Install(display);
}

DisplayControl& DisplayControl::Current() {
    return Installed<DisplayControl, RecordingDisplayControl>::Current();
}

RecordingDisplayControl& DisplayControl::StandIn() {
    return Installed<DisplayControl, RecordingDisplayControl>::standIn();
}

} // namespace zorbel
