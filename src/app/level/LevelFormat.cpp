/*
 * Reads level files into a LevelDefinition and writes them back as text. Load checks the file
 * itself and passes its text to Parse, which turns it into JSON and runs one reader per part of
 * the level. The readers share one Checker, which records the first error and the warnings in the
 * result, and they stop as soon as something fails. Their order matters, because later parts are
 * checked against the road and the finish read earlier. Write builds an ordered document and lays
 * it out so that a segment, checkpoint or hazard takes one line.
 */
#include "app/level/LevelFormat.h"

#include "app/level/LevelChecker.h"
#include "app/level/LevelElementsFormat.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Checker = LevelChecker;

// A segment may be as short as 1 m, so the limit on road length alone would still let through
// 100,000 of them.
constexpr int MAX_SEGMENTS = 20000;
constexpr int MAX_CHECKPOINTS = 1000;
constexpr int MAX_HAZARDS = 1000;

// The chain stops at the first field that fails, so the error names that field and the ones after
// it stay unread. Each call gives the key and then the name used in messages; they are equal here
// because these fields sit at the top of the document.
bool ReadLevelFields(Checker& c, const Json& doc, Level& level) {
    return c.Int(doc, "maxTime", "maxTime", level.maxTime, 1, 36000) &&
           c.Bool(doc, "isNight", "isNight", level.isNight) &&
           c.Int(doc, "minCombo", "minCombo", level.minCombo, 0, 1000000) &&
           c.Int(doc, "minCoins", "minCoins", level.minCoins, 0, 10000000) &&
           c.Float(doc, "minTime", "minTime", level.minTime, 0.0f, 36000.0f) &&
           c.Int(doc, "unblockSkulls", "unblockSkulls", level.unblockSkulls, 0, 1000000) &&
           c.Bool(doc, "disableEnemyAI", "disableEnemyAI", level.disableEnemyAI) &&
           c.Int(doc, "maxAttempts", "maxAttempts", level.maxAttempts, 0, 1000000) &&
           c.Float(doc, "roadLength", "roadLength", level.roadLength, 0.0f, LevelFormat::MAX_ROAD_LENGTH) &&
           c.Float(doc, "cameraClipingDistance", "cameraClipingDistance", level.cameraClipingDistance, 10.0f,
                   100000.0f) &&
           c.Bool(doc, "assetBundle", "assetBundle", level.assetBundle) &&
           c.String(doc, "assetBundleName", "assetBundleName", level.assetBundleName, 256);
}

bool ReadRoad(Checker& c, const Json& doc, LevelDefinition& def) {
    const Json* road = c.Object(doc, "road", "road", true);
    if (!road) return false;
    c.WarnUnknown(*road, "road.", {"laneSpacing", "vergeWidth", "segments"});
    if (!c.Float(*road, "laneSpacing", "road.laneSpacing", def.laneSpacing, 2.0f, 8.0f) ||
        !c.Float(*road, "vergeWidth", "road.vergeWidth", def.vergeWidth, 0.5f, 20.0f))
        return false;
    const Json* segments = c.Array(*road, "segments", "road.segments", true, MAX_SEGMENTS);
    if (!segments) return false;
    if (segments->empty()) return c.Fail("road.segments", "must hold at least one segment");
    // Summed as a double so that rounding does not build up over thousands of short segments.
    double total = 0.0;
    for (std::size_t i = 0; i < segments->size(); ++i) {
        const Json& entry = (*segments)[i];
        const std::string field = "road.segments[" + std::to_string(i) + "]";
        if (!entry.is_object()) return c.Fail(field, "must be an object");
        c.WarnUnknown(entry, field + ".", {"length", "turn", "climb", "bank"});
        RoadSegment s;
        if (!c.Float(entry, "length", field + ".length", s.length, 1.0f, 5000.0f, true) ||
            !c.Float(entry, "turn", field + ".turn", s.turn, -180.0f, 180.0f) ||
            !c.Float(entry, "climb", field + ".climb", s.climb, -500.0f, 500.0f) ||
            !c.Float(entry, "bank", field + ".bank", s.bank, -25.0f, 25.0f))
            return false;
        const float turnRadians = Mathf::Abs(s.turn) * Mathf::Deg2Rad;
        // Radius is length over angle in radians. A 50 m segment turning 90 degrees (1.571 rad)
        // has a radius of about 31.8 m and passes; at 35 m it is about 22.3 m and is refused. The
        // test for a turn above zero keeps straight segments out of the division.
        if (turnRadians > 0.0f && s.length / turnRadians < LevelFormat::MIN_TURN_RADIUS)
            return c.Fail(field + ".turn",
                          "bends too sharply: a radius of " + LevelChecker::Number(s.length / turnRadians) +
                              " m (at least " + LevelChecker::Number(LevelFormat::MIN_TURN_RADIUS) + ")");
        // The limit holds uphill and downhill alike: a 100 m segment may climb or fall by at most
        // 25 m.
        if (Mathf::Abs(s.climb) > LevelFormat::MAX_GRADE * s.length)
            return c.Fail(field + ".climb", "is too steep for the length: at most " +
                                                LevelChecker::Number(LevelFormat::MAX_GRADE * s.length));
        total += s.length;
        def.segments.push_back(s);
    }
    // Each segment can be within its own limits while the road as a whole is too long, so the sum
    // is checked once the list is read.
    if (total > LevelFormat::MAX_ROAD_LENGTH)
        return c.Fail("road.segments", "add up to " + LevelChecker::Number(total) + " m (at most " +
                                           LevelChecker::Number(LevelFormat::MAX_ROAD_LENGTH) + ")");
    return true;
}

bool ReadCourse(Checker& c, const Json& doc, LevelDefinition& def) {
    // Adds up the segments that ReadRoad stored, so the road has to be read first.
    const float total = def.RoadTotalLength();
    if (!c.Float(doc, "finishDistance", "finishDistance", def.finishDistance, 0.0f,
                 LevelFormat::MAX_ROAD_LENGTH, true))
        return false;
    if (def.finishDistance < 50.0f) return c.Fail("finishDistance", "must be at least 50 m from the start");
    if (def.finishDistance > total)
        return c.Fail("finishDistance",
                      "is past the end of the road (" + LevelChecker::Number(total) + " m)");

    const Json* list = c.Array(doc, "checkpoints", "checkpoints", false, MAX_CHECKPOINTS);
    // A null list means either that the key is absent, which is fine, or that its value was
    // refused; only failed() tells the two apart.
    if (c.failed()) return false;
    if (list) {
        // Starting from 0 with a strict comparison refuses a checkpoint on the start line as well
        // as two at the same distance.
        float previous = 0.0f;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& entry = (*list)[i];
            const std::string field = "checkpoints[" + std::to_string(i) + "]";
            if (!entry.is_object()) return c.Fail(field, "must be an object");
            c.WarnUnknown(entry, field + ".", {"distance", "timeBonus"});
            CheckpointDefinition cp;
            if (!c.Float(entry, "distance", field + ".distance", cp.distance, 0.0f,
                         LevelFormat::MAX_ROAD_LENGTH, true) ||
                !c.Int(entry, "timeBonus", field + ".timeBonus", cp.timeBonus, 0, 3600))
                return false;
            if (cp.distance <= previous)
                return c.Fail(field + ".distance", "must be further along the road than the one before (" +
                                                       LevelChecker::Number(previous) + " m)");
            // A checkpoint exactly at the finish is refused too.
            if (cp.distance >= def.finishDistance)
                return c.Fail(field + ".distance", "must come before the finish (" +
                                                       LevelChecker::Number(def.finishDistance) + " m)");
            previous = cp.distance;
            def.checkpoints.push_back(cp);
        }
    }

    if (const Json* scenery = c.Object(doc, "scenery", "scenery", false)) {
        c.WarnUnknown(*scenery, "scenery.", {"density"});
        if (!c.Float(*scenery, "density", "scenery.density", def.sceneryDensity, 0.0f, 50.0f)) return false;
    }
    // A scenery value of the wrong type also gives a null pointer and skips the block above, so
    // the failure is picked up here.
    return !c.failed();
}

// Hazards are optional: level files from before them load as levels without any.
bool ReadHazards(Checker& c, const Json& doc, LevelDefinition& def) {
    const Json* list = c.Array(doc, "hazards", "hazards", false, MAX_HAZARDS);
    if (c.failed()) return false;
    // Absent hazards are a success and leave the list empty; a refused value has already returned
    // false above.
    if (!list) return true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string field = "hazards[" + std::to_string(i) + "]";
        if (!entry.is_object()) return c.Fail(field, "must be an object");
        c.WarnUnknown(entry, field + ".", {"kind", "distance", "offset", "size"});
        std::string kindName;
        if (!c.String(entry, "kind", field + ".kind", kindName, 32)) return false;
        const std::optional<HazardKind> kind = HazardKindFromName(kindName);
        if (!kind) return c.Fail(field + ".kind", "must be one of Obstacle, KillZone, Hole, Meteorite");
        HazardDefinition hazard;
        hazard.kind = *kind;
        // The finish is the upper limit here, so ReadCourse must have run before. Unlike
        // checkpoints, hazards may come in any order and may share a distance.
        if (!c.Float(entry, "distance", field + ".distance", hazard.distance, 0.0f, def.finishDistance,
                     true) ||
            !c.Float(entry, "offset", field + ".offset", hazard.offset, -30.0f, 30.0f) ||
            !c.Float(entry, "size", field + ".size", hazard.size, 0.0f, 1000.0f))
            return false;
        def.hazards.push_back(hazard);
    }
    return true;
}

// Floats go into the document by their shortest decimal form, so files read "3.5", not "3.5000000001".
double Tidy(float v) {
    // Widening 0.1f straight to double would print as 0.10000000149011612. Going through the
    // shortest text "0.1" and reading that as a double prints 0.1. If the conversion to text
    // fails, the plain widened value is used.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc{}) return v;
    double out = v;
    std::from_chars(buffer, end, out);
    return out;
}

// Writes one object on a single line, such as {"distance": 500.0, "timeBonus": 15}. Keys are put
// between quotes as they are, so they must be plain names that need no escaping.
std::string Row(const OrderedJson& object) {
    std::string out = "{";
    bool first = true;
    for (const auto& item : object.items()) {
        out += (first ? "\"" : ", \"") + item.key() + "\": " + item.value().dump();
        first = false;
    }
    return out + "}";
}

// Objects one key a line; lists of objects one object a line.
std::string Pretty(const OrderedJson& value, int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    if (value.is_object()) {
        // Without this an empty object would be spread over two lines.
        if (value.empty()) return "{}";
        std::string out = "{\n";
        std::size_t i = 0;
        for (const auto& item : value.items()) {
            // Dumping the key as a JSON string adds the quotes and any escapes it needs. The value
            // is laid out two spaces deeper, so nested objects line up under their key.
            out += inner + Json(item.key()).dump() + ": " + Pretty(item.value(), indent + 2);
            // The count goes up before the comparison, so the last entry gets no comma, which JSON
            // would not accept.
            out += ++i < value.size() ? ",\n" : "\n";
        }
        return out + pad + "}";
    }
    // Only the first element is looked at, so a list that starts with an object must hold nothing
    // but objects. Empty lists and lists of plain values fall through to the one-line dump below.
    if (value.is_array() && !value.empty() && value.front().is_object()) {
        std::string out = "[\n";
        for (std::size_t i = 0; i < value.size(); ++i)
            out += inner + Row(value[i]) + (i + 1 < value.size() ? ",\n" : "\n");
        return out + pad + "]";
    }
    return value.dump();
}

} // namespace

// Load and Parse compare with this limit and BoundedJson has its own, so the two must change
// together. The messages spell out "4 MiB" as text and would need the same change.
static_assert(LevelFormat::MAX_FILE_BYTES == BoundedJson::MAX_BYTES);

LevelLoadResult LevelFormat::Load(const std::filesystem::path& file) {
    LevelLoadResult result;
    std::error_code ec;
    const std::string name = file.string();
    // The overloads taking an error code report trouble through it instead of throwing. This test
    // is false for a missing file and for a folder alike, and exists() is asked only to word the
    // message.
    if (!std::filesystem::is_regular_file(file, ec)) {
        const bool exists = std::filesystem::exists(file, ec);
        result.error = name + ": can't be read (" + (exists ? "not a regular file" : "no such file") + ")";
        return result;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before any memory is set aside for the text. After an error the size
    // means nothing, so `ec` is tested first.
    if (ec || size > MAX_FILE_BYTES) {
        result.error = name + ": can't be read (" + (ec ? ec.message() : "larger than 4 MiB") + ")";
        return result;
    }
    // Binary mode keeps the bytes read equal to the size on disk; translating line ends would make
    // the read come up short on Windows.
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // A read that ends early, for instance because the file shrank after its size was taken,
    // counts as a failure. An empty file passes here and is left to Parse.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
        result.error = name + ": can't be read";
        return result;
    }
    return Parse(text, name);
}

LevelLoadResult LevelFormat::Parse(std::string_view text, const std::string& fileName) {
    LevelLoadResult result;
    // The checker works on `result`, so after a failed check a plain return of `result` already
    // carries the error.
    Checker c(fileName, result);
    // Repeated here because Parse can be called with text that did not come through Load.
    if (text.size() > MAX_FILE_BYTES) {
        result.error = fileName + ": larger than 4 MiB";
        return result;
    }
    BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (!parsed.ok()) {
        // Say where it broke: the parser's own message names the byte.
        result.error =
            fileName + ": " +
            (parsed.problem == BoundedJson::Problem::NotJson ? "is not valid JSON (" + parsed.detail + ")"
                                                             : parsed.Why());
        return result;
    }
    const Json& doc = parsed.json;
    if (!doc.is_object()) {
        result.error = fileName + ": must hold one JSON object";
        return result;
    }
    // Unknown keys only warn, so a misspelt optional key does not stop a level from loading. A key
    // added to any of the readers, LevelElementsFormat included, has to be listed here too.
    c.WarnUnknown(doc, "", {"levelName",      "world",           "maxTime",    "isNight",
                            "minCombo",       "minCoins",        "minTime",    "unblockSkulls",
                            "disableEnemyAI", "maxAttempts",     "roadLength", "cameraClipingDistance",
                            "assetBundle",    "assetBundleName", "seed",       "road",
                            "checkpoints",    "finishDistance",  "scenery",    "hazards",
                            "tutorial",       "traffic",         "ramps",      "fastZones",
                            "ambient",        "nightZones"});

    LevelDefinition def;
    const std::string stem = std::filesystem::path(fileName).stem().string();
    def.level.levelName = stem;
    // Starts as the stem, so a file without a levelName passes the comparison below. For
    // Canyon.json the key may be left out or must be "Canyon".
    std::string name = stem;
    if (!c.String(doc, "levelName", "levelName", name, 256)) return result;
    if (name != stem) {
        c.Fail("levelName", "must be the file's name '" + stem + "', not '" + name + "'");
        return result;
    }
    if (stem.empty()) {
        c.Fail("levelName", "is empty");
        return result;
    }

    auto world = doc.find("world");
    if (world == doc.end()) {
        c.Fail("world", "is missing");
        return result;
    }
    // A value that is not a string is treated like an unknown name, so both end in the same
    // message, which describes what was found.
    auto parsedWorld =
        world->is_string() ? WorldFromName(world->get_ref<const std::string&>()) : std::nullopt;
    if (!parsedWorld) {
        c.Fail("world",
               "must be one of Desert, Ocean, Snow, City, CityNight, not " + BoundedJson::Describe(*world));
        return result;
    }
    def.world = *parsedWorld;

    // Read as 64 bits because the top of the range, 4294967295, does not fit a signed 32-bit
    // integer. Once the range is checked, the cast to 32 bits loses nothing.
    std::int64_t seed = 0;
    if (!c.Integer(doc, "seed", "seed", seed, 0, 4294967295LL)) return result;
    def.seed = static_cast<std::uint32_t>(seed);

    // The order is part of the checks: the course needs the road's length, and the hazards and the
    // elements need the finish.
    if (!ReadLevelFields(c, doc, def.level) || !ReadRoad(c, doc, def) || !ReadCourse(c, doc, def) ||
        !ReadHazards(c, doc, def) || !LevelElementsFormat::Read(c, doc, def))
        return result;
    // Looks for the key and not for a zero value, so a roadLength of 0 written in the file stays
    // 0.
    if (doc.find("roadLength") == doc.end()) def.level.roadLength = def.finishDistance;
    // The definition is set only here, after the last check, so ok() is never true for a level
    // read halfway.
    result.definition = std::move(def);
    return result;
}

// Keys appear in the file in the order they are set here, so moving a line changes the layout of
// the files written. A new field needs a line here, a reader and an entry in Parse's list of known
// keys.
std::string LevelFormat::Write(const LevelDefinition& def) {
    const Level& l = def.level;
    OrderedJson doc;
    doc["levelName"] = l.levelName;
    doc["world"] = std::string(WorldName(def.world));
    doc["maxTime"] = l.maxTime;
    doc["isNight"] = l.isNight;
    doc["minCombo"] = l.minCombo;
    doc["minCoins"] = l.minCoins;
    doc["minTime"] = Tidy(l.minTime);
    doc["unblockSkulls"] = l.unblockSkulls;
    doc["disableEnemyAI"] = l.disableEnemyAI;
    doc["maxAttempts"] = l.maxAttempts;
    doc["roadLength"] = Tidy(l.roadLength);
    doc["cameraClipingDistance"] = Tidy(l.cameraClipingDistance);
    doc["assetBundle"] = l.assetBundle;
    doc["assetBundleName"] = l.assetBundleName;
    doc["seed"] = def.seed;
    // An ordered document keeps its keys in a vector, so adding another key to `doc` can leave
    // this reference dangling. The road has to be complete before finishDistance is set.
    OrderedJson& road = doc["road"];
    road["laneSpacing"] = Tidy(def.laneSpacing);
    road["vergeWidth"] = Tidy(def.vergeWidth);
    OrderedJson segments = OrderedJson::array();
    for (const RoadSegment& s : def.segments) {
        OrderedJson row;
        row["length"] = Tidy(s.length);
        row["turn"] = Tidy(s.turn);
        row["climb"] = Tidy(s.climb);
        row["bank"] = Tidy(s.bank);
        segments.push_back(std::move(row));
    }
    road["segments"] = std::move(segments);
    doc["finishDistance"] = Tidy(def.finishDistance);
    // Made as an array from the start so that a level without checkpoints writes [] and not null,
    // which the reader would be given in place of a list.
    OrderedJson checkpoints = OrderedJson::array();
    for (const CheckpointDefinition& cp : def.checkpoints) {
        OrderedJson row;
        row["distance"] = Tidy(cp.distance);
        row["timeBonus"] = cp.timeBonus;
        checkpoints.push_back(std::move(row));
    }
    doc["checkpoints"] = std::move(checkpoints);
    doc["scenery"]["density"] = Tidy(def.sceneryDensity);
    // The key is left out when there are no hazards, which ReadHazards takes as an empty list.
    if (!def.hazards.empty()) {
        OrderedJson hazards = OrderedJson::array();
        for (const HazardDefinition& h : def.hazards) {
            OrderedJson row;
            row["kind"] = std::string(HazardKindName(h.kind));
            row["distance"] = Tidy(h.distance);
            row["offset"] = Tidy(h.offset);
            row["size"] = Tidy(h.size);
            hazards.push_back(std::move(row));
        }
        doc["hazards"] = std::move(hazards);
    }
    // Comes last so that the optional parts follow the fixed keys in the file.
    LevelElementsFormat::Write(def, doc);
    return Pretty(doc, 0) + "\n";
}

} // namespace zorbel
