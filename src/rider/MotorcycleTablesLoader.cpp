#include "rider/MotorcycleTablesLoader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;

constexpr float INF = std::numeric_limits<float>::infinity();

// An allowed range; `aboveLo` makes the low end exclusive.
struct Range {
    float lo = -INF;
    float hi = INF;
    bool aboveLo = false;
};

constexpr Range ANY{};
constexpr Range NOT_NEGATIVE{0.0f, INF};
constexpr Range POSITIVE{0.0f, INF, true};
constexpr Range FRACTION{0.0f, 1.0f};
constexpr Range PITCH{0.1f, 4.0f};
constexpr Range FOV{1.0f, 179.0f};
constexpr Range PERCENT{0.0f, 100.0f};

// Walks one file, collecting every problem with the path of the field it is about.
class Checker {
public:
    Checker(std::string_view file, std::vector<std::string>& errors) : m_file(file), m_errors(errors) {}

    void Fail(const std::string& path, const std::string& reason) {
        m_errors.push_back(Log::Cat(m_file, ": ", path, ": ", reason));
    }

    // True when `j` is an object whose fields are all known; an unknown field is most likely a typo.
    bool Object(const Json& j, const std::string& path, std::initializer_list<const char*> fields) {
        if (!j.is_object()) {
            Fail(path, "must be an object");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* f : fields)
                known = known || it.key() == f;
            if (!known) Fail(Join(path, it.key()), "unknown field");
        }
        return true;
    }

    float Float(const Json& obj, const std::string& path, const char* key, Range range) {
        const std::string at = Join(path, key);
        const Json* v = Field(obj, at, key);
        if (!v) return 0.0f;
        if (!v->is_number()) {
            Fail(at, "must be a number");
            return 0.0f;
        }
        const double d = v->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fail(at, "must be a finite number");
            return 0.0f;
        }
        const auto f = static_cast<float>(d);
        if (range.aboveLo ? !(f > range.lo) : f < range.lo)
            Fail(at, Log::Cat("must be ", range.aboveLo ? "more than " : "at least ", range.lo));
        else if (f > range.hi)
            Fail(at, Log::Cat("must be at most ", range.hi));
        return f;
    }

    int32_t Int(const Json& obj, const std::string& path, const char* key, int64_t lo, int64_t hi) {
        const std::string at = Join(path, key);
        const Json* v = Field(obj, at, key);
        if (!v) return 0;
        if (!v->is_number_integer()) {
            Fail(at, "must be a whole number");
            return 0;
        }
        const bool isUnsigned = v->is_number_unsigned();
        const int64_t n =
            isUnsigned && v->get<uint64_t>() > static_cast<uint64_t>(hi) ? hi + 1 : v->get<int64_t>();
        if (n < lo || n > hi) {
            Fail(at, Log::Cat("must be from ", lo, " to ", hi));
            return 0;
        }
        return static_cast<int32_t>(n);
    }

    std::string Text(const Json& obj, const std::string& path, const char* key) {
        const std::string at = Join(path, key);
        const Json* v = Field(obj, at, key);
        if (!v) return {};
        if (!v->is_string() || v->get<std::string>().empty()) {
            Fail(at, "must be a non-empty text");
            return {};
        }
        return v->get<std::string>();
    }

    // The list under `key`, or null (logged) when it is missing, not a list, or empty while it must not be.
    const Json* List(const Json& obj, const std::string& path, const char* key, bool mayBeEmpty) {
        const std::string at = Join(path, key);
        const Json* v = Field(obj, at, key);
        if (!v) return nullptr;
        if (!v->is_array()) {
            Fail(at, "must be a list");
            return nullptr;
        }
        if (v->empty() && !mayBeEmpty) {
            Fail(at, "must not be empty");
            return nullptr;
        }
        return v;
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string Item(const std::string& path, std::size_t i) { return Log::Cat(path, "[", i, "]"); }

private:
    const Json* Field(const Json& obj, const std::string& at, const char* key) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            Fail(at, "missing");
            return nullptr;
        }
        return &*it;
    }

    std::string_view m_file;
    std::vector<std::string>& m_errors;
};

constexpr int64_t MAX_PRICE = std::numeric_limits<int32_t>::max();

TorquePlayerEngine ReadBand(Checker& c, const Json& j, const std::string& path) {
    TorquePlayerEngine b;
    if (!c.Object(
            j, path,
            {"minSpeed", "maxSpeed", "torque", "minPitch", "maxPitch", "minVolume", "maxVolume", "fov"}))
        return b;
    b.minSpeed = c.Float(j, path, "minSpeed", NOT_NEGATIVE);
    b.maxSpeed = c.Float(j, path, "maxSpeed", {b.minSpeed, INF});
    b.torque = c.Float(j, path, "torque", NOT_NEGATIVE);
    b.minPitch = c.Float(j, path, "minPitch", PITCH);
    b.maxPitch = c.Float(j, path, "maxPitch", {std::max(PITCH.lo, b.minPitch), PITCH.hi});
    b.minVolume = c.Float(j, path, "minVolume", FRACTION);
    b.maxVolume = c.Float(j, path, "maxVolume", FRACTION);
    b.fov = c.Float(j, path, "fov", FOV);
    return b;
}

EngineElement ReadEngine(Checker& c, const Json& j, const std::string& path) {
    EngineElement e;
    if (!c.Object(j, path,
                  {"upgradeCost", "initSpeed", "minSpeed", "maxSpeed", "acceleration", "deAcceleration",
                   "brakeAcceleration", "flyingDeAcceleration", "torque"}))
        return e;
    e.upgradeCost = c.Int(j, path, "upgradeCost", 0, MAX_PRICE);
    e.minSpeed = c.Float(j, path, "minSpeed", NOT_NEGATIVE);
    e.maxSpeed = c.Float(j, path, "maxSpeed", {e.minSpeed, INF, e.minSpeed <= 0.0f});
    e.initSpeed = c.Float(j, path, "initSpeed", {e.minSpeed, e.maxSpeed});
    e.acceleration = c.Float(j, path, "acceleration", NOT_NEGATIVE);
    e.deAcceleration = c.Float(j, path, "deAcceleration", NOT_NEGATIVE);
    e.brakeAcceleration = c.Float(j, path, "brakeAcceleration", NOT_NEGATIVE);
    e.flyingDeAcceleration = c.Float(j, path, "flyingDeAcceleration", ANY);
    const Json* bands = c.List(j, path, "torque", false);
    if (!bands) return e;
    const std::string at = Checker::Join(path, "torque");
    for (std::size_t i = 0; i < bands->size(); ++i) {
        const std::string bandPath = Checker::Item(at, i);
        TorquePlayerEngine band = ReadBand(c, (*bands)[i], bandPath);
        // The band search takes the first band that holds the speed: out of order, a later gear would never
        // be reached.
        if (!e.torque.empty()) {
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
    n.upgradeCost = c.Int(j, path, "upgradeCost", 0, MAX_PRICE);
    n.acceleration = c.Float(j, path, "acceleration", NOT_NEGATIVE);
    n.chargeTime = c.Float(j, path, "chargeTime", NOT_NEGATIVE);
    n.dischargeTime = c.Float(j, path, "dischargeTime", POSITIVE); // the gauge drains over it
    n.maxSpeed = c.Float(j, path, "maxSpeed", NOT_NEGATIVE);
    n.deceleration = c.Float(j, path, "deceleration", NOT_NEGATIVE);
    return n;
}

JumpElement ReadJump(Checker& c, const Json& j, const std::string& path) {
    JumpElement r;
    if (!c.Object(j, path, {"upgradeCost", "maxSpeed", "deAcceleration", "chargeTime", "dischargeTime"}))
        return r;
    r.upgradeCost = c.Int(j, path, "upgradeCost", 0, MAX_PRICE);
    r.maxSpeed = c.Float(j, path, "maxSpeed", NOT_NEGATIVE);
    r.deAcceleration = c.Float(j, path, "deAcceleration", NOT_NEGATIVE);
    r.chargeTime = c.Float(j, path, "chargeTime", NOT_NEGATIVE);
    r.dischargeTime = c.Float(j, path, "dischargeTime", NOT_NEGATIVE);
    return r;
}

ShieldElement ReadShield(Checker& c, const Json& j, const std::string& path) {
    ShieldElement s;
    if (!c.Object(j, path, {"upgradeCost", "shield"})) return s;
    s.upgradeCost = c.Int(j, path, "upgradeCost", 0, MAX_PRICE);
    s.shield = c.Float(j, path, "shield", FRACTION);
    return s;
}

Helmet ReadHelmet(Checker& c, const Json& j, const std::string& path) {
    Helmet h;
    if (!c.Object(j, path, {"model", "bonus", "price"})) return h;
    h.model = c.Text(j, path, "model");
    h.bonus = c.Float(j, path, "bonus", PERCENT);
    h.price = c.Int(j, path, "price", 0, MAX_PRICE);
    return h;
}

template <typename Row, typename Read>
std::vector<Row> ReadRows(Checker& c, const Json& obj, const std::string& path, const char* key, Read read) {
    std::vector<Row> rows;
    const Json* list = c.List(obj, path, key, false);
    if (!list) return rows;
    const std::string at = Checker::Join(path, key);
    for (std::size_t i = 0; i < list->size(); ++i)
        rows.push_back(read(c, (*list)[i], Checker::Item(at, i)));
    return rows;
}

} // namespace

std::optional<MotorcycleTables> MotorcycleTablesLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_errors = {Log::Cat(path, ": cannot be read")};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

std::optional<MotorcycleTables> MotorcycleTablesLoader::LoadText(std::string_view text,
                                                                 std::string_view fileName) {
    m_errors.clear();
    Checker c(fileName, m_errors);
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        c.Fail("(file)", "is not valid JSON");
        return std::nullopt;
    }
    if (!c.Object(root, "(file)", {"motorcycles", "helmets"})) return std::nullopt;

    MotorcycleTables tables;
    tables.motorcycles.resize(MotorcycleTables::MOTORCYCLE_COUNT);
    std::array<bool, MotorcycleTables::MOTORCYCLE_COUNT> seen{};
    if (const Json* list = c.List(root, "", "motorcycles", false)) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string path = Checker::Item("motorcycles", i);
            const Json& j = (*list)[i];
            if (!c.Object(j, path, {"model", "name", "engine", "jump", "nitro", "shield"})) continue;
            const Json* modelField = j.contains("model") ? &j["model"] : nullptr;
            const int32_t model = c.Int(j, path, "model", 0, MotorcycleTables::MOTORCYCLE_COUNT - 1);
            const bool validModel =
                modelField && modelField->is_number_integer() && model == modelField->get<int64_t>();
            MotorcycleTable t;
            t.model = model;
            t.name = c.Text(j, path, "name");
            t.engine = ReadRows<EngineElement>(c, j, path, "engine", ReadEngine);
            t.jump = ReadRows<JumpElement>(c, j, path, "jump", ReadJump);
            t.nitro = ReadRows<NitroElement>(c, j, path, "nitro", ReadNitro);
            t.shield = ReadRows<ShieldElement>(c, j, path, "shield", ReadShield);
            if (!validModel) continue;
            if (seen[model]) {
                c.Fail(Checker::Join(path, "model"), Log::Cat("model ", model, " appears twice"));
                continue;
            }
            seen[model] = true;
            tables.motorcycles[model] = std::move(t);
        }
        for (int32_t m = 0; m < MotorcycleTables::MOTORCYCLE_COUNT; ++m)
            if (!seen[m]) c.Fail("motorcycles", Log::Cat("model ", m, " is missing"));
    }
    if (const Json* list = c.List(root, "", "helmets", true))
        for (std::size_t i = 0; i < list->size(); ++i)
            tables.helmets.push_back(ReadHelmet(c, (*list)[i], Checker::Item("helmets", i)));

    if (!m_errors.empty()) return std::nullopt;
    return tables;
}

} // namespace zorbel
