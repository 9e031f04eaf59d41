#pragma once

#include "core/Level.h"

namespace zorbel {

class FixedLevelFlow;

/// What the race core asks of the level flow, which sits above it: the level being played, the
/// last-ten-seconds countdown page, and taking the start countdown page away. The level flow installs itself;
/// until one is installed a stand-in serves a default level and loads and unloads the countdown pages by
/// their scene names when those scenes exist.
class LevelFlow {
public:
    virtual ~LevelFlow() = default;

    virtual const Level& CurrentLevel() const = 0;
    /// Lays the "Count Down 10" page over the race.
    virtual void LoadCountDownTime() = 0;
    /// Queues the removal of the start countdown page ("Count Down") once the race has started.
    virtual void UnloadCountDawnStartGame() = 0;

    /// Makes `flow` the one the race core talks to in the running engine (null: back to the engine's
    /// stand-in). The caller keeps ownership.
    static void Install(LevelFlow* flow);
    static LevelFlow& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static FixedLevelFlow& StandIn();
};

/// The stand-in level flow: a level set by hand (tests, the command line) and a plain overlay load.
class FixedLevelFlow final : public LevelFlow {
public:
    const Level& CurrentLevel() const override { return level; }
    void LoadCountDownTime() override;
    void UnloadCountDawnStartGame() override;

    Level level;
    int countDownRequests = 0;
    int countDownUnloads = 0;
};

} // namespace zorbel
