#pragma once

#include <cstdint>

namespace zorbel {

class FixedRiderProgress;

/// What the rider asks of the progress layer, which sits above it: the saved upgrade levels and paint of the
/// selected motorcycle, the selected character's outfit, and the per-race statistics flags read for
/// achievements at level end. The progress layer
/// installs itself; until one is installed a stand-in answers row 0 everywhere (fresh save data) and keeps
/// the flags itself.
class RiderProgress {
public:
    virtual ~RiderProgress() = default;

    /// Saved engine upgrade level of the selected motorcycle; may be out of range in damaged save data.
    virtual int32_t Engine() const = 0;
    virtual int32_t Nitro() const = 0;
    virtual int32_t Jump() const = 0;
    virtual int32_t Shield() const = 0;
    /// Saved outfit of the selected character and paint of the selected motorcycle; may be out of range too.
    virtual int32_t CharacterSkin() const = 0;
    virtual int32_t MotocycleSkin() const = 0;
    /// The rider ran along a verge during this race.
    virtual void SetCrashEdge() = 0;
    /// The rider crashed into something during this race.
    virtual void SetCrash() = 0;
    /// The brake, or nitro, was used during this race (the controls raise them).
    virtual void SetBreakPressed() = 0;
    virtual void SetNitroPressed() = 0;
    /// Steps of the achievements that count crashes, and deaths by zero health.
    virtual void AdvanceCrashAchievement(int steps) = 0;
    virtual void AdvanceDeathAchievement(int steps) = 0;

    /// Makes `progress` the one the rider talks to in the running engine (null: back to the engine's
    /// stand-in). The caller keeps ownership.
    static void Install(RiderProgress* progress);
    static RiderProgress& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static FixedRiderProgress& StandIn();
};

/// The stand-in: levels set by hand (tests, the command line) and the flags it was asked to raise.
class FixedRiderProgress final : public RiderProgress {
public:
    int32_t Engine() const override { return engine; }
    int32_t Nitro() const override { return nitro; }
    int32_t Jump() const override { return jump; }
    int32_t Shield() const override { return shield; }
    int32_t CharacterSkin() const override { return characterSkin; }
    int32_t MotocycleSkin() const override { return motocycleSkin; }
    void SetCrashEdge() override { crashEdge = true; }
    void SetCrash() override { crash = true; }
    void SetBreakPressed() override { breakPressed = true; }
    void SetNitroPressed() override { nitroPressed = true; }
    void AdvanceCrashAchievement(int steps) override { crashSteps += steps; }
    void AdvanceDeathAchievement(int steps) override { deathSteps += steps; }

    int32_t engine = 0;
    int32_t nitro = 0;
    int32_t jump = 0;
    int32_t shield = 0;
    int32_t characterSkin = 0;
    int32_t motocycleSkin = 0;
    bool crashEdge = false;
    bool crash = false;
    bool breakPressed = false;
    bool nitroPressed = false;
    int crashSteps = 0;
    int deathSteps = 0;
};

} // namespace zorbel
