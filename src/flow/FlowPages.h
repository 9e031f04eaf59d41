#pragma once

namespace zorbel {

class GameObject;

/// The flow's own scenes, built in code: the pre-race page, the small loading page, the race's pages (pause,
/// game over, the resurrection offer, the confirmation prompt, the error page), and plain stand-ins for the
/// menus and race pages other parts of the game have not registered (they replace them by registering the
/// same names).
class FlowPages {
public:
    FlowPages() = delete;

    /// Registers every scene of the flow, and the stand-ins for those that are not registered yet.
    static void Register();
    /// What the flow puts on the race's HUD canvas: the page controller (InGame, with the canvas group it
    /// fades at the finish) and the pause button in the top right corner.
    static void DressRaceHud(GameObject* hudCanvas);
};

} // namespace zorbel
