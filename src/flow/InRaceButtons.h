#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/FButton.h"

namespace zorbel {

class Text;

// The buttons of the race's pages. Each is an FButton whose Press does one move of the level flow; a page
// lays them out and names each object after its class.

/// Pauses the race.
class PauseButton : public FButton {
public:
    void Press() override;
};

/// Closes the pause page and gives the race back.
class ReturnToGameButton : public FButton {
public:
    void Press() override;
};

/// Offers the rewarded video that resurrects the rider; nothing happens while no video is ready.
class ResurrectButton : public FButton {
public:
    void Press() override;
};

/// Declines the resurrection: the race ends on the health game-over page.
class CancelResurrectButton : public FButton {
public:
    void Press() override;
};

/// Restarts the level through its pre-race page.
class RestartLevelButton : public FButton {
public:
    void Press() override;
};

class GoToLevelSelectorButton : public FButton {
public:
    void Press() override;
};

class GoToHomeButton : public FButton {
public:
    void Press() override;
};

/// Goes on to the next level.
class GoToNextLevelButton : public FButton {
public:
    void Press() override;
};

/// The leaving buttons of a running race: each asks first, in the confirmation prompt.
class ConfirmedLeaveButton : public FButton {
public:
    void Press() override;

protected:
    virtual void Leave() = 0;

private:
};

class RestartLevelInGameButton : public ConfirmedLeaveButton {
protected:
    void Leave() override;
};

class GoToLevelSelectorInGameButton : public ConfirmedLeaveButton {
protected:
    void Leave() override;
};

class GoToGarageInGameButton : public ConfirmedLeaveButton {
protected:
    void Leave() override;
};

/// Switches the music on or off, saved in the record; its label says which.
class MuteInGameButton : public FButton {
public:
    Ref<Text> label;

    void Start() override;
    void Press() override;

private:
    void Show();
};

/// The confirmation prompt's two answers.
class QuitContinueButton : public FButton {
public:
    void Press() override;
};

class QuitExitButton : public FButton {
public:
    void Press() override;
};

/// The error page's continue.
class ErrorContinueButton : public FButton {
public:
    void Press() override;
};

} // namespace zorbel
