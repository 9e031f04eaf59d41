#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/RandomGenerator.h"
#include "engine/math/Vector3.h"
#include "rider/IAutopilotPowers.h"
#include "rider/IRaceBotTraffic.h"
#include "rider/RiderPart.h"
#include "road/RoadEdge.h"

namespace zorbel {

class Player;

/// The autopilot: rides the rider down the road by writing the same inputs a player would. It holds the
/// throttle, steers toward a point a little ahead on the lane it has picked, heads back to the centre lane
/// when it finds itself on a verge, and now and then fires nitro or lifts a wheelie on a straight. Lane
/// changes and tricks come from its own generator, so a race replays exactly from `seed`.
class RaceBot : public Component {
public:
    /// What the autopilot reads of the rider and the inputs it writes; the rider controller by default.
    class Rider {
    public:
        virtual ~Rider() = default;
        virtual Vector3 Position() const = 0;
        /// Heading in degrees: 0 faces +z, positive turns right.
        virtual float Yaw() const = 0;
        virtual float Speed() const = 0;
        /// The rider's progress point on the centre rail, or -1 when it is not known.
        virtual int32_t RoadIndex() const = 0;
        /// Which verge the rider is on.
        virtual RoadEdge Verge() const = 0;
        virtual bool Accelerate() const = 0;
        virtual void SetAccelerate(bool value) = 0;
        virtual bool Brake() const = 0;
        virtual void SetBrake(bool value) = 0;
        virtual bool Nitro() const = 0;
        virtual void SetNitro(bool value) = 0;
        virtual bool Wheelie() const = 0;
        virtual void SetWheelie(bool value) = 0;
        virtual float Steer() const = 0;
        virtual void SetSteer(float value) = 0;
    };

    /// What the autopilot chases besides the finish: nothing, the coins (it rides the coin line), the combos
    /// (wheelies and overtakes), or the time (nitro whenever the road allows).
    enum class Goal { Finish, Coins, Combos, Time };

    /// Points of a rail around the last known index that each lane search looks at.
    static constexpr int32_t SEARCH_WINDOW = 20;

    /// Seed of the autopilot's own generator; read when it starts (or on Reseed).
    std::uint64_t seed = RandomGenerator::DEFAULT_SEED;
    Goal goal = Goal::Finish;
    /// The rider to drive; empty drives Player::instance.
    Ref<Player> target;

    /// Shortest distance ahead on the lane that the steering aims at, in metres.
    float minLookAhead = 12.0f;
    /// Seconds of speed added to the look-ahead, so a fast rider aims further and weaves less.
    float lookAheadTime = 0.6f;
    /// Longest look-ahead, in metres.
    float maxLookAhead = 40.0f;
    /// Steer per degree of heading error; 1/15 gives full lock at 15 degrees off.
    float steerGain = 1.0f / 15.0f;
    /// Seconds between lane choices, drawn in this range.
    float minLaneSeconds = 3.0f;
    float maxLaneSeconds = 9.0f;
    /// Seconds between rolls for a trick while on a straight.
    float trickInterval = 1.0f;
    /// Chance per roll of firing nitro, and of lifting a wheelie when no nitro fires.
    float nitroChance = 0.15f;
    float wheelieChance = 0.1f;
    /// Seconds the nitro is held, drawn in this range.
    float minNitroSeconds = 1.0f;
    float maxNitroSeconds = 3.0f;
    /// Seconds a wheelie is held, drawn in this range: short of the time it takes the bike to tip over.
    float minWheelieSeconds = 0.4f;
    float maxWheelieSeconds = 0.9f;
    /// Metres ahead over which the road must turn less than `straightDegrees` to count as a straight.
    float straightDistance = 48.0f;
    float straightDegrees = 6.0f;
    /// Traffic to steer around by lane (not owned); none rides blind.
    IRaceBotTraffic* traffic = nullptr;
    /// Seconds of the rider's speed ahead that a lane must be clear of slower traffic, within these metres.
    float trafficLookAheadTime = 2.8f;
    float minTrafficReach = 30.0f;
    float maxTrafficReach = 200.0f;
    /// Fastest it closes on traffic ahead on its lane or beside (metres per second).
    float maxClosing = 20.0f;

    RaceBot();
    ~RaceBot() override;

    /// Drives `rider` instead of the rider controller (not owned; null goes back to the controller).
    void SetRider(Rider* rider) { m_rider = rider; }
    /// Restarts the generator and the autopilot's timers from `value`.
    void Reseed(std::uint64_t value);

    /// The rail the autopilot is riding toward (Road::rails index).
    int32_t Lane() const { return m_lane; }
    /// The point it steered at in the last frame it drove.
    const Vector3& AimPoint() const { return m_aimPoint; }
    /// The last frame it drove found the road ahead straight.
    bool OnStraight() const { return m_onStraight; }

    void Start() override;
    void Update() override;

private:
    void Drive(Rider& rider, float dt);
    /// The point `distance` metres along `rail` past the point nearest to `position`.
    bool AimAlong(int32_t rail, const Vector3& position, int32_t startIndex, float distance, Vector3& aim);
    bool StraightAhead(int32_t index) const;
    void ChooseLane();
    void Tricks(Rider& rider, float dt);

    /// The point `distance` metres along the road's coin line past the rider (Goal::Coins).
    bool AimAlongCoins(const Vector3& position, float distance, Vector3& aim);
    void ApplyGoal();

    RandomGenerator m_random;
    std::size_t m_coinIndex = 0;
    Rider* m_rider = nullptr;
    std::unique_ptr<Rider> m_playerRider;

    int32_t m_lane = 1;
    int32_t m_railIndex = 0;
    float m_laneTimer = 0.0f;
    float m_trickTimer = 0.0f;
    float m_nitroTimer = 0.0f;
    float m_wheelieTimer = 0.0f;
    Vector3 m_aimPoint;
    bool m_onStraight = false;
    bool m_noRoadLogged = false;
    /// The last traffic advice asked for the brake, or found the lane ahead busy: no tricks now.
    bool m_trafficBusy = false;

    /// Lets the powers the rider carries look at the road ahead (only when driving the rider itself).
    void FirePowers();
    /// Moves off a lane with slower traffic ahead to the clearest lane it can reach.
    void AvoidTraffic(Rider& rider, const Vector3& position, int32_t start);
    RiderPart<IAutopilotPowers> m_powers;
};

} // namespace zorbel
