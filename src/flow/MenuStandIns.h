#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/FButton.h"

namespace zorbel {

/// Plain menus that stand in for the home page, the level map and the garage until those pages register
/// themselves: every button leads somewhere, so the loop of a race can be lived from end to end.
class MenuStandIns {
public:
    MenuStandIns() = delete;
    /// Registers "Home", "LevelMenu" and "Garage" where nothing else has.
    static void RegisterIfMissing();
};

/// Starts one level of the stand-in level list: it becomes the selected level and loads.
class PlaceholderLevelButton : public FButton {
public:
    std::string levelName;
    void Press() override;
};

/// Goes to the stand-in level list.
class LevelMenuButton : public FButton {
public:
    void Press() override;
};

/// Goes to the stand-in garage.
class GarageButton : public FButton {
public:
    void Press() override;
};

/// Races the selected level, unless a gold-blocked or locked level is selected.
class PlaceholderGaragePlayButton : public FButton {
public:
    void Press() override;
};

/// Asks before quitting the game.
class QuitGameButton : public FButton {
public:
    void Press() override;

private:
    Routine WireThePrompt();
};

} // namespace zorbel
