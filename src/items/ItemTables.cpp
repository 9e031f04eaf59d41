/*
 * Turns JSON text into pack templates and per-world zone tables, checking each value before it is
 * kept. Packs are read before worlds, because a zone's table is checked against the packs already
 * accepted and its possible pickup count is worked out from their sizes. One shared reader logs a
 * bad entry and adds the message to the tables' error list, and reading goes on with the rest.
 * Text that can't be parsed, or whose root is not an object, yields the built-in tables instead,
 * with the errors carried along.
 */
#include "items/ItemTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"

namespace zorbel {

namespace {

// Indexed by the number of the ItemKind, so the order must follow the enum: Mine is 5 in both.
constexpr std::array<std::string_view, 7> KIND_NAMES = {"Coin", "Health", "Shield", "Nitro",
                                                        "Jump", "Mine",   "Boost"};
// Packs beyond this many pickups are refused: a typo in a count must not fill the road.
constexpr int MAX_PACK_ITEMS = 64;
// The most pickups a world's zones may lay together: four times what the shipped tables lay. All of them are
// made in one frame at the start of a race, and the cost of each one grows with those made before it.
constexpr std::int64_t MAX_WORLD_PICKUPS = 2000;

using Json = nlohmann::json;

// Holds references only: the file name and the error list must outlive the reader.
class Reader {
public:
    Reader(const std::string& file, std::vector<std::string>& errors) : m_file(file), m_errors(errors) {}

    void Error(const std::string& field, const std::string& reason) {
        std::string message = m_file + ": " + field + ": " + reason;
        Log::Error(message);
        m_errors.push_back(std::move(message));
    }
    // An empty result means the error has already been logged, so callers just give up on the
    // entry. An absent key gives `fallback` without a message unless it is required, and then the
    // fallback goes unused.
    std::optional<float> Number(const Json& j, const char* key, const std::string& field, float fallback,
                                bool required = false) {
        if (!j.contains(key)) {
            if (required) Error(field + "." + key, "missing");
            return required ? std::nullopt : std::optional<float>(fallback);
        }
        if (!j[key].is_number()) {
            Error(field + "." + key, "not a number");
            return std::nullopt;
        }
        // A number past a float's range would become infinite: every count, offset and fraction here is
        // small.
        const float value = j[key].get<float>();
        if (!std::isfinite(value)) {
            Error(field + "." + key, "is out of range");
            return std::nullopt;
        }
        return value;
    }

private:
    const std::string& m_file;
    std::vector<std::string>& m_errors;
};

// One pack item entry: a single pickup, or a run of `count` pickups `step` apart, raised along an arc of
// `arc` metres at its middle.
bool ReadPackEntry(Reader& r, const Json& e, const std::string& field, ItemPackDefinition& pack) {
    if (!e.is_object()) {
        r.Error(field, "not an object");
        return false;
    }
    // A kind that is absent or not a string becomes empty here, and both are reported as missing.
    const auto kindName = e.contains("kind") && e["kind"].is_string() ? e["kind"].get<std::string>() : "";
    const std::optional<ItemKind> kind = ItemKindFromName(kindName);
    if (!kind) {
        r.Error(field + ".kind", kindName.empty() ? "missing" : "unknown kind '" + kindName + "'");
        return false;
    }
    const auto x = r.Number(e, "x", field, 0.0f), y = r.Number(e, "y", field, 0.0f),
               z = r.Number(e, "z", field, 0.0f);
    const auto count = r.Number(e, "count", field, 1.0f), step = r.Number(e, "step", field, 3.0f),
               arc = r.Number(e, "arc", field, 0.0f), side = r.Number(e, "side", field, 0.0f);
    // Tested only after all seven fields are read, so one pass reports each bad number of the
    // entry.
    if (!x || !y || !z || !count || !step || !arc || !side) return false;
    if (*count < 1.0f || std::floor(*count) != *count) {
        r.Error(field + ".count", "must be a whole number of 1 or more");
        return false;
    }
    // Checked before the count becomes an int, which a count of 1e12 cannot be.
    if (static_cast<float>(pack.items.size()) + *count > static_cast<float>(MAX_PACK_ITEMS)) {
        r.Error(field + ".count", "a pack holds at most " + std::to_string(MAX_PACK_ITEMS) + " pickups");
        return false;
    }
    const int n = static_cast<int>(*count);
    for (int i = 0; i < n; ++i) {
        // A lone pickup counts as the middle of the run and sits at the full arc height; this also
        // avoids dividing by zero.
        const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
        // A parabola that is 0 at both ends and 1 in the middle before scaling: with arc 2 and
        // count 5 the lifts are 0, 1.5, 2, 1.5 and 0.
        const float lift = *arc * 4.0f * u * (1.0f - u);
        pack.items.push_back(
            {*kind, {*x + *side * static_cast<float>(i), *y + lift, *z + *step * static_cast<float>(i)}});
    }
    return true;
}

void ReadPacks(Reader& r, const Json& packs, ItemTables& tables) {
    if (!packs.is_object()) {
        r.Error("packs", "not an object");
        return;
    }
    for (const auto& [name, p] : packs.items()) {
        const std::string field = "packs." + name;
        if (!p.is_array() || p.empty()) {
            r.Error(field, "must be a non-empty list of pickups");
            continue;
        }
        ItemPackDefinition pack{name, {}};
        bool ok = true;
        // A pack is taken whole or not at all: the first bad entry ends the loop and the pack is
        // dropped, so a zone that names it later reports an unknown pack. The other packs are
        // still read.
        for (std::size_t i = 0; i < p.size() && ok; ++i)
            ok = ReadPackEntry(r, p[i], field + "[" + std::to_string(i) + "]", pack);
        if (ok) tables.packs.push_back(std::move(pack));
    }
}

std::optional<ItemZoneDefinition> ReadZone(Reader& r, const Json& z, const std::string& field,
                                           const ItemTables& t) {
    if (!z.is_object()) {
        r.Error(field, "not an object");
        return std::nullopt;
    }
    const auto from = r.Number(z, "from", field, 0.0f, true), to = r.Number(z, "to", field, 0.0f, true);
    const auto least = r.Number(z, "min", field, 0.0f, true), most = r.Number(z, "max", field, 0.0f, true);
    if (!from || !to || !least || !most) return std::nullopt;
    if (*from < 0.0f || *to < *from) {
        r.Error(field, "needs 0 <= from <= to");
        return std::nullopt;
    }
    // The cap is checked before the casts below, so both counts fit an int.
    if (*least < 0.0f || *most < *least || *most > 10000.0f) {
        r.Error(field, "needs 0 <= min <= max <= 10000");
        return std::nullopt;
    }
    // The casts drop any fraction: a min of 2.9 becomes 2.
    ItemZoneDefinition zone{*from, *to, static_cast<int>(*least), static_cast<int>(*most), {}};
    if (!z.contains("packs") || !z["packs"].is_object()) {
        r.Error(field + ".packs", "must map pack names to weights");
        return std::nullopt;
    }
    // A bad weight or an unknown pack costs only its own entry; the zone lives on with those left
    // and is refused only when none is.
    for (const auto& [pack, weight] : z["packs"].items()) {
        const std::string entry = field + ".packs." + pack;
        // The type is tested first because get<float> throws on a value that is not a number. A
        // weight of 0 is accepted.
        if (!weight.is_number() || !(weight.get<float>() >= 0.0f) || !std::isfinite(weight.get<float>()))
            r.Error(entry, "weight must be a number of 0 or more");
        else if (!t.FindPack(pack))
            r.Error(entry, "no pack of that name");
        else
            zone.rates.push_back({pack, weight.get<float>()});
    }
    if (zone.rates.empty()) {
        r.Error(field + ".packs", "no usable pack");
        return std::nullopt;
    }
    return zone;
}

// The most pickups a zone can lay: its largest count of packs, each as big as its biggest pack.
std::int64_t MostPickups(const ItemZoneDefinition& zone, const ItemTables& t) {
    // Weights are ignored: each draw is counted as the biggest pack in the table, which makes the
    // result an upper bound.
    std::size_t biggest = 0;
    for (const auto& entry : zone.rates)
        if (const ItemPackDefinition* pack = t.FindPack(entry.pack))
            biggest = std::max(biggest, pack->items.size());
    // The maximum is exclusive unless it equals the minimum: 30 to 41 gives at most 40 packs, 3 to
    // 3 gives 3. With a biggest pack of 7 pickups, the first comes to 280.
    const int packs = zone.maxAmount > zone.minAmount ? zone.maxAmount - 1 : zone.minAmount;
    return static_cast<std::int64_t>(packs) * static_cast<std::int64_t>(biggest);
}

} // namespace

std::string_view ItemKindName(ItemKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    // A value outside the enum gives an empty name instead of reading past the array.
    return i < KIND_NAMES.size() ? KIND_NAMES[i] : "";
}

// The match is exact, case included: "coin" is not a kind.
std::optional<ItemKind> ItemKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < KIND_NAMES.size(); ++i)
        if (KIND_NAMES[i] == name) return static_cast<ItemKind>(i);
    return std::nullopt;
}

// The pointer leads into `packs`, so adding or removing packs can leave it dangling.
const ItemPackDefinition* ItemTables::FindPack(std::string_view name) const {
    for (const ItemPackDefinition& p : packs)
        if (p.name == name) return &p;
    return nullptr;
}

const std::vector<ItemZoneDefinition>& ItemTables::ZonesFor(std::string_view world) const {
    // Static because a reference to it is returned and must stay valid after the call.
    static const std::vector<ItemZoneDefinition> none;
    const std::vector<ItemZoneDefinition>* fallback = &none;
    for (const auto& [name, zones] : worlds) {
        // The world's own entry wins wherever it stands in the list; "default" is only remembered
        // on the way. An own entry with an empty list still counts, so that world gets no zones
        // rather than the default ones.
        if (name == world) return zones;
        if (name == "default") fallback = &zones;
    }
    return *fallback;
}

ItemTables ItemTables::Load(const std::string& path) {
    std::string text;
    // No reader exists yet at this point, so the message is logged and stored by hand, in the same
    // "file: field: reason" form.
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        ItemTables tables = Defaults();
        const std::string message =
            path + ": file: " + BoundedJson::Words(problem) + "; using the built-in item tables";
        Log::Error(message);
        tables.errors.push_back(message);
        return tables;
    }
    return Parse(text, path);
}

ItemTables ItemTables::Parse(std::string_view text, const std::string& fileName) {
    ItemTables tables;
    Reader r(fileName, tables.errors);
    BoundedJson::Result parsed = BoundedJson::Parse(text);
    Json& root = parsed.json;
    if (!parsed.ok() || !root.is_object()) {
        r.Error("file", (parsed.ok() ? std::string("not a JSON object") : parsed.Why("not a JSON object")) +
                            "; using the built-in item tables");
        ItemTables defaults = Defaults();
        // The messages move to the tables being returned, so the caller still sees why the
        // built-in ones are in use. The reader refers to the moved-from list and is not used after
        // this.
        defaults.errors = std::move(tables.errors);
        return defaults;
    }
    // Missing packs do not bring in the built-in ones: the worlds are still read, but their zones
    // find no pack and are refused.
    if (root.contains("packs"))
        ReadPacks(r, root["packs"], tables);
    else
        r.Error("packs", "missing");
    if (!root.contains("worlds") || !root["worlds"].is_object()) {
        r.Error("worlds", "missing or not an object");
    } else {
        for (const auto& [world, zones] : root["worlds"].items()) {
            const std::string field = "worlds." + world;
            if (!zones.is_array()) {
                r.Error(field, "must be a list of zones");
                // Nothing is stored for this world, so ZonesFor falls back to "default" for it.
                continue;
            }
            std::vector<ItemZoneDefinition> read;
            // Counts accepted zones only, so a refused zone uses up nothing: after 1500, a zone of
            // 600 is refused, yet a later one of 400 still fits. Zones are therefore favoured in
            // file order.
            std::int64_t laid = 0;
            for (std::size_t i = 0; i < zones.size(); ++i) {
                const std::string at = field + "[" + std::to_string(i) + "]";
                auto zone = ReadZone(r, zones[i], at, tables);
                if (!zone) continue;
                const std::int64_t most = MostPickups(*zone, tables);
                if (laid + most > MAX_WORLD_PICKUPS) {
                    r.Error(at, "lays up to " + std::to_string(most) + " pickups, past the " +
                                    std::to_string(MAX_WORLD_PICKUPS) +
                                    " a world's zones may lay together (" + std::to_string(laid) +
                                    " before it)");
                    continue;
                }
                laid += most;
                read.push_back(std::move(*zone));
            }
            // Stored even when each of its zones was refused; the empty list then keeps the world
            // from using "default".
            tables.worlds.emplace_back(world, std::move(read));
        }
    }
    return tables;
}

ItemTables ItemTables::Defaults() {
    ItemTables t;
    // Uses the same curve as ReadPackEntry with a fixed step of 3: seven coins with arc 2 run from
    // z 0 to 18, and the fourth stands at z 9, 2 high.
    auto line = [](ItemKind kind, int n, float arc) {
        std::vector<PackItem> items;
        for (int i = 0; i < n; ++i) {
            const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.5f;
            items.push_back({kind, {0.0f, arc * 4.0f * u * (1.0f - u), 3.0f * static_cast<float>(i)}});
        }
        return items;
    };
    t.packs = {{"coin-line", line(ItemKind::Coin, 6, 0.0f)},
               {"coin-arc", line(ItemKind::Coin, 7, 2.0f)},
               {"health", {{ItemKind::Health, {}}}},
               {"shield", {{ItemKind::Shield, {}}}},
               {"nitro", {{ItemKind::Nitro, {}}}},
               {"jump", {{ItemKind::Jump, {}}}},
               {"mine", {{ItemKind::Mine, {}}}},
               {"boost", {{ItemKind::Boost, {}}}}};
    // By MostPickups' count, 41 means at most 40 packs. The weights 3 and 2 share the draws, about
    // three lines to two arcs.
    ItemZoneDefinition coins{0.02f, 0.98f, 30, 41, {{"coin-line", 3.0f}, {"coin-arc", 2.0f}}};
    ItemZoneDefinition pickups{
        0.05f,
        0.95f,
        10,
        15,
        {{"health", 2.0f}, {"shield", 1.0f}, {"nitro", 2.0f}, {"jump", 1.0f}, {"boost", 1.0f}}};
    ItemZoneDefinition mines{0.2f, 0.95f, 3, 7, {{"mine", 1.0f}}};
    // With "default" as the sole entry, ZonesFor gives these three zones for any world name.
    t.worlds = {{"default", {coins, pickups, mines}}};
    return t;
}

} // namespace zorbel
