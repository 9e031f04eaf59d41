#include "traffic/TrafficTablesLoader.h"

#include <algorithm>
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

// Walks one file, collecting every problem with the path of the field it is about.
class Checker {
public:
    Checker(std::string_view file, std::vector<std::string>& errors) : m_file(file), m_errors(errors) {}

    void Fail(const std::string& path, const std::string& reason) {
        m_errors.push_back(Log::Cat(m_file, ": ", path, ": ", reason));
    }

    // True when `j` is an object; an unknown field is reported, as it is most likely a typo.
    bool Object(const Json& j, const std::string& path, std::initializer_list<const char*> fields) {
        if (!j.is_object()) {
            Fail(path, "must be an object");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return it.key() == f; }))
                Fail(path + "." + it.key(), "unknown field");
        return true;
    }

    // Reads an optional number into `out` (kept when absent), checking lo <= value <= hi (lo exclusive if
    // asked).
    void Float(const Json& obj, const std::string& path, const char* key, float& out, float lo, float hi,
               bool aboveLo = false, bool required = false) {
        const std::string at = path + "." + key;
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required) Fail(at, "is missing");
            return;
        }
        if (!it->is_number()) {
            Fail(at, "must be a number");
            return;
        }
        const double d = it->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fail(at, "must be a finite number");
            return;
        }
        const auto f = static_cast<float>(d);
        if (aboveLo ? !(f > lo) : f < lo) {
            Fail(at, Log::Cat("must be ", aboveLo ? "more than " : "at least ", lo));
            return;
        }
        if (f > hi) {
            Fail(at, Log::Cat("must be at most ", hi));
            return;
        }
        out = f;
    }

    void Int(const Json& obj, const std::string& path, const char* key, int& out, int lo, int hi) {
        const std::string at = path + "." + key;
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_number_integer()) {
            Fail(at, "must be a whole number");
            return;
        }
        const auto v = it->get<std::int64_t>();
        if (v < lo || v > hi) {
            Fail(at, Log::Cat("must be from ", lo, " to ", hi));
            return;
        }
        out = static_cast<int>(v);
    }

private:
    std::string m_file;
    std::vector<std::string>& m_errors;
};

constexpr float BIG = 1.0e6f;

void ReadSpawner(Checker& check, const Json& j, const std::string& path, TrafficSpawnerSettings& s) {
    if (!check.Object(j, path,
                      {"updateFrecuency", "maxEnemies", "minDistance", "maxDistance", "speedOffset"}))
        return;
    check.Float(j, path, "updateFrecuency", s.updateFrecuency, 0.05f, 60.0f);
    check.Int(j, path, "maxEnemies", s.maxEnemies, 0, 100);
    check.Float(j, path, "minDistance", s.minDistance, 0.0f, 5000.0f);
    check.Float(j, path, "maxDistance", s.maxDistance, 0.0f, 5000.0f);
    check.Float(j, path, "speedOffset", s.speedOffset, -BIG, BIG);
    if (s.maxDistance < s.minDistance) check.Fail(path + ".maxDistance", "must be at least minDistance");
}

void ReadKind(Checker& check, const Json& j, const std::string& path, TrafficKindRow& row) {
    if (!check.Object(j, path,
                      {"kind", "rate", "spawnSize", "maxSpeed", "yawDamp", "damage", "confortDistance",
                       "staticObstacleDistance", "minDistance", "minTime", "maxTime", "waitTime"}))
        return;
    auto kind = j.find("kind");
    if (kind == j.end() || !kind->is_string()) {
        check.Fail(path + ".kind", "must be one of sedan, hatch, van, truck, bus, motorcycle");
    } else {
        row.kind = kind->get<std::string>();
        if (std::find(TrafficTables::KINDS.begin(), TrafficTables::KINDS.end(), row.kind) ==
            TrafficTables::KINDS.end())
            check.Fail(path + ".kind", Log::Cat("unknown kind \"", row.kind, "\""));
    }
    check.Float(j, path, "rate", row.rate, 0.0f, BIG, false, true);
    check.Float(j, path, "spawnSize", row.spawnSize, 0.0f, 1000.0f, false, true);
    check.Float(j, path, "maxSpeed", row.maxSpeed, 0.0f, 1000.0f, true, true);
    check.Float(j, path, "yawDamp", row.yawDamp, 0.0f, 1000.0f, true);
    check.Float(j, path, "damage", row.damage, 0.0f, 1.0f);
    check.Float(j, path, "confortDistance", row.confortDistance, 0.0f, 1000.0f, true);
    check.Float(j, path, "staticObstacleDistance", row.staticObstacleDistance, 0.0f, 1000.0f);
    check.Float(j, path, "minDistance", row.minDistance, 0.0f, 1000.0f);
    check.Float(j, path, "minTime", row.minTime, 0.0f, 600.0f);
    check.Float(j, path, "maxTime", row.maxTime, 0.0f, 600.0f);
    check.Float(j, path, "waitTime", row.waitTime, 0.0f, 600.0f);
    if (row.maxTime < row.minTime) check.Fail(path + ".maxTime", "must be at least minTime");
}

} // namespace

std::optional<TrafficTables> TrafficTablesLoader::LoadFile(const std::string& path) {
    m_errors.clear();
    std::ifstream in(path);
    if (!in) {
        m_errors.push_back(Log::Cat(path, ": file: cannot be read"));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

std::optional<TrafficTables> TrafficTablesLoader::LoadText(std::string_view text, std::string_view fileName) {
    m_errors.clear();
    Checker check(fileName, m_errors);
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        check.Fail("file", "is not valid JSON");
        return std::nullopt;
    }
    TrafficTables tables;
    if (!check.Object(root, "root", {"worlds"})) return std::nullopt;
    auto worlds = root.find("worlds");
    if (worlds == root.end()) {
        check.Fail("worlds", "is missing");
        return std::nullopt;
    }
    std::vector<const char*> names;
    for (std::string_view w : TrafficTables::WORLDS)
        names.push_back(w.data());
    if (!worlds->is_object()) {
        check.Fail("worlds", "must be an object");
        return std::nullopt;
    }
    for (auto it = worlds->begin(); it != worlds->end(); ++it)
        if (std::find(TrafficTables::WORLDS.begin(), TrafficTables::WORLDS.end(), it.key()) ==
            TrafficTables::WORLDS.end())
            check.Fail("worlds." + it.key(), "unknown world");
    for (std::size_t w = 0; w < TrafficTables::WORLDS.size(); ++w) {
        const std::string name(TrafficTables::WORLDS[w]);
        const std::string path = "worlds." + name;
        auto world = worlds->find(name);
        if (world == worlds->end()) {
            check.Fail(path, "is missing");
            continue;
        }
        if (!check.Object(*world, path, {"spawner", "kinds"})) continue;
        TrafficTable& table = tables.worlds[w];
        if (auto s = world->find("spawner"); s != world->end())
            ReadSpawner(check, *s, path + ".spawner", table.spawner);
        auto kinds = world->find("kinds");
        if (kinds == world->end() || !kinds->is_array() || kinds->empty()) {
            check.Fail(path + ".kinds", "must be a non-empty array");
            continue;
        }
        for (std::size_t k = 0; k < kinds->size(); ++k) {
            TrafficKindRow row;
            ReadKind(check, (*kinds)[k], Log::Cat(path, ".kinds[", k, "]"), row);
            table.kinds.push_back(row);
        }
    }
    if (!m_errors.empty()) return std::nullopt;
    return tables;
}

} // namespace zorbel
