/*
 * Turns the JSON text of the motorcycles and helmets into a MotorcycleTables, and gives it back
 * only when nothing was found wrong. LoadFile reads the text and hands it to LoadText, which
 * parses it, walks the motorcycles and then the helmets, and lets one small reader per row type
 * fill its struct. The readers share one checker that writes into m_errors, and they carry on
 * after a bad field with a default in its place, so one load can report many mistakes together.
 * The final check on m_errors keeps those placeholder values from reaching the caller.
 */
#include "rider/MotorcycleTablesLoader.h"

#include <array>

#include <nlohmann/json.hpp>

#include "core/ContentChecker.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;
using Checker = ContentChecker;
using Range = ContentChecker::Range;

constexpr float INF = ContentChecker::INF;

constexpr Range ANY{};
constexpr Range NOT_NEGATIVE{0.0f, INF};
// The third value shuts out the lower bound itself: 0 is refused here but accepted by
// NOT_NEGATIVE.
constexpr Range POSITIVE{0.0f, INF, true};
constexpr Range FRACTION{0.0f, 1.0f};
constexpr Range PITCH{0.1f, 4.0f};
constexpr Range FOV{1.0f, 179.0f};
constexpr Range PERCENT{0.0f, 100.0f};

// Every field of these tables must be written out; a bad one reads as zero (the load fails anyway).
constexpr const char* MISSING = "missing";

float Float(Checker& c, const Json& obj, const std::string& path, const char* key, Range range) {
    float f = 0.0f;
    c.Float(obj, path, key, range, f, MISSING);
    return f;
}

int32_t Int(Checker& c, const Json& obj, const std::string& path, const char* key, int64_t lo, int64_t hi) {
    int64_t n = 0;
    c.Int(obj, path, key, lo, hi, Checker::IntWords::FromTo, n, MISSING);
    // The callers pass MAX_PRICE as the upper bound, so an accepted number fits; a wider bound
    // would need a wider return type.
    return static_cast<int32_t>(n);
}

std::string Text(Checker& c, const Json& obj, const std::string& path, const char* key) {
    std::string text;
    c.Text(obj, path, key, text, "must be a non-empty text", MISSING);
    return text;
}

// The list under `key`, or null (logged) when it is missing, not a list, or empty while it must not be.
const Json* List(Checker& c, const Json& obj, const std::string& path, const char* key, bool mayBeEmpty) {
    const Json* v = c.Field(obj, path, key, MISSING);
    if (!v) return nullptr;
    if (!v->is_array()) {
        c.Fail(Checker::Join(path, key), "must be a list");
        return nullptr;
    }
    if (v->empty() && !mayBeEmpty) {
        c.Fail(Checker::Join(path, key), "must not be empty");
        return nullptr;
    }
    return v;
}

constexpr int64_t MAX_PRICE = std::numeric_limits<int32_t>::max();

TorquePlayerEngine ReadBand(Checker& c, const Json& j, const std::string& path) {
    TorquePlayerEngine b;
    if (!c.Object(
            j, path,
            {"minSpeed", "maxSpeed", "torque", "minPitch", "maxPitch", "minVolume", "maxVolume", "fov"}))
        return b;
    b.minSpeed = Float(c, j, path, "minSpeed", NOT_NEGATIVE);
    b.maxSpeed = Float(c, j, path, "maxSpeed", {b.minSpeed, INF});
    b.torque = Float(c, j, path, "torque", NOT_NEGATIVE);
    b.minPitch = Float(c, j, path, "minPitch", PITCH);
    // A bad minPitch has come back as 0, and the max then keeps the bound at 0.1; with a minPitch
    // of 0.8 the range is 0.8 to 4.
    b.maxPitch = Float(c, j, path, "maxPitch", {std::max(PITCH.lo, b.minPitch), PITCH.hi});
    b.minVolume = Float(c, j, path, "minVolume", FRACTION);
    b.maxVolume = Float(c, j, path, "maxVolume", FRACTION);
    b.fov = Float(c, j, path, "fov", FOV);
    return b;
}

EngineElement ReadEngine(Checker& c, const Json& j, const std::string& path) {
    EngineElement e;
    // These are the keys the row may hold, so a new field has to be added to this list as well as
    // read below.
    if (!c.Object(j, path,
                  {"upgradeCost", "initSpeed", "minSpeed", "maxSpeed", "acceleration", "deAcceleration",
                   "brakeAcceleration", "flyingDeAcceleration", "torque"}))
        return e;
    e.upgradeCost = Int(c, j, path, "upgradeCost", 0, MAX_PRICE);
    e.minSpeed = Float(c, j, path, "minSpeed", NOT_NEGATIVE);
    // The bound is open while minSpeed is 0, which refuses a top speed of 0; with a minSpeed of 5,
    // a maxSpeed of 5 still passes.
    e.maxSpeed = Float(c, j, path, "maxSpeed", {e.minSpeed, INF, e.minSpeed <= 0.0f});
    // Read after both limits because it depends on them: with 0 and 60, an initSpeed of 15 passes
    // and 61 fails.
    e.initSpeed = Float(c, j, path, "initSpeed", {e.minSpeed, e.maxSpeed});
    e.acceleration = Float(c, j, path, "acceleration", NOT_NEGATIVE);
    e.deAcceleration = Float(c, j, path, "deAcceleration", NOT_NEGATIVE);
    e.brakeAcceleration = Float(c, j, path, "brakeAcceleration", NOT_NEGATIVE);
    // Either sign is accepted, as the built-in tables use negative values here.
    e.flyingDeAcceleration = Float(c, j, path, "flyingDeAcceleration", ANY);
    const Json* bands = List(c, j, path, "torque", false);
    if (!bands) return e;
    const std::string at = Checker::Join(path, "torque");
    for (std::size_t i = 0; i < bands->size(); ++i) {
        const std::string bandPath = Checker::Item(at, i);
        TorquePlayerEngine band = ReadBand(c, (*bands)[i], bandPath);
        // The band search takes the first band that holds the speed: out of order, a later gear would never
        // be reached.
        if (!e.torque.empty()) {
            // Starts are compared with starts and ends with ends, so gaps and overlaps pass. After
            // a band of 0 to 18, one of 15 to 35 is accepted, and one of 10 to 15 is refused for
            // its end.
            const TorquePlayerEngine& prev = e.torque.back();
            if (band.minSpeed < prev.minSpeed)
                c.Fail(Checker::Join(bandPath, "minSpeed"),
                       Log::Cat("bands must be in ascending speed order (previous band starts at ",
                                prev.minSpeed, ")"));
            else if (band.maxSpeed < prev.maxSpeed)
                c.Fail(Checker::Join(bandPath, "maxSpeed"),
                       Log::Cat("bands must be in ascending speed order (previous band ends at ",
                                prev.maxSpeed, ")"));
        }
        e.torque.push_back(band);
    }
    return e;
}

NitroElement ReadNitro(Checker& c, const Json& j, const std::string& path) {
    NitroElement n;
    if (!c.Object(j, path,
                  {"upgradeCost", "acceleration", "chargeTime", "dischargeTime", "maxSpeed", "deceleration"}))
        return n;
    n.upgradeCost = Int(c, j, path, "upgradeCost", 0, MAX_PRICE);
    n.acceleration = Float(c, j, path, "acceleration", NOT_NEGATIVE);
    n.chargeTime = Float(c, j, path, "chargeTime", NOT_NEGATIVE);
    n.dischargeTime = Float(c, j, path, "dischargeTime", POSITIVE); // the gauge drains over it
    n.maxSpeed = Float(c, j, path, "maxSpeed", NOT_NEGATIVE);
    n.deceleration = Float(c, j, path, "deceleration", NOT_NEGATIVE);
    return n;
}

JumpElement ReadJump(Checker& c, const Json& j, const std::string& path) {
    JumpElement r;
    if (!c.Object(j, path, {"upgradeCost", "maxSpeed", "deAcceleration", "chargeTime", "dischargeTime"}))
        return r;
    r.upgradeCost = Int(c, j, path, "upgradeCost", 0, MAX_PRICE);
    r.maxSpeed = Float(c, j, path, "maxSpeed", NOT_NEGATIVE);
    r.deAcceleration = Float(c, j, path, "deAcceleration", NOT_NEGATIVE);
    r.chargeTime = Float(c, j, path, "chargeTime", NOT_NEGATIVE);
    r.dischargeTime = Float(c, j, path, "dischargeTime", NOT_NEGATIVE);
    return r;
}

ShieldElement ReadShield(Checker& c, const Json& j, const std::string& path) {
    ShieldElement s;
    if (!c.Object(j, path, {"upgradeCost", "shield"})) return s;
    s.upgradeCost = Int(c, j, path, "upgradeCost", 0, MAX_PRICE);
    s.shield = Float(c, j, path, "shield", FRACTION);
    return s;
}

Helmet ReadHelmet(Checker& c, const Json& j, const std::string& path) {
    Helmet h;
    if (!c.Object(j, path, {"model", "bonus", "price"})) return h;
    h.model = Text(c, j, path, "model");
    h.bonus = Float(c, j, path, "bonus", PERCENT);
    h.price = Int(c, j, path, "price", 0, MAX_PRICE);
    return h;
}

// File order is kept because the position is the upgrade level: the first entry is level 0. An
// empty list is refused, so an accepted table has at least that level.
template <typename Row, typename Read>
std::vector<Row> ReadRows(Checker& c, const Json& obj, const std::string& path, const char* key, Read read) {
    std::vector<Row> rows;
    const Json* list = List(c, obj, path, key, false);
    if (!list) return rows;
    const std::string at = Checker::Join(path, key);
    for (std::size_t i = 0; i < list->size(); ++i)
        rows.push_back(read(c, (*list)[i], Checker::Item(at, i)));
    return rows;
}

} // namespace

std::optional<MotorcycleTables> MotorcycleTablesLoader::LoadFile(const std::string& path) {
    std::string text;
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        m_errors = {Log::Cat(path, ": ",
                             problem == BoundedJson::Problem::Unreadable ? "cannot be read"
                                                                         : BoundedJson::Words(problem))};
        return std::nullopt;
    }
    return LoadText(text, path);
}

std::optional<MotorcycleTables> MotorcycleTablesLoader::LoadText(std::string_view text,
                                                                 std::string_view fileName) {
    // The last check takes m_errors as the verdict on this text, so a message left from an earlier
    // load would refuse a good file.
    m_errors.clear();
    Checker c(fileName, m_errors);
    const BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (!parsed.ok()) {
        c.Fail("(file)", parsed.Why());
        return std::nullopt;
    }
    const Json& root = parsed.json;
    // "garage" is the garage's catalogue, read by the garage itself.
    if (!c.Object(root, "(file)", {"motorcycles", "helmets", "garage"})) return std::nullopt;

    MotorcycleTables tables;
    // The slots exist up front because entries are stored by model number, whatever their order in
    // the file; seen records which slots were filled.
    tables.motorcycles.resize(MotorcycleTables::MOTORCYCLE_COUNT);
    std::array<bool, MotorcycleTables::MOTORCYCLE_COUNT> seen{};
    if (const Json* list = List(c, root, "", "motorcycles", false)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string path = Checker::Item("motorcycles", i);
            const Json& j = (*list)[i];
            if (!c.Object(j, path,
                          {"model", "name", "price", "blockSkulls", "engine", "jump", "nitro", "shield"}))
                continue;
            int64_t model = 0;
            // The result is kept for later instead of skipping at once, so the other fields of an
            // entry with a bad number are still checked.
            const bool validModel = c.Int(j, path, "model", 0, MotorcycleTables::MOTORCYCLE_COUNT - 1,
                                          Checker::IntWords::FromTo, model, MISSING);
            MotorcycleTable t;
            t.model = static_cast<int32_t>(model);
            t.name = Text(c, j, path, "name");
            // The garage's price and skulls may be left out: the motorcycle is then not for sale.
            int64_t price = 0, skulls = 0;
            // Without MISSING an absent key is no error and the 0 stays, but a value that is
            // present still has to be in range.
            c.Int(j, path, "price", 0, MAX_PRICE, Checker::IntWords::FromTo, price);
            c.Int(j, path, "blockSkulls", 0, 100000, Checker::IntWords::FromTo, skulls);
            t.price = static_cast<int32_t>(price);
            t.blockSkulls = static_cast<int32_t>(skulls);
            t.engine = ReadRows<EngineElement>(c, j, path, "engine", ReadEngine);
            t.jump = ReadRows<JumpElement>(c, j, path, "jump", ReadJump);
            t.nitro = ReadRows<NitroElement>(c, j, path, "nitro", ReadNitro);
            t.shield = ReadRows<ShieldElement>(c, j, path, "shield", ReadShield);
            // A refused number has left model at 0, so going on would fill slot 0 and make the
            // real model 0 look like a duplicate.
            if (!validModel) continue;
            if (seen[model]) {
                c.Fail(Checker::Join(path, "model"), Log::Cat("model ", model, " appears twice"));
                continue;
            }
            seen[model] = true;
            tables.motorcycles[model] = std::move(t);
        }
        // Runs inside the list check, so a missing list gives its own message without ten more. A
        // single entry numbered 10 instead of 9 gives two: the number out of range, then model 9
        // missing.
        for (int32_t m = 0; m < MotorcycleTables::MOTORCYCLE_COUNT; ++m)
            if (!seen[m]) c.Fail("motorcycles", Log::Cat("model ", m, " is missing"));
    }
    // The key must be present but the list may be empty. Order matters: a helmet's number is its
    // index plus one, so moving an entry changes which helmet a saved number means.
    if (const Json* list = List(c, root, "", "helmets", true))
        for (std::size_t i = 0; i < list->size(); ++i)
            tables.helmets.push_back(ReadHelmet(c, (*list)[i], Checker::Item("helmets", i)));

    if (!m_errors.empty()) return std::nullopt;
    return tables;
}

} // namespace zorbel
