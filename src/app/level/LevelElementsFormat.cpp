/*
 * Reads and writes the optional parts of a level file: tutorial flag, traffic, ramps, fast zones,
 * ambient effects and night zones. Reading goes through LevelChecker, which records the error
 * while the read helpers pass false up to stop at the first one. A list entry is filled into a
 * local struct with its defaults and added to the definition only once it has passed. Distances
 * are tested against the finish, so finishDistance has to be set before Read is called. Writing
 * leaves out empty lists and default traffic.
 */
#include "app/level/LevelElementsFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "app/level/LevelChecker.h"
#include "traffic/TrafficTables.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Caps each list, the traffic changes included, but not a mix, whose keys are limited to the known
// kinds.
constexpr std::size_t MAX_ENTRIES = 200;
// Indexed by the enum's value, so the order must follow AmbientKind: Snow is 2 and stands third.
constexpr std::array<std::string_view, 5> AMBIENT_NAMES = {"Sand", "Spray", "Snow", "Rain", "Birds"};

// Floats written by their shortest decimal form, as the rest of the file.
double Tidy(float v) {
    // Widening 0.1f directly gives about 0.10000000149, which would show in the file. Its shortest
    // text is 0.1, and parsing that as a double gives the number that prints as 0.1.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc{}) return v;
    double out = v;
    std::from_chars(buffer, end, out);
    return out;
}

bool ReadColor(LevelChecker& c, const Json& entry, const std::string& field, Color& out) {
    auto it = entry.find("color");
    if (it == entry.end()) return true;
    const std::string text = it->is_string() ? it->get<std::string>() : std::string();
    unsigned rgb = 0;
    // from_chars stops at the first character that is not a hex digit, so reaching the end of the
    // text proves all six are digits; #12G456 stops early. A value that is not text arrives here
    // empty and fails on its size.
    const bool ok = text.size() == 7 && text[0] == '#' &&
                    std::from_chars(text.data() + 1, text.data() + 7, rgb, 16).ptr == text.data() + 7;
    if (!ok) return c.Fail(field + ".color", "must be a colour written #RRGGBB");
    out = Color(float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
                float(rgb & 0xff) / 255.0f);
    return true;
}

std::string ColorText(const Color& color) {
    const auto byte = [](float v) {
        // Adding 0.5 before truncating rounds to nearest: 0.5 becomes 128, written 80. It also
        // restores the byte that ReadColor divided by 255. Clamping keeps each channel to two
        // digits, which the 8-byte buffer below needs: the #, six digits and the terminator.
        return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

bool ReadMix(LevelChecker& c, const Json& object, const std::string& field, std::vector<TrafficWeight>& mix) {
    const Json* weights = c.Object(object, "mix", field + ".mix", false);
    if (c.failed()) return false;
    if (!weights) return true;
    // nlohmann::json keeps its keys sorted, so the mix comes out in alphabetical order whatever
    // order the file uses.
    for (const auto& item : weights->items()) {
        const bool known = std::find(TrafficTables::KINDS.begin(), TrafficTables::KINDS.end(), item.key()) !=
                           TrafficTables::KINDS.end();
        if (!known) return c.Fail(field + ".mix." + item.key(), "is not a kind of vehicle");
        TrafficWeight w{item.key(), 1.0f};
        if (!c.Float(*weights, item.key().c_str(), field + ".mix." + item.key(), w.weight, 0.0f, 100.0f))
            return false;
        mix.push_back(std::move(w));
    }
    return true;
}

bool ReadTraffic(LevelChecker& c, const Json& doc, LevelDefinition& def) {
    const Json* traffic = c.Object(doc, "traffic", "traffic", false);
    if (c.failed()) return false;
    if (!traffic) return true;
    c.WarnUnknown(*traffic, "traffic.", {"density", "speedOffset", "mix", "changes"});
    LevelTraffic& t = def.traffic;
    if (!c.Float(*traffic, "density", "traffic.density", t.density, 0.0f, 4.0f) ||
        !c.Float(*traffic, "speedOffset", "traffic.speedOffset", t.speedOffset, -20.0f, 20.0f) ||
        !ReadMix(c, *traffic, "traffic", t.mix))
        return false;
    const Json* changes = c.Array(*traffic, "changes", "traffic.changes", false, MAX_ENTRIES);
    // Null stands for both an absent list and a bad one, so the failure test has to come before
    // the null test.
    if (c.failed()) return false;
    if (!changes) return true;
    float previous = 0.0f;
    for (std::size_t i = 0; i < changes->size(); ++i) {
        const Json& entry = (*changes)[i];
        const std::string field = "traffic.changes[" + std::to_string(i) + "]";
        if (!entry.is_object()) return c.Fail(field, "must be an object");
        c.WarnUnknown(entry, field + ".", {"distance", "density", "mix"});
        // An absent density means 1, not the density of the stretch before or of the traffic's
        // start.
        TrafficStretch s;
        if (!c.Float(entry, "distance", field + ".distance", s.distance, 0.0f, def.finishDistance, true) ||
            !c.Float(entry, "density", field + ".density", s.density, 0.0f, 4.0f) ||
            !ReadMix(c, entry, field, s.mix))
            return false;
        // Strictly rising: 100 then 300 passes, 300 then 300 does not. With previous starting at
        // 0, the first change must lie beyond the start, where the traffic's own settings already
        // hold.
        if (s.distance <= previous)
            return c.Fail(field + ".distance", "must be further along the road than the one before");
        previous = s.distance;
        t.changes.push_back(std::move(s));
    }
    return true;
}

// A list of objects, each read by `read`; the list is optional.
template <typename Read>
bool ReadList(LevelChecker& c, const Json& doc, const char* key, std::initializer_list<const char*> known,
              Read read) {
    const Json* list = c.Array(doc, key, key, false, MAX_ENTRIES);
    if (c.failed()) return false;
    if (!list) return true;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string field = std::string(key) + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) return c.Fail(field, "must be an object");
        c.WarnUnknown(entry, field + ".", known);
        // The callback gets the entry's path, such as ramps[2], to name its fields in messages. It
        // must have called Fail before returning false, as nothing is reported here.
        if (!read(entry, field)) return false;
    }
    return true;
}

} // namespace

std::string_view AmbientKindName(AmbientKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // A value outside the table gives an empty name; a negative one casts to a huge index and ends
    // up there too.
    return i < AMBIENT_NAMES.size() ? AMBIENT_NAMES[i] : "";
}

std::optional<AmbientKind> AmbientKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < AMBIENT_NAMES.size(); ++i)
        if (AMBIENT_NAMES[i] == name) return static_cast<AmbientKind>(i);
    return std::nullopt;
}

// Entries are appended, so def should arrive with empty lists; after a failure it keeps those
// accepted before the bad one.
bool LevelElementsFormat::Read(LevelChecker& c, const Json& doc, LevelDefinition& def) {
    const float finish = def.finishDistance;
    if (!c.Bool(doc, "tutorial", "tutorial", def.tutorial) || !ReadTraffic(c, doc, def)) return false;
    const bool ramps = ReadList(
        c, doc, "ramps", {"distance", "launch", "deAcceleration"},
        [&](const Json& entry, const std::string& field) {
            RampDefinition r;
            if (!c.Float(entry, "distance", field + ".distance", r.distance, 0.0f, finish, true) ||
                !c.Float(entry, "launch", field + ".launch", r.launch, 1.0f, 40.0f) ||
                !c.Float(entry, "deAcceleration", field + ".deAcceleration", r.deAcceleration, 1.0f, 200.0f))
                return false;
            def.ramps.push_back(r);
            return true;
        });
    if (!ramps) return false;
    const bool fast = ReadList(
        c, doc, "fastZones", {"distance", "length"}, [&](const Json& entry, const std::string& field) {
            FastZoneDefinition z;
            if (!c.Float(entry, "distance", field + ".distance", z.distance, 0.0f, finish, true) ||
                !c.Float(entry, "length", field + ".length", z.length, 20.0f, 5000.0f))
                return false;
            // The separate limits on start and length cannot catch this: with the finish at 1000,
            // 900 and 200 each pass, but the zone would end at 1100.
            if (z.distance + z.length > finish) return c.Fail(field + ".length", "runs past the finish");
            def.fastZones.push_back(z);
            return true;
        });
    if (!fast) return false;
    const bool ambient =
        ReadList(c, doc, "ambient", {"kind", "intensity"}, [&](const Json& entry, const std::string& field) {
            std::string name;
            if (!c.String(entry, "kind", field + ".kind", name, 32)) return false;
            // An absent kind leaves name empty, which matches no effect, so the key is in practice
            // required.
            const std::optional<AmbientKind> kind = AmbientKindFromName(name);
            if (!kind) return c.Fail(field + ".kind", "must be one of Sand, Spray, Snow, Rain, Birds");
            AmbientDefinition a{*kind, 1.0f};
            if (!c.Float(entry, "intensity", field + ".intensity", a.intensity, 0.0f, 10.0f)) return false;
            def.ambient.push_back(a);
            return true;
        });
    if (!ambient) return false;
    return ReadList(
        c, doc, "nightZones", {"distance", "length", "color"},
        [&](const Json& entry, const std::string& field) {
            NightZoneDefinition z;
            if (!c.Float(entry, "distance", field + ".distance", z.distance, 0.0f, finish, true) ||
                !c.Float(entry, "length", field + ".length", z.length, 10.0f, 5000.0f) ||
                !ReadColor(c, entry, field, z.color))
                return false;
            def.nightZones.push_back(z);
            return true;
        });
}

void LevelElementsFormat::Write(const LevelDefinition& def, OrderedJson& doc) {
    const auto mix = [](const std::vector<TrafficWeight>& weights) {
        OrderedJson out = OrderedJson::object();
        // ordered_json keeps the vector's order; a kind listed twice keeps its last weight.
        for (const TrafficWeight& w : weights)
            out[w.kind] = Tidy(w.weight);
        return out;
    };
    if (def.tutorial) doc["tutorial"] = true;
    if (!def.traffic.IsDefault()) {
        // ordered_json stores its members in a vector, so adding a key to doc could move this one;
        // while t is in use, write only through t.
        OrderedJson& t = doc["traffic"];
        t["density"] = Tidy(def.traffic.density);
        t["speedOffset"] = Tidy(def.traffic.speedOffset);
        if (!def.traffic.mix.empty()) t["mix"] = mix(def.traffic.mix);
        if (!def.traffic.changes.empty()) {
            OrderedJson changes = OrderedJson::array();
            for (const TrafficStretch& s : def.traffic.changes) {
                OrderedJson row;
                row["distance"] = Tidy(s.distance);
                row["density"] = Tidy(s.density);
                if (!s.mix.empty()) row["mix"] = mix(s.mix);
                changes.push_back(std::move(row));
            }
            t["changes"] = std::move(changes);
        }
    }
    if (!def.ramps.empty()) {
        OrderedJson list = OrderedJson::array();
        // Braced pairs that each begin with a string become a JSON object, so each push adds one
        // object, not a nested list.
        for (const RampDefinition& r : def.ramps)
            list.push_back({{"distance", Tidy(r.distance)},
                            {"launch", Tidy(r.launch)},
                            {"deAcceleration", Tidy(r.deAcceleration)}});
        doc["ramps"] = std::move(list);
    }
    if (!def.fastZones.empty()) {
        OrderedJson list = OrderedJson::array();
        for (const FastZoneDefinition& z : def.fastZones)
            list.push_back({{"distance", Tidy(z.distance)}, {"length", Tidy(z.length)}});
        doc["fastZones"] = std::move(list);
    }
    if (!def.ambient.empty()) {
        OrderedJson list = OrderedJson::array();
        for (const AmbientDefinition& a : def.ambient)
            list.push_back(
                {{"kind", std::string(AmbientKindName(a.kind))}, {"intensity", Tidy(a.intensity)}});
        doc["ambient"] = std::move(list);
    }
    if (!def.nightZones.empty()) {
        OrderedJson list = OrderedJson::array();
        // The colour is rounded to 8 bits per channel here, so a channel of 0.5 reads back as
        // 128/255, about 0.502.
        for (const NightZoneDefinition& z : def.nightZones)
            list.push_back(
                {{"distance", Tidy(z.distance)}, {"length", Tidy(z.length)}, {"color", ColorText(z.color)}});
        doc["nightZones"] = std::move(list);
    }
}

} // namespace zorbel
