#include "rider/MotorcycleTables.h"

#include <array>
#include <cmath>

#include "engine/Log.h"
#include "rider/MotorcycleTablesLoader.h"

namespace zorbel {

// Tuning, measured flat out on a level road from the race start (accelerate held, no nitro, 60 frames/s):
//
//   model          row 0 top   4 km    row 4 top   4 km
//   Max            40.0 m/s   101.5 s  46.4 m/s    87.7 s
//   IceCream       41.3        98.4    47.9        85.1
//   FartBike       40.7        99.7    47.2        86.1   punchy low gears, short nitro
//   Arnold         43.3        93.9    50.3        81.2   heavy: best brake, falls fast in the air
//   GreenSamurai   45.3        89.8    52.6        77.6
//   BaconCruiser   47.3        86.5    54.9        74.8   soft torque, long nitro, tough shield
//   SuperMoto      48.0        84.9    55.7        73.4
//   Sparky         49.3        82.8    57.2        71.6   the strongest nitro
//   Monster        51.3        79.5    59.5        68.7
//   Panigale       54.7        74.9    63.4        64.8
//
// Each upgrade row adds 4 % top speed, 6 % torque and 5 % brake; nitro rows add 1 unit/s² of push, 3 units of
// cap and half a second of gauge; shield rows add 8 % absorption; jump rows 0.5 units/s of launch. Prices
// rise per row and with the model. The first motorcycle thus rides a 4 km level in about 100 s without
// mistakes, leaving room for crashes and verges inside two minutes.

namespace {

// The character of each model, in table units (before the speed scale). The built-in tables and the shipped
// content file are both grown from these numbers, so a missing file still gives motorcycles that feel apart.
struct Character {
    const char* name;
    float topSpeed;  // engine row 0 maxSpeed
    float torque;    // torque of the lowest band of row 0
    float brake;     // brakeAcceleration of row 0
    float coast;     // deAcceleration
    float flying;    // flyingDeAcceleration (negative: slows in the air)
    float nitroAcc;  // nitro row 0 acceleration
    float nitroMax;  // nitro row 0 maxSpeed
    float nitroDec;  // nitro deceleration
    float nitroTime; // nitro row 0 dischargeTime
    float jump;      // jump row 0 maxSpeed
    float jumpDecay; // jump deAcceleration
    float shield;    // shield row 0
    float price;     // scale of every upgrade price
};

constexpr std::array<Character, MotorcycleTables::MOTORCYCLE_COUNT> CHARACTERS = {{
    {"Max", 60, 800, 20, 5.0f, -2.0f, 8, 30, 6, 3.0f, 9.0f, 30, 0.00f, 1.0f},
    {"IceCream", 62, 780, 21, 4.5f, -1.5f, 9, 32, 6, 3.5f, 9.5f, 30, 0.02f, 1.2f},
    {"FartBike", 61, 920, 19, 6.0f, -2.5f, 12, 28, 7, 2.5f, 10.0f, 32, 0.00f, 1.4f},
    {"Arnold", 65, 840, 26, 5.5f, -3.0f, 8, 30, 6, 3.5f, 8.0f, 34, 0.08f, 1.6f},
    {"GreenSamurai", 68, 880, 23, 5.0f, -2.0f, 10, 34, 6, 3.5f, 10.0f, 30, 0.04f, 1.9f},
    {"BaconCruiser", 71, 720, 22, 4.0f, -1.5f, 9, 36, 5, 4.5f, 8.5f, 32, 0.10f, 2.2f},
    {"SuperMoto", 72, 960, 24, 5.5f, -2.0f, 11, 34, 7, 3.5f, 11.0f, 30, 0.05f, 2.6f},
    {"Sparky", 74, 900, 24, 5.0f, -2.0f, 14, 42, 6, 4.0f, 10.0f, 30, 0.04f, 3.0f},
    {"Monster", 77, 1020, 28, 6.0f, -3.0f, 10, 36, 7, 4.0f, 12.0f, 34, 0.12f, 3.5f},
    {"Panigale", 82, 1000, 27, 5.0f, -1.5f, 12, 40, 6, 4.5f, 10.0f, 30, 0.06f, 4.0f},
}};

constexpr int ROWS = 5; // upgrade levels 0 (owned) to 4

// Four gears: where each band ends as a share of the row's top speed, and how much torque is left in it.
constexpr std::array<float, 5> BAND_EDGES = {0.0f, 0.3f, 0.58f, 0.82f, 1.0f};
constexpr std::array<float, 4> BAND_TORQUE = {1.0f, 0.8f, 0.62f, 0.45f};
constexpr std::array<float, 4> BAND_MIN_PITCH = {0.8f, 0.9f, 0.95f, 1.0f};
constexpr std::array<float, 4> BAND_MAX_PITCH = {1.35f, 1.4f, 1.45f, 1.55f};
constexpr std::array<float, 4> BAND_MIN_VOLUME = {0.55f, 0.65f, 0.7f, 0.75f};
constexpr std::array<float, 4> BAND_MAX_VOLUME = {0.75f, 0.85f, 0.9f, 1.0f};
constexpr std::array<float, 4> BAND_FOV = {60, 63, 66, 70};

// Prices of upgrade levels 1 to 4 before the model's price scale; level 0 comes with the motorcycle.
constexpr std::array<float, 4> ENGINE_COST = {500, 1100, 2000, 3200};
constexpr std::array<float, 4> NITRO_COST = {400, 900, 1600, 2600};
constexpr std::array<float, 4> JUMP_COST = {300, 700, 1300, 2100};
constexpr std::array<float, 4> SHIELD_COST = {450, 1000, 1800, 2900};

float Tenths(float v) {
    return std::round(v * 10.0f) / 10.0f;
}
float Hundredths(float v) {
    return std::round(v * 100.0f) / 100.0f;
}
int32_t Price(const std::array<float, 4>& costs, int row, float scale) {
    if (row == 0) return 0;
    return static_cast<int32_t>(std::round(costs[row - 1] * scale / 50.0f)) * 50;
}

EngineElement EngineRow(const Character& c, int row) {
    EngineElement e;
    e.upgradeCost = Price(ENGINE_COST, row, c.price);
    e.maxSpeed = Tenths(c.topSpeed * (1.0f + 0.04f * row));
    e.minSpeed = 0.0f;
    e.initSpeed = Tenths(0.25f * e.maxSpeed);
    e.acceleration = 30.0f;
    e.deAcceleration = c.coast;
    e.brakeAcceleration = Tenths(c.brake * (1.0f + 0.05f * row));
    e.flyingDeAcceleration = c.flying;
    const float torque = c.torque * (1.0f + 0.06f * row);
    for (std::size_t b = 0; b < BAND_TORQUE.size(); ++b) {
        TorquePlayerEngine band;
        band.minSpeed = Tenths(BAND_EDGES[b] * e.maxSpeed);
        band.maxSpeed = b + 1 == BAND_TORQUE.size() ? e.maxSpeed : Tenths(BAND_EDGES[b + 1] * e.maxSpeed);
        band.torque = std::round(torque * BAND_TORQUE[b]);
        band.minPitch = BAND_MIN_PITCH[b];
        band.maxPitch = BAND_MAX_PITCH[b];
        band.minVolume = BAND_MIN_VOLUME[b];
        band.maxVolume = BAND_MAX_VOLUME[b];
        band.fov = BAND_FOV[b];
        e.torque.push_back(band);
    }
    return e;
}

} // namespace

MotorcycleTables MotorcycleTables::Defaults() {
    MotorcycleTables tables;
    for (int32_t m = 0; m < MOTORCYCLE_COUNT; ++m) {
        const Character& c = CHARACTERS[m];
        MotorcycleTable t;
        t.model = m;
        t.name = c.name;
        for (int r = 0; r < ROWS; ++r) {
            t.engine.push_back(EngineRow(c, r));
            t.nitro.push_back({Price(NITRO_COST, r, c.price), c.nitroAcc + r, 1.0f, c.nitroTime + 0.5f * r,
                               c.nitroMax + 3.0f * r, c.nitroDec});
            t.jump.push_back({Price(JUMP_COST, r, c.price), c.jump + 0.5f * r, c.jumpDecay, 1.0f, 1.0f});
            t.shield.push_back({Price(SHIELD_COST, r, c.price), Hundredths(c.shield + 0.08f * r)});
        }
        tables.motorcycles.push_back(std::move(t));
    }
    tables.helmets = {
        {"helmet-open-face", 10, 300}, {"helmet-classic", 15, 500}, {"helmet-racer", 25, 900},
        {"helmet-skull", 25, 1200},    {"helmet-carbon", 35, 1800}, {"helmet-gold", 50, 3000},
    };
    return tables;
}

MotorcycleTables MotorcycleTables::LoadOrDefaults(const std::string& path) {
    MotorcycleTablesLoader loader;
    if (auto tables = loader.LoadFile(path)) return std::move(*tables);
    for (const std::string& error : loader.Errors())
        Log::Error(error);
    Log::Error(Log::Cat(path, ": refused; riding on the built-in motorcycle tables"));
    return Defaults();
}

const MotorcycleTable& MotorcycleTables::Motorcycle(int32_t model) const {
    if (model >= 0 && static_cast<std::size_t>(model) < motorcycles.size()) return motorcycles[model];
    Log::Error(Log::Cat("Motorcycle : model ", model, " is not valid"));
    if (!motorcycles.empty()) return motorcycles.front();
    static const MotorcycleTable EMPTY{};
    return EMPTY;
}

const Helmet* MotorcycleTables::FindHelmet(int32_t number) const {
    if (number == 0) return nullptr;
    if (number > 0 && static_cast<std::size_t>(number) <= helmets.size()) return &helmets[number - 1];
    Log::Error(Log::Cat("Helmet : index is not valid (", number, ")"));
    return nullptr;
}

} // namespace zorbel
