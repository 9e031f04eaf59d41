/*
 * Turns motorcycle tables into JSON that the tables loader can read back. ToJson walks the engine,
 * jump, nitro and shield rows of each motorcycle, then the helmets, and sends the floats through
 * Decimal so that they survive the trip exactly. The loader refuses missing and unknown fields, so
 * a field added or renamed there has to be changed here too.
 */
#pragma once

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "rider/MotorcycleTables.h"

namespace zorbel::ridertest {

/// The shortest decimal that reads back as the same float, so the file says 62.4 rather than 62.400001525.
inline double Decimal(float f) {
    char text[32];
    // Six digits are tried first; %g drops trailing zeros, so 62.4 comes out as just that.
    // 16777216 needs eight, because six give 16777200 and seven give 16777220, which are different
    // floats. Nine digits are enough for any finite float.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(f));
        const double d = std::strtod(text, nullptr);
        if (static_cast<float>(d) == f) return d;
    }
    // Reached by NaN, which does not compare equal even to itself.
    return f;
}

/// Writes tables in the layout of content/motorcycles.json, fields in their declaration order.
inline nlohmann::ordered_json ToJson(const MotorcycleTables& tables) {
    using J = nlohmann::ordered_json;
    // The ordered type keeps fields in the order written, where plain json would sort them by
    // name. Starting from array() matters too: an empty table then comes out as [] and not as
    // null.
    J bikes = J::array();
    for (const MotorcycleTable& t : tables.motorcycles) {
        J engine = J::array();
        for (const EngineElement& e : t.engine) {
            // The bands are filled before the engine row is pushed, because the row takes a copy
            // of them as they are at that moment.
            J bands = J::array();
            for (const TorquePlayerEngine& b : e.torque)
                bands.push_back({{"minSpeed", Decimal(b.minSpeed)},
                                 {"maxSpeed", Decimal(b.maxSpeed)},
                                 {"torque", Decimal(b.torque)},
                                 {"minPitch", Decimal(b.minPitch)},
                                 {"maxPitch", Decimal(b.maxPitch)},
                                 {"minVolume", Decimal(b.minVolume)},
                                 {"maxVolume", Decimal(b.maxVolume)},
                                 {"fov", Decimal(b.fov)}});
            // Costs go in as integers, since the loader turns down a price with a fraction.
            engine.push_back({{"upgradeCost", e.upgradeCost},
                              {"initSpeed", Decimal(e.initSpeed)},
                              {"minSpeed", Decimal(e.minSpeed)},
                              {"maxSpeed", Decimal(e.maxSpeed)},
                              {"acceleration", Decimal(e.acceleration)},
                              {"deAcceleration", Decimal(e.deAcceleration)},
                              {"brakeAcceleration", Decimal(e.brakeAcceleration)},
                              {"flyingDeAcceleration", Decimal(e.flyingDeAcceleration)},
                              {"torque", bands}});
        }
        J jump = J::array();
        for (const JumpElement& r : t.jump)
            jump.push_back({{"upgradeCost", r.upgradeCost},
                            {"maxSpeed", Decimal(r.maxSpeed)},
                            {"deAcceleration", Decimal(r.deAcceleration)},
                            {"chargeTime", Decimal(r.chargeTime)},
                            {"dischargeTime", Decimal(r.dischargeTime)}});
        J nitro = J::array();
        for (const NitroElement& n : t.nitro)
            nitro.push_back({{"upgradeCost", n.upgradeCost},
                             {"acceleration", Decimal(n.acceleration)},
                             {"chargeTime", Decimal(n.chargeTime)},
                             {"dischargeTime", Decimal(n.dischargeTime)},
                             {"maxSpeed", Decimal(n.maxSpeed)},
                             {"deceleration", Decimal(n.deceleration)}});
        J shield = J::array();
        for (const ShieldElement& s : t.shield)
            shield.push_back({{"upgradeCost", s.upgradeCost}, {"shield", Decimal(s.shield)}});
        bikes.push_back({{"model", t.model},
                         {"name", t.name},
                         {"engine", engine},
                         {"jump", jump},
                         {"nitro", nitro},
                         {"shield", shield}});
    }
    J helmets = J::array();
    for (const Helmet& h : tables.helmets)
        helmets.push_back({{"model", h.model}, {"bonus", Decimal(h.bonus)}, {"price", h.price}});
    return J{{"motorcycles", bikes}, {"helmets", helmets}};
}

} // namespace zorbel::ridertest
