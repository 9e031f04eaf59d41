#pragma once

namespace zorbel {

class Transform;
class PreRaceShopStandIn;

/// What the pre-race page asks of the power shop, which sits above the flow: lay its power list and slots on
/// the page, and settle what was bought there when the race starts. The shop installs itself; until it does
/// the engine's stand-in lays nothing and only counts what it was asked.
class PreRaceShop {
public:
    virtual ~PreRaceShop() = default;

    /// Lays the shop on the pre-race page being built, under `root` (the page's safe area).
    virtual void Build(Transform* root) = 0;
    /// The race starts: what the page holds goes into the record and the coins it reserved are charged.
    virtual void StartRace() = 0;

    /// Makes `shop` the one the page talks to in the running engine (null: back to the stand-in). The caller
    /// keeps ownership.
    static void Install(PreRaceShop* shop);
    static PreRaceShop& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static PreRaceShopStandIn& StandIn();
};

/// The stand-in shop: lays nothing, charges nothing, counts the calls.
class PreRaceShopStandIn final : public PreRaceShop {
public:
    void Build(Transform*) override { ++builds; }
    void StartRace() override { ++raceStarts; }

    int builds = 0;
    int raceStarts = 0;
};

} // namespace zorbel
