/*
 * Turns traffic JSON into a TrafficTables, collecting problems in m_errors as it goes. LoadFile
 * reads the text and passes it to LoadText, which parses it, checks the outer structure and fills
 * one table per entry of WORLDS through ReadSpawner and ReadKind. A fault in the outer structure
 * ends the load at once, while faults inside a world are gathered so that one run reports them
 * together. A single problem anywhere rejects the whole result.
 */
#include "traffic/TrafficTablesLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/ContentChecker.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;

using Checker = ContentChecker;

// Reads an optional number into `out` (kept when absent or bad), checking lo <= value <= hi (lo exclusive if
// asked).
void Float(Checker& check, const Json& obj, const std::string& path, const char* key, float& out, float lo,
           float hi, bool aboveLo = false, bool required = false) {
    // The check works on a copy, so a rejected value cannot leak into `out`.
    float f = out;
    if (check.Float(obj, path, key, {lo, hi, aboveLo}, f, required ? "is missing" : nullptr)) out = f;
}

// The integer counterpart of Float, with both bounds inclusive. The value is read as 64 bits and
// narrowed only after it has passed the int bounds, so the cast cannot lose anything.
void Int(Checker& check, const Json& obj, const std::string& path, const char* key, int& out, int lo,
         int hi) {
    std::int64_t n = out;
    if (check.Int(obj, path, key, lo, hi, Checker::IntWords::FromTo, n)) out = static_cast<int>(n);
}

constexpr float BIG = 1.0e6f;

// Overwrites only the settings the object names; the rest keep what `s` held on entry.
void ReadSpawner(Checker& check, const Json& j, const std::string& path, TrafficSpawnerSettings& s) {
    if (!check.Object(j, path,
                      {"updateFrecuency", "maxEnemies", "minDistance", "maxDistance", "speedOffset"}))
        return;
    Float(check, j, path, "updateFrecuency", s.updateFrecuency, 0.05f, 60.0f);
    Int(check, j, path, "maxEnemies", s.maxEnemies, 0, 100);
    Float(check, j, path, "minDistance", s.minDistance, 0.0f, 5000.0f);
    Float(check, j, path, "maxDistance", s.maxDistance, 0.0f, 5000.0f);
    Float(check, j, path, "speedOffset", s.speedOffset, -BIG, BIG);
    // Compares the final values, built-in ones included: a file giving only minDistance 700 fails
    // against the built-in maxDistance of 600. Equal distances pass.
    if (s.maxDistance < s.minDistance) check.Fail(path + ".maxDistance", "must be at least minDistance");
}

// Fills `row` field by field and carries on after a bad one, so several faults in a row are
// reported together. Only a failed object check stops it early.
void ReadKind(Checker& check, const Json& j, const std::string& path, TrafficKindRow& row) {
    if (!check.Object(j, path,
                      {"kind", "rate", "spawnSize", "maxSpeed", "yawDamp", "damage", "confortDistance",
                       "staticObstacleDistance", "minDistance", "minTime", "maxTime", "waitTime",
                       "crashSpeed", "crashDistance"}))
        return;
    auto kind = j.find("kind");
    if (kind == j.end() || !kind->is_string()) {
        check.Fail(path + ".kind", "must be one of sedan, hatch, van, truck, bus, motorcycle");
    } else {
        row.kind = kind->get<std::string>();
        // An unknown name stays in the row, but the reported failure keeps that row from reaching
        // a caller.
        if (std::find(TrafficTables::KINDS.begin(), TrafficTables::KINDS.end(), row.kind) ==
            TrafficTables::KINDS.end())
            check.Fail(path + ".kind", Log::Cat("unknown kind \"", row.kind, "\""));
    }
    // The two trailing flags are aboveLo and required. Kind, rate, spawnSize and maxSpeed must be
    // given; a rate of 0 is accepted, a maxSpeed of 0 is not.
    Float(check, j, path, "rate", row.rate, 0.0f, BIG, false, true);
    Float(check, j, path, "spawnSize", row.spawnSize, 0.0f, 1000.0f, false, true);
    Float(check, j, path, "maxSpeed", row.maxSpeed, 0.0f, 1000.0f, true, true);
    Float(check, j, path, "yawDamp", row.yawDamp, 0.0f, 1000.0f, true);
    Float(check, j, path, "damage", row.damage, 0.0f, 1.0f);
    Float(check, j, path, "confortDistance", row.confortDistance, 0.0f, 1000.0f, true);
    Float(check, j, path, "staticObstacleDistance", row.staticObstacleDistance, 0.0f, 1000.0f);
    Float(check, j, path, "minDistance", row.minDistance, 0.0f, 1000.0f);
    Float(check, j, path, "minTime", row.minTime, 0.0f, 600.0f);
    Float(check, j, path, "maxTime", row.maxTime, 0.0f, 600.0f);
    Float(check, j, path, "waitTime", row.waitTime, 0.0f, 600.0f);
    // Zero is excluded because the slide lasts 1 / crashSpeed seconds; the built-in 0.8 gives 1.25
    // s.
    Float(check, j, path, "crashSpeed", row.crashSpeed, 0.0f, 1000.0f, true);
    Float(check, j, path, "crashDistance", row.crashDistance, 0.0f, 1000.0f);
    // As with the spawner distances, a minTime of 5 without a maxTime fails against the built-in
    // 4.
    if (row.maxTime < row.minTime) check.Fail(path + ".maxTime", "must be at least minTime");
}

} // namespace

std::optional<TrafficTables> TrafficTablesLoader::LoadFile(const std::string& path) {
    m_errors.clear();
    std::string text;
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        m_errors.push_back(Log::Cat(
            path, ": file: ",
            problem == BoundedJson::Problem::Unreadable ? "cannot be read" : BoundedJson::Words(problem)));
        return std::nullopt;
    }
    return LoadText(text, path);
}

std::optional<TrafficTables> TrafficTablesLoader::LoadText(std::string_view text, std::string_view fileName) {
    m_errors.clear();
    Checker check(fileName, m_errors);
    const BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (!parsed.ok()) {
        check.Fail("file", parsed.Why());
        return std::nullopt;
    }
    const Json& root = parsed.json;
    TrafficTables tables;
    if (!check.Object(root, "root", {"worlds"})) return std::nullopt;
    auto worlds = root.find("worlds");
    if (worlds == root.end()) {
        check.Fail("worlds", "is missing");
        return std::nullopt;
    }
    if (!worlds->is_object()) {
        check.Fail("worlds", "must be an object");
        return std::nullopt;
    }
    // Catches misspelt names, which the loop below would not see because it looks up only the
    // known worlds.
    for (auto it = worlds->begin(); it != worlds->end(); ++it)
        if (std::find(TrafficTables::WORLDS.begin(), TrafficTables::WORLDS.end(), it.key()) ==
            TrafficTables::WORLDS.end())
            check.Fail("worlds." + it.key(), "unknown world");
    // Walks WORLDS rather than the file, so that index w pairs each name with its slot in
    // `tables.worlds` whatever order the file uses.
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
        // The spawner may be left out, which keeps the built-in settings; the kinds may not.
        if (auto s = world->find("spawner"); s != world->end())
            ReadSpawner(check, *s, path + ".spawner", table.spawner);
        auto kinds = world->find("kinds");
        if (kinds == world->end() || !kinds->is_array() || kinds->empty()) {
            check.Fail(path + ".kinds", "must be a non-empty array");
            continue;
        }
        for (std::size_t k = 0; k < kinds->size(); ++k) {
            // A fresh row for each element, so omitted fields take the built-in values and not
            // those of the row before.
            TrafficKindRow row;
            ReadKind(check, (*kinds)[k], Log::Cat(path, ".kinds[", k, "]"), row);
            table.kinds.push_back(row);
        }
    }
    // The checker writes into m_errors, so an empty list means that every check passed.
    if (!m_errors.empty()) return std::nullopt;
    return tables;
}

} // namespace zorbel
