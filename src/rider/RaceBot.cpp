#include "rider/RaceBot.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "rider/Player.h"
#include "rider/PlayerNavMesh.h"
#include "rider/PlayerRoadIndex.h"
#include "rider/RaceBotTraffic.h"
#include "road/RailType.h"
#include "road/Road.h"

namespace zorbel {

namespace {

constexpr int32_t LEFT_RAIL = static_cast<int32_t>(RailType::Left);
constexpr int32_t CENTER_RAIL = static_cast<int32_t>(RailType::Center);
constexpr int32_t RIGHT_RAIL = static_cast<int32_t>(RailType::Right);

// The rider controller seen through the autopilot's eyes.
class PlayerRider final : public RaceBot::Rider {
public:
    // Update sets this before each frame's driving; the methods below dereference it unchecked.
    Player* player = nullptr;

    Vector3 Position() const override { return player->transform()->position(); }
    float Yaw() const override { return player->Yaw(); }
    float Speed() const override { return player->Speed(); }
    int32_t RoadIndex() const override {
        const PlayerRoadIndex* index = player->GetPlayerRoadIndex();
        // With -1, Drive searches around the last rail index it found itself.
        return index ? index->Index() : -1;
    }
    RoadEdge Verge() const override {
        const PlayerNavMesh* ground = player->GetPlayerNavMesh();
        return ground ? ground->roadEdge() : RoadEdge::None;
    }
    bool Accelerate() const override { return player->Accelerate(); }
    void SetAccelerate(bool value) override { player->SetAccelerate(value); }
    bool Brake() const override { return player->Brake(); }
    void SetBrake(bool value) override { player->SetBrake(value); }
    bool Nitro() const override { return player->Nitro(); }
    void SetNitro(bool value) override { player->SetNitro(value); }
    bool Wheelie() const override { return player->Wheelie(); }
    void SetWheelie(bool value) override { player->SetWheelie(value); }
    float Steer() const override { return player->Steer(); }
    void SetSteer(float value) override { player->SetSteer(value); }
};

// Drops the height, so slopes affect neither the distances nor the angles measured with it.
Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

// Returns the rails only when there are at least RAIL_COUNT of them and each has two points or
// more. AimAlong and StraightAhead index a point and its neighbour without checking, so they
// depend on this having passed.
const std::vector<Rail>* CurrentRails() {
    if (!Road::instance || !Road::instance->rails) return nullptr;
    const std::vector<Rail>& rails = *Road::instance->rails;
    if (static_cast<int32_t>(rails.size()) < Road::RAIL_COUNT) return nullptr;
    for (const Rail& rail : rails)
        if (rail.points.size() < 2) return nullptr;
    return &rails;
}

} // namespace

RaceBot::RaceBot() : m_playerRider(std::make_unique<PlayerRider>()) {}

RaceBot::~RaceBot() = default;

// The lane is drawn before its timer; swapping the two, or adding a draw, would change what a
// given seed replays.
void RaceBot::Reseed(std::uint64_t value) {
    seed = value;
    m_random.Seed(value);
    m_lane = m_random.Range(0, Road::RAIL_COUNT);
    m_laneTimer = m_random.Range(minLaneSeconds, maxLaneSeconds);
    m_trickTimer = 0.0f;
    m_nitroTimer = 0.0f;
    m_wheelieTimer = 0.0f;
    m_railIndex = 0;
    m_onStraight = false;
    m_trafficBusy = false;
}

void RaceBot::Start() {
    // Goes first because Reseed draws the first lane timer from the range the goal may have just
    // changed.
    ApplyGoal();
    Reseed(seed);
}

void RaceBot::ApplyGoal() {
    // Overwrites the public tuning fields; those a goal does not list keep the values they were
    // given.
    switch (goal) {
    case Goal::Finish:
        // Every lane change in traffic is a risk: change only when the traffic asks for it, now and then.
        minLaneSeconds = 10.0f;
        maxLaneSeconds = 25.0f;
        break;
    case Goal::Coins:
        nitroChance = 0.05f;
        wheelieChance = 0.05f;
        break;
    case Goal::Combos:
        // Wheelies and close passes make combos: lift often, and weave through the traffic.
        nitroChance = 0.05f;
        wheelieChance = 0.6f;
        trickInterval = 0.5f;
        minLaneSeconds = 1.5f;
        maxLaneSeconds = 4.0f;
        break;
    case Goal::Time:
        // Nitro whenever the road runs straight and clear, and no weaving.
        nitroChance = 0.9f;
        wheelieChance = 0.0f;
        trickInterval = 0.3f;
        minLaneSeconds = 8.0f;
        maxLaneSeconds = 16.0f;
        break;
    }
}

// Finds the curve point nearest the rider, then walks `distance` metres on from it. It returns
// false when there is no usable curve, the rider is too far from it or the curve ends first, and
// Drive then keeps its lane aim.
bool RaceBot::AimAlongCoins(const Vector3& position, float distance, Vector3& aim) {
    if (!Road::instance) return false;
    const std::vector<Vector3>& curve = Road::instance->coinsCurve;
    if (curve.size() < 2) return false;
    // The nearest point of the curve from the last one on, a little way ahead only: the curve runs forward.
    std::size_t best = std::min(m_coinIndex, curve.size() - 1);
    float bestDistance = (Flat(curve[best]) - Flat(position)).sqrMagnitude();
    for (std::size_t i = best + 1; i < curve.size() && i < best + 60; ++i) {
        const float d = (Flat(curve[i]) - Flat(position)).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // Compares squares, so the limit is 15 metres. Leaving before m_coinIndex is stored keeps the
    // search start where it was.
    if (bestDistance > 15.0f * 15.0f) return false; // far off the line: ride the lanes back to it
    m_coinIndex = best;
    float remaining = distance;
    for (std::size_t i = best; i + 1 < curve.size(); ++i) {
        const Vector3 step = curve[i + 1] - curve[i];
        const float length = step.magnitude();
        // With 20 metres to go and steps of 12 metres, the first step leaves 8 and the aim lands
        // 8/12 of the way along the second.
        if (length >= remaining && length > 1e-6f) {
            aim = curve[i] + step * (remaining / length);
            return true;
        }
        remaining -= length;
    }
    return false;
}

void RaceBot::Update() {
    Rider* rider = m_rider;
    if (!rider) {
        Player* player = target ? target.Get() : Player::instance;
        if (!player) return;
        // Set again each frame, since the target or the current player may have changed. The cast
        // holds because the constructor puts a PlayerRider there.
        static_cast<PlayerRider&>(*m_playerRider).player = player;
        rider = m_playerRider.get();
    }

    if (Game::isPlaying()) {
        // Driving comes first so that FirePowers passes on the lane settled this frame.
        Drive(*rider, Time::deltaTime());
        FirePowers();
    } else if (Game::Status() == GameStatus::CountDown) {
        // The start lets the throttle be held, nothing else, so the rider leaves the line at once.
        if (!rider->Accelerate()) rider->SetAccelerate(true);
    }
}

void RaceBot::Drive(Rider& rider, float dt) {
    // Throttle on and brake off are the starting point of each frame; AvoidTraffic may reverse
    // them further down, so braking lasts only while the advice keeps asking for it.
    if (!rider.Accelerate()) rider.SetAccelerate(true);
    if (rider.Brake()) rider.SetBrake(false);

    const std::vector<Rail>* rails = CurrentRails();
    if (!rails) {
        // Nothing to follow: ride straight on rather than guess.
        if (!m_noRoadLogged) Log::Error("RaceBot : no road with three rails to follow");
        m_noRoadLogged = true;
        if (rider.Steer() != 0.0f) rider.SetSteer(0.0f);
        if (rider.Nitro()) rider.SetNitro(false);
        return;
    }

    // Runs before AvoidTraffic, which can then overrule a random pick in the same frame.
    m_laneTimer -= dt;
    if (m_laneTimer <= 0.0f) ChooseLane();

    const Vector3 position = rider.Position();
    const int32_t progress = rider.RoadIndex();
    const int32_t start = progress >= 0 ? progress : m_railIndex;
    AvoidTraffic(rider, position, start);

    // Outside the outer rails or on a verge, the centre lane is the quickest way back onto the road.
    int32_t lane = m_lane;
    if (rider.Verge() != RoadEdge::None) {
        lane = CENTER_RAIL;
    } else {
        const int32_t left = Road::SearchBestIndex(position, LEFT_RAIL, start, SEARCH_WINDOW);
        const int32_t right = Road::SearchBestIndex(position, RIGHT_RAIL, start, SEARCH_WINDOW);
        if (left >= 0 && right >= 0) {
            const Vector3 a = Flat((*rails)[LEFT_RAIL].points[left]);
            const Vector3 across = Flat((*rails)[RIGHT_RAIL].points[right]) - a;
            const float width2 = across.sqrMagnitude();
            if (width2 > 1e-6f) {
                // Places the rider between the rails, 0 on the left and 1 on the right. With rails
                // 8 metres apart and the rider 2 metres outside the left one, t is -16/64 = -0.25,
                // so it heads for the centre. Only the local lane changes; m_lane is kept for when
                // it is back.
                const float t = Vector3::Dot(Flat(position) - a, across) / width2;
                if (t < 0.0f || t > 1.0f) lane = CENTER_RAIL;
            }
        }
    }

    // With the default values, a speed of 30 gives 12 + 18 = 30 metres, and a speed of 50 gives
    // 42, cut to 40.
    const float lookAhead =
        Mathf::Clamp(minLookAhead + rider.Speed() * lookAheadTime, minLookAhead, maxLookAhead);
    Vector3 aim;
    if (!AimAlong(lane, position, start, lookAhead, aim)) {
        if (rider.Steer() != 0.0f) rider.SetSteer(0.0f);
        return;
    }
    // Chasing coins it rides the coin line, unless the traffic or a hazard has moved it to a clear lane.
    Vector3 coins;
    if (goal == Goal::Coins && !m_trafficBusy && rider.Verge() == RoadEdge::None &&
        AimAlongCoins(position, lookAhead, coins))
        aim = coins;
    m_aimPoint = aim;

    const Vector3 to = Flat(aim - position);
    float steer = 0.0f;
    if (to.sqrMagnitude() > 1e-6f) {
        // Taking x before z makes 0 degrees face +z, matching Rider::Yaw. With the default gain, 6
        // degrees off steers 0.4 and 15 or more steers fully.
        const float heading = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
        steer = Mathf::DeltaAngle(rider.Yaw(), heading) * steerGain;
        steer = std::isfinite(steer) ? Mathf::Clamp(steer, -1.0f, 1.0f) : 0.0f;
    }
    if (steer != rider.Steer()) rider.SetSteer(steer);

    // Needs the m_railIndex that AimAlong has just stored, and must precede Tricks, which reads
    // the result.
    m_onStraight = StraightAhead(m_railIndex);
    Tricks(rider, dt);
}

bool RaceBot::AimAlong(int32_t rail, const Vector3& position, int32_t startIndex, float distance,
                       Vector3& aim) {
    const int32_t best = Road::SearchBestIndex(position, rail, startIndex, SEARCH_WINDOW);
    if (best < 0) return false;
    m_railIndex = best;
    const std::vector<Vector3>& points = (*Road::instance->rails)[rail].points;
    const int32_t last = static_cast<int32_t>(points.size()) - 1;

    // Measure from where the rider stands along the rail, not from the nearest point, which may be behind.
    const int32_t next = best < last ? best + 1 : best;
    const int32_t from = best < last ? best : best - 1;
    const Vector3 segment = points[next] - points[from];
    float remaining = distance;
    // The projection is negative when the rider is short of the nearest point. For a distance of
    // 20, a rider 3 metres before it aims 17 metres past that point, and one 3 metres beyond it
    // aims 23 past.
    if (segment.sqrMagnitude() > 1e-6f)
        remaining = Mathf::Max(0.0f, distance + Vector3::Dot(position - points[best], segment.normalized()));

    int32_t i = best;
    while (i < last) {
        const Vector3 step = points[i + 1] - points[i];
        const float length = step.magnitude();
        // The length test avoids dividing by zero on doubled points when nothing remains to walk.
        if (length >= remaining && length > 1e-6f) {
            aim = points[i] + step * (remaining / length);
            return true;
        }
        remaining -= length;
        ++i;
    }
    // Past the finish the road carries on the way its last stretch points.
    const Vector3 tail = (points[last] - points[last - 1]).normalized();
    aim = points[last] + tail * remaining;
    return true;
}

// Compares each stretch with the first one, not with its neighbour, so a gentle bend adds up:
// turning 2.5 degrees per stretch passes 6 degrees at the third. Near the end of the rail fewer
// stretches are checked, and on the last one the answer is true.
bool RaceBot::StraightAhead(int32_t index) const {
    const std::vector<Vector3>& points = (*Road::instance->rails)[CENTER_RAIL].points;
    const int32_t last = static_cast<int32_t>(points.size()) - 1;
    const int32_t from = Mathf::Clamp(index, 0, last - 1);
    const int32_t span = static_cast<int32_t>(std::ceil(straightDistance / Road::DISTANCE_BETWEEN_POINT));
    const int32_t to = Mathf::Clamp(from + span, from, last - 1);
    const Vector3 first = Flat(points[from + 1] - points[from]);
    for (int32_t i = from + 1; i <= to; ++i)
        if (Vector3::Angle(first, Flat(points[i + 1] - points[i])) > straightDegrees) return false;
    return true;
}

void RaceBot::ChooseLane() {
    // May draw the lane it is already in, which simply prolongs the stay.
    m_lane = m_random.Range(0, Road::RAIL_COUNT);
    m_laneTimer = m_random.Range(minLaneSeconds, maxLaneSeconds);
}

// Runs one trick at a time: while a wheelie or nitro timer is running, the method returns before
// any new roll.
void RaceBot::Tricks(Rider& rider, float dt) {
    // A wheelie held too long tips the bike over and costs health: let go in time.
    if (m_wheelieTimer > 0.0f) {
        m_wheelieTimer -= dt;
        if (m_wheelieTimer <= 0.0f || !m_onStraight) {
            m_wheelieTimer = 0.0f;
            if (rider.Wheelie()) rider.SetWheelie(false);
        }
        return;
    }
    if (m_nitroTimer > 0.0f) {
        m_nitroTimer -= dt;
        if (m_nitroTimer <= 0.0f || !m_onStraight || m_trafficBusy) {
            m_nitroTimer = 0.0f;
            if (rider.Nitro()) rider.SetNitro(false);
        }
        return;
    }
    if (rider.Nitro()) rider.SetNitro(false);
    if (!m_onStraight || m_trafficBusy) {
        // Each new straight, or clearing of traffic, starts with a full trickInterval of waiting.
        m_trickTimer = 0.0f;
        return;
    }
    m_trickTimer += dt;
    if (m_trickTimer < trickInterval) return;
    // Subtracting keeps the overshoot, so the frame length does not stretch the interval: 1.02
    // seconds against 1.0 leaves 0.02.
    m_trickTimer -= trickInterval;

    // One roll covers both tricks. With chances of 0.15 and 0.1, below 0.15 fires nitro, from
    // there up to 0.25 lifts a wheelie, and the rest does nothing.
    const float roll = m_random.Value();
    if (roll < nitroChance) {
        m_nitroTimer = m_random.Range(minNitroSeconds, maxNitroSeconds);
        rider.SetNitro(true);
    } else if (roll < nitroChance + wheelieChance && !rider.Wheelie() && !rider.Brake()) {
        m_wheelieTimer = m_random.Range(minWheelieSeconds, maxWheelieSeconds);
        rider.SetWheelie(true);
    }
}

// Advise reads Road::instance->rails unchecked, so call this only after CurrentRails has
// succeeded.
void RaceBot::AvoidTraffic(Rider& rider, const Vector3& position, int32_t start) {
    if (!traffic) return;
    const float speed = rider.Speed();
    const float reach =
        Mathf::Clamp(minTrafficReach + speed * trafficLookAheadTime, minTrafficReach, maxTrafficReach);
    const RaceBotTraffic::Advice advice =
        RaceBotTraffic::Advise(*traffic, position, start, m_lane, speed, reach, SEARCH_WINDOW, maxClosing);
    if (advice.lane != m_lane) {
        m_lane = advice.lane;
        // Holds the new lane for at least minLaneSeconds, so a timer about to run out does not
        // draw another at once.
        m_laneTimer = Mathf::Max(m_laneTimer, minLaneSeconds);
    }
    m_trafficBusy = advice.brake || !advice.clear;
    // Coasting only lifts the throttle and stops nitro; a wheelie goes on, unlike under braking.
    if (advice.coast && !advice.brake) {
        m_nitroTimer = 0.0f;
        if (rider.Nitro()) rider.SetNitro(false);
        rider.SetAccelerate(false);
    }
    if (advice.brake) {
        // Nitro would outrun the brake and a lifted front wheel cannot stop: drop both.
        m_nitroTimer = 0.0f;
        m_wheelieTimer = 0.0f;
        if (rider.Nitro()) rider.SetNitro(false);
        if (rider.Wheelie()) rider.SetWheelie(false);
        rider.SetAccelerate(false);
        rider.SetBrake(true);
    }
}

void RaceBot::FirePowers() {
    if (m_rider) return; // a stand-in rider carries no powers
    Player* player = target ? target.Get() : Player::instance;
    if (!player) return;
    // The powers' part joins the rider after the autopilot may have started: look until it is there.
    if (!m_powers.Get()) m_powers.Find(player->gameObject());
    if (IAutopilotPowers* powers = m_powers.Get()) powers->AutopilotFrame(m_lane);
}

} // namespace zorbel
