/*
 * Turns the riders' JSON into checked numbers and later writes them onto a rider's components. One
 * table, Fields(), drives both halves: Parse looks names and ranges up in it, and ApplyTo calls
 * the setter stored beside them. Load reads the file and passes its text to Parse. A result is all
 * or nothing: a single error empties the list of characters, while the messages stay readable
 * through errors(). Applying an empty result changes nothing, so callers need no separate failure
 * path.
 */
#include "rider/RiderTemplates.h"

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rider/Player.h"
#include "rider/PlayerBoost.h"
#include "rider/PlayerEngine.h"
#include "rider/PlayerNavMesh.h"
#include "rider/PlayerWilly.h"

namespace zorbel {

namespace {

// The inclusive range a value must lie in, and the setter that writes it to whichever component of
// the rider owns the field.
struct Field {
    float min;
    float max;
    std::function<void(GameObject&, float)> apply;
};

// Builds a table row from a pointer to a float member. The component type comes from that pointer,
// so the setter finds the right component by itself; a rider without that component is passed over
// silently.
template <typename C>
Field On(float C::*member, float min, float max) {
    return {min, max, [member](GameObject& go, float v) {
                if (C* c = go.GetComponent<C>()) c->*member = v;
            }};
}

// Every tunable a rider file may set, with the range that keeps the ride sane.
const std::map<std::string, Field>& Fields() {
    // Built on the first call and shared from then on. The keys are the names content files use,
    // so renaming one breaks files that set it. A new tunable needs only a row here: checking,
    // applying and FieldNames all read this map.
    static const std::map<std::string, Field> fields = {
        {"Player.invincibleDuration", On(&Player::invincibleDuration, 0.0f, 30.0f)},
        {"Player.lifeLostFall", On(&Player::lifeLostFall, 0.0f, 1.0f)},
        {"Player.pitchDamp", On(&Player::pitchDamp, 0.0f, 100.0f)},
        {"Player.yawDamp", On(&Player::yawDamp, 0.0f, 720.0f)},
        {"Player.yawDampInSpecial", On(&Player::yawDampInSpecial, 0.0f, 720.0f)},
        {"Player.rollDamp", On(&Player::rollDamp, 0.0f, 100.0f)},
        {"Player.flyingDamp", On(&Player::flyingDamp, 0.0f, 100.0f)},
        {"Player.fallingAcceleration", On(&Player::fallingAcceleration, 0.0f, 100.0f)},
        {"Player.crashSpeedMultiplier", On(&Player::crashSpeedMultiplier, 0.0f, 1.0f)},
        {"Player.crashSteerMultiplier", On(&Player::crashSteerMultiplier, 0.0f, 20.0f)},
        {"Player.crashDuration", On(&Player::crashDuration, 0.0f, 30.0f)},
        {"Player.mineDuration", On(&Player::mineDuration, 0.0f, 30.0f)},
        {"Player.mineSteerMultiplier", On(&Player::mineSteerMultiplier, 0.0f, 50.0f)},
        {"PlayerWilly.dampUp", On(&PlayerWilly::dampUp, 0.0f, 10.0f)},
        {"PlayerWilly.dampDown", On(&PlayerWilly::dampDown, 0.0f, 10.0f)},
        {"PlayerWilly.magnitude", On(&PlayerWilly::magnitude, 0.0f, 5.0f)},
        {"PlayerBoost.maxBoostSpeed", On(&PlayerBoost::maxBoostSpeed, 0.0f, 500.0f)},
        {"PlayerBoost.deAcelerationBoostSpeed", On(&PlayerBoost::deAcelerationBoostSpeed, 0.0f, 1000.0f)},
        {"PlayerEngine.roadEdgeDeAcceleretion", On(&PlayerEngine::roadEdgeDeAcceleretion, 0.0f, 500.0f)},
        {"PlayerEngine.lostSpeedInRoadEdge", On(&PlayerEngine::lostSpeedInRoadEdge, 0.0f, 1.0f)},
        {"PlayerEngine.speedLostMine", On(&PlayerEngine::speedLostMine, 0.0f, 1.0f)},
        {"PlayerNavMesh.forwardDamp", On(&PlayerNavMesh::forwardDamp, 0.0f, 100.0f)},
        {"PlayerNavMesh.sideDamp", On(&PlayerNavMesh::sideDamp, 0.0f, 100.0f)},
    };
    return fields;
}

} // namespace

// The names come out in alphabetical order, because the table is a sorted map.
std::vector<std::string> RiderTemplates::FieldNames() {
    std::vector<std::string> names;
    for (const auto& [name, field] : Fields())
        names.push_back(name);
    return names;
}

RiderTemplates RiderTemplates::Load(const std::string& path) {
    std::string text;
    // A file that can't be read never reaches Parse. The returned object holds just the error and
    // no characters.
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        RiderTemplates none;
        none.m_errors.push_back(path + ": the file " + BoundedJson::Words(problem));
        Log::Error(none.m_errors.back() + "; the riders keep their built-in handling");
        return none;
    }
    return Parse(text, path);
}

RiderTemplates RiderTemplates::Parse(const std::string& text, const std::string& source) {
    RiderTemplates result;
    // Only records the message, so checking carries on and one load reports the problems of all
    // riders together.
    auto fail = [&](const std::string& field, const std::string& reason) {
        result.m_errors.push_back(source + ": " + field + ": " + reason);
    };
    BoundedJson::Result parsed = BoundedJson::Parse(text);
    nlohmann::json& doc = parsed.json;
    // Size and depth problems get their own words; other failures, malformed JSON included, get
    // the expected shape. The order of the tests in the next branch matters: the document must be
    // known to be an object holding "riders" before it is indexed, since indexing another kind of
    // value throws.
    if (parsed.problem == BoundedJson::Problem::TooLarge || parsed.problem == BoundedJson::Problem::TooDeep) {
        fail("(file)", parsed.Why());
    } else if (!parsed.ok() || !doc.is_object() || !doc.contains("riders") || !doc["riders"].is_object()) {
        fail("riders", "expected {\"riders\": {\"<character>\": {...}}}");
    } else {
        for (const auto& [character, values] : doc["riders"].items()) {
            const std::string where = "riders." + character;
            if (!values.is_object()) {
                fail(where, "must be an object of tunables");
                continue;
            }
            Character c{character, {}};
            for (const auto& [name, value] : values.items()) {
                // Names must match a table key exactly, case included. Refusing unknown ones keeps
                // a misspelt tunable from being ignored unnoticed.
                auto field = Fields().find(name);
                if (field == Fields().end()) {
                    fail(where + "." + name, "is not a rider tunable");
                } else if (!value.is_number()) {
                    fail(where + "." + name, "must be a number");
                } else {
                    const float v = value.get<float>();
                    // Both ends of the range are allowed: Player.lifeLostFall runs from 0 to 1, so
                    // 1 is kept and 1.5 is an error. The finite test comes first because NaN would
                    // slip through both comparisons.
                    if (!std::isfinite(v) || v < field->second.min || v > field->second.max)
                        fail(where + "." + name, Log::Cat("must lie in ", field->second.min, "..",
                                                          field->second.max, ", not ", value.dump()));
                    else
                        c.tunables[name] = v;
                }
            }
            result.m_characters.push_back(std::move(c));
        }
    }
    // One bad number for one rider drops the values of the others too, so a ride never mixes file
    // values with defaults because of a mistake.
    if (!result.m_errors.empty()) {
        for (const std::string& e : result.m_errors)
            Log::Error(e);
        Log::Error(source + ": the riders keep their built-in handling");
        result.m_characters.clear();
    }
    return result;
}

void RiderTemplates::ApplyTo(GameObject& rider, const std::string& character) const {
    for (const Character& c : m_characters) {
        if (c.name != character) continue;
        // The lookup can't miss, and so can't throw: Parse stores only names it found in this same
        // table. Values were range-checked there and are written as they are.
        for (const auto& [name, value] : c.tunables)
            Fields().at(name).apply(rider, value);
    }
}

} // namespace zorbel
