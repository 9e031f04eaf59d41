#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DeathCause.h"
#include "core/Level.h"

namespace zorbel {

class FixedLevelFlow;

/// What the game's lower layers ask of the level flow, which sits above them: the level being played and
/// the next one, and the scene moves the pages make (the countdowns, pause, the pages of a race's end, the
/// ways back to the menus). The level flow (LevelManager) installs itself; until one is installed the
/// engine's stand-in serves a level set by hand and notes every move asked of it.
class LevelFlow {
public:
    virtual ~LevelFlow() = default;

    virtual const Level& CurrentLevel() const = 0;
    /// The level after the current one; the last level is its own next.
    virtual const Level& NextLevel() const = 0;
    virtual int CurrentLevelIndex() const = 0;

    /// Lays the "Count Down 10" page over the race.
    virtual void LoadCountDownTime() = 0;
    /// Takes the start countdown ("Count Down") off at the end of the frame.
    virtual void UnloadCountDawnStartGame() = 0;
    /// Pauses the race and lays "Pause" over it.
    virtual void LoadPause() = 0;
    /// Takes "Pause" off at the end of the frame.
    virtual void UnloadPause() = 0;
    /// "Game Over Time" for a time-out, "Game Over Health" for zero health; nothing for another cause.
    virtual void LoadGameOver(DeathCause cause) = 0;
    virtual void LoadResurrect() = 0;
    virtual void UnloadResurrect() = 0;
    /// The confirmation prompt ("Prompt-Quit") and its removal.
    virtual void LoadPromtConfirm() = 0;
    virtual void UnloadPromtConfirm() = 0;
    /// Asks first: lays the confirmation prompt over the race; its stay answer takes it away, its leave
    /// answer runs `onLeave`. One answer, once.
    virtual void Confirm(std::function<void()> onLeave) = 0;
    /// The level was finished: records it (times, attempts, skulls, achievements, scores), unlocks what it
    /// earned and asks for the results page. `helmetSkinCounts`: a helmet skin, rather than a character
    /// skin, earns the skin achievement (the canvas HUD's rule).
    virtual void FinishLevel(bool helmetSkinCounts) = 0;
    /// The settings page and the tutorial overlay of the current controls.
    virtual void LoadConfiguration() = 0;
    virtual void LoadTutorial() = 0;

    /// Restarts the level through its pre-race page.
    virtual void ReloadLevel() = 0;
    virtual void LoadNextLevel() = 0;
    /// The level map, the garage, the home page.
    virtual void LoadLevelSelected() = 0;
    virtual void LoadStore() = 0;
    virtual void LoadHome() = 0;

    /// Makes `flow` the one the game talks to in the running engine (null: back to the engine's
    /// stand-in). The caller keeps ownership.
    static void Install(LevelFlow* flow);
    static LevelFlow& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static FixedLevelFlow& StandIn();
};

/// The stand-in level flow: a level set by hand (tests, tools), every move noted by name in `requests`, and
/// plain overlay loads of the countdown pages when those scenes exist.
class FixedLevelFlow final : public LevelFlow {
public:
    const Level& CurrentLevel() const override { return level; }
    const Level& NextLevel() const override { return next.levelName.empty() ? level : next; }
    int CurrentLevelIndex() const override { return 0; }

    void LoadCountDownTime() override;
    void UnloadCountDawnStartGame() override;
    void LoadPause() override;
    void UnloadPause() override { Note("UnloadPause"); }
    void LoadGameOver(DeathCause cause) override;
    void LoadResurrect() override { Note("LoadResurrect"); }
    void UnloadResurrect() override { Note("UnloadResurrect"); }
    void LoadPromtConfirm() override { Note("LoadPromtConfirm"); }
    void UnloadPromtConfirm() override { Note("UnloadPromtConfirm"); }
    /// Notes "Confirm" and keeps the leave answer for a test to run.
    void Confirm(std::function<void()> onLeave) override {
        Note("Confirm");
        leave = std::move(onLeave);
    }
    void FinishLevel(bool helmetSkinCounts) override {
        Note(helmetSkinCounts ? "FinishLevel helmet" : "FinishLevel");
    }
    void LoadConfiguration() override { Note("LoadConfiguration"); }
    void LoadTutorial() override { Note("LoadTutorial"); }
    void ReloadLevel() override { Note("ReloadLevel"); }
    void LoadNextLevel() override { Note("LoadNextLevel"); }
    void LoadLevelSelected() override { Note("LoadLevelSelected"); }
    void LoadStore() override { Note("LoadStore"); }
    void LoadHome() override { Note("LoadHome"); }

    Level level;
    /// The next level (empty: the current one).
    Level next;
    int countDownRequests = 0;
    int countDownUnloads = 0;
    /// Every move asked for, in order ("LoadPause", "LoadGameOver Timeout", ...).
    std::vector<std::string> requests;
    /// The leave answer of the last confirmation asked for.
    std::function<void()> leave;

private:
    void Note(std::string request) { requests.push_back(std::move(request)); }
};

} // namespace zorbel
