/*
 * Builds the garage's price list from the tables here or from a JSON file, and looks entries up by
 * number. LoadOrDefaults reads the file and gives it to Parse, whose helpers report a bad field to
 * a shared error list and carry on with a stand-by value. Those values go no further, because an
 * error added during parsing rejects the whole file and the built-in catalogue is used instead.
 * MotorcycleOf and CharacterOf answer an unknown number with a logged error and the first entry,
 * so callers get a valid reference either way.
 */
#include "menus/garage/GarageCatalogue.h"

#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/ContentChecker.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;
using Checker = ContentChecker;

// ReadInt returns prices as int32_t, so a larger limit would let its cast change the number.
constexpr int64_t MAX_PRICE = std::numeric_limits<int32_t>::max();
// Three skulls a level; no campaign is longer than a save can hold.
constexpr int64_t MAX_SKULLS = 3 * 4096;
// The stand shows the figures as they are; anything past this is a typo.
constexpr int64_t MAX_FIGURE = 100000;

// Plain pointers and numbers let the tables be constexpr; OfferOf later parses the colour text.
struct PaintRow {
    const char* name;
    const char* color;
    int32_t price;
};

// The colours each motorcycle is built in come first: paint 0 is the motorcycle as it leaves the factory.
struct ModelRow {
    const char* name;
    int32_t price;
    int32_t skulls;
    GarageCatalogue::Figures figures;
    // A row with fewer than four paints would end in null name and colour pointers, which Defaults
    // would still pass to OfferOf.
    std::array<PaintRow, 4> paints;
};

// A row's position is its model number, because Defaults numbers the entries by index: MAX is 0
// and SPARKY is 7. Ownership is kept by that number, so reordering rows changes which motorcycle a
// player owns. The first paint has to match the model's vertex colour within COLOUR_MATCH, or
// recolouring finds nothing to change.
constexpr ModelRow MODELS[GarageCatalogue::MOTORCYCLE_COUNT] = {
    {"MAX",
     2500,
     0,
     {110, 128, 3, 30},
     {{{"FACTORY", "#1E6EEB", 0},
       {"PEARL", "#F0F0F5", 300},
       {"RACING RED", "#E81E2A", 600},
       {"GOLD", "#FFC41E", 1000}}}},
    {"ICE CREAM",
     3000,
     1,
     {95, 104, 4, 25},
     {{{"FACTORY", "#FF96C3", 0},
       {"MINT", "#96F0C8", 300},
       {"SKY", "#3CB4FF", 600},
       {"GOLD", "#FFC41E", 1000}}}},
    {"FART BIKE",
     4500,
     2,
     {120, 112, 3, 35},
     {{{"FACTORY", "#7C922C", 0},
       {"SAND", "#E6C878", 300},
       {"RACING RED", "#E81E2A", 600},
       {"NIGHT", "#2A2A32", 1000}}}},
    {"ARNOLD",
     6500,
     4,
     {150, 190, 4, 45},
     {{{"FACTORY", "#222228", 0},
       {"PEARL", "#F0F0F5", 400},
       {"FLAME", "#FA461E", 800},
       {"GOLD", "#FFC41E", 1200}}}},
    {"GREEN SAMURAI",
     9000,
     6,
     {165, 132, 5, 40},
     {{{"FACTORY", "#78E128", 0},
       {"NIGHT", "#2A2A32", 400},
       {"SKY", "#3CB4FF", 800},
       {"GOLD", "#FFC41E", 1200}}}},
    {"BACON CRUISER",
     12000,
     7,
     {175, 210, 5, 55},
     {{{"FACTORY", "#C83E34", 0},
       {"CREAM", "#FAE8C4", 500},
       {"NIGHT", "#2A2A32", 900},
       {"GOLD", "#FFC41E", 1400}}}},
    {"SUPER MOTO",
     16000,
     9,
     {185, 118, 6, 45},
     {{{"FACTORY", "#FF7C14", 0},
       {"PEARL", "#F0F0F5", 500},
       {"LIME", "#78E128", 900},
       {"NIGHT", "#2A2A32", 1400}}}},
    {"SPARKY",
     21000,
     10,
     {200, 126, 6, 50},
     {{{"FACTORY", "#FFD41E", 0},
       {"TEAL", "#14BEC8", 600},
       {"RACING RED", "#E81E2A", 1000},
       {"NIGHT", "#2A2A32", 1600}}}},
    {"MONSTER",
     27000,
     12,
     {220, 150, 7, 60},
     {{{"FACTORY", "#8C3CE1", 0},
       {"LIME", "#78E128", 600},
       {"PEARL", "#F0F0F5", 1000},
       {"GOLD", "#FFC41E", 1600}}}},
    {"PANIGALE",
     35000,
     14,
     {245, 136, 8, 65},
     {{{"FACTORY", "#E81E2A", 0},
       {"PEARL", "#F0F0F5", 700},
       {"NIGHT", "#2A2A32", 1200},
       {"GOLD", "#FFC41E", 2000}}}},
};

// As with the motorcycles, a row's position is the rider's number: OTTO is 0 and LOLA is 1.
struct CharacterRow {
    const char* name;
    int32_t price;
    std::array<PaintRow, 4> outfits;
};

// Outfit 0 is the colour each rider's model is made in.
constexpr CharacterRow CHARACTERS[GarageCatalogue::CHARACTER_COUNT] = {
    {"OTTO",
     0,
     {{{"RED LEATHERS", "#E63C28", 0},
       {"NIGHT BLUE", "#2846C8", 400},
       {"FOREST", "#2E8B3C", 700},
       {"GOLD RUSH", "#E6B41E", 1200}}}},
    {"LOLA",
     2000,
     {{{"VIOLET", "#963CDC", 0},
       {"CORAL", "#FF6E5A", 400},
       {"ICE", "#78D2F0", 700},
       {"ONYX", "#2A2A32", 1200}}}},
};

// ShowHelmet counts from 1, so the first colour is helmet 1 and the last is helmet 6, while 0
// leaves the helmet in its built colour. Inserting a colour in the middle renumbers those after
// it.
constexpr const char* HELMET_COLORS[] = {"#C8C8D2", "#F0F0F0", "#E81E2A", "#2A2A2E", "#3C3C46", "#FFC83C"};

// Serves the built-in tables, where a mistyped colour turns white without a report. Colours from a
// file are checked separately and reported.
Color Hex(const char* text) {
    return Color::FromHex(text).value_or(Color::white);
}

// Built-in offers have no store text, hence the empty last member.
GarageCatalogue::Offer OfferOf(const PaintRow& row) {
    return {row.name, Hex(row.color), row.price, {}};
}

// A "#RRGGBB" or "#RRGGBBAA" colour.
bool ReadColor(Checker& c, const Json& obj, const std::string& path, const char* key, Color& out) {
    const Json* v = c.Field(obj, path, key, "missing");
    if (!v) return false;
    // The type is tested first because get<std::string>() throws on a JSON value that is not a
    // string. Either way a bad value ends as nullopt and one message.
    const std::optional<Color> color = v->is_string() ? Color::FromHex(v->get<std::string>()) : std::nullopt;
    if (!color) {
        c.Fail(Checker::Join(path, key), "must be a colour such as \"#FF8800\"");
        return false;
    }
    out = *color;
    return true;
}

// Accepts 0 to `hi`. The number is read into 64 bits so that one too large for int32_t meets the
// range check before the cast. `hi` itself must therefore fit in 32 bits, as the limits above do.
int32_t ReadInt(Checker& c, const Json& obj, const std::string& path, const char* key, int64_t hi,
                int32_t fallback) {
    int64_t n = fallback;
    c.Int(obj, path, key, 0, hi, Checker::IntWords::FromTo, n, "missing");
    return static_cast<int32_t>(n);
}

// A non-empty list of paints or outfits.
std::vector<GarageCatalogue::Offer> ReadOffers(Checker& c, const Json& obj, const std::string& path,
                                               const char* key) {
    std::vector<GarageCatalogue::Offer> offers;
    const Json* list = c.Field(obj, path, key, "missing");
    if (!list) return offers;
    const std::string at = Checker::Join(path, key);
    if (!list->is_array() || list->empty()) {
        c.Fail(at, "must be a list of at least one");
        return offers;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& j = (*list)[i];
        const std::string item = Checker::Item(at, i);
        // A broken element is skipped and the rest are still read, so one pass can report several
        // mistakes.
        if (!c.Object(j, item, {"name", "color", "price", "store"})) continue;
        GarageCatalogue::Offer offer;
        c.Text(j, item, "name", offer.name, "must be a non-empty text", "missing");
        // The result needs no handling here: the error a bad colour adds is enough to make Parse
        // reject the file.
        ReadColor(c, j, item, "color", offer.color);
        offer.price = ReadInt(c, j, item, "price", MAX_PRICE, 0);
        c.Text(j, item, "store", offer.store); // optional
        offers.push_back(std::move(offer));
    }
    return offers;
}

GarageCatalogue::Figures ReadFigures(Checker& c, const Json& obj, const std::string& path) {
    GarageCatalogue::Figures f;
    const Json* j = c.Field(obj, path, "figures", "missing");
    const std::string at = Checker::Join(path, "figures");
    // Without a usable object the default figures are returned, and the single fields are not
    // reported one by one.
    if (!j || !c.Object(*j, at, {"power", "weight", "nitro", "shield"})) return f;
    f.power = ReadInt(c, *j, at, "power", MAX_FIGURE, f.power);
    f.weight = ReadInt(c, *j, at, "weight", MAX_FIGURE, f.weight);
    f.nitro = ReadInt(c, *j, at, "nitro", MAX_FIGURE, f.nitro);
    f.shield = ReadInt(c, *j, at, "shield", MAX_FIGURE, f.shield);
    return f;
}

// A list under `key` whose entries each name their number under `numberKey`, every number from 0 to
// count - 1 exactly once; `read` makes an entry from one element.
template <typename Entry, typename Read>
std::vector<Entry> ReadNumbered(Checker& c, const Json& root, const char* key, const char* numberKey,
                                int32_t count, Read read) {
    // Sized in advance and filled by number, so the file may list its entries in any order: the
    // one numbered 7 lands at index 7.
    std::vector<Entry> entries(static_cast<std::size_t>(count));
    const Json* list = c.Field(root, "garage", key, "missing");
    const std::string at = Checker::Join("garage", key);
    if (!list) return entries;
    if (!list->is_array()) {
        c.Fail(at, "must be a list");
        return entries;
    }
    // Tells a filled slot from one that still holds a default entry, for both the duplicate check
    // and the search for gaps.
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string item = Checker::Item(at, i);
        int64_t number = 0;
        if (!(*list)[i].is_object()) {
            c.Fail(item, "must be an object");
            continue;
        }
        // The range check has to come before the number is used as an index into `seen` and
        // `entries`.
        if (!c.Int((*list)[i], item, numberKey, 0, count - 1, Checker::IntWords::FromTo, number, "missing"))
            continue;
        // The first entry with a number is kept. With a count of 3 and the numbers 0, 1, 1, the
        // second 1 is reported here and 2 is reported as missing after the loop.
        if (seen[static_cast<std::size_t>(number)]) {
            c.Fail(Checker::Join(item, numberKey), Log::Cat(number, " appears twice"));
            continue;
        }
        seen[static_cast<std::size_t>(number)] = true;
        entries[static_cast<std::size_t>(number)] = read((*list)[i], item, static_cast<int32_t>(number));
    }
    for (int32_t n = 0; n < count; ++n)
        if (!seen[static_cast<std::size_t>(n)]) c.Fail(at, Log::Cat(numberKey, " ", n, " is missing"));
    return entries;
}

} // namespace

// Needs no file, so it can replace a rejected one and also back the lookups when a list is empty.
GarageCatalogue GarageCatalogue::Defaults() {
    GarageCatalogue catalogue;
    for (int32_t m = 0; m < MOTORCYCLE_COUNT; ++m) {
        const ModelRow& row = MODELS[m];
        Motorcycle entry;
        entry.model = m;
        entry.name = row.name;
        entry.price = row.price;
        entry.blockSkulls = row.skulls;
        entry.figures = row.figures;
        for (const PaintRow& paint : row.paints)
            entry.paints.push_back(OfferOf(paint));
        catalogue.motorcycles.push_back(std::move(entry));
    }
    for (int32_t i = 0; i < CHARACTER_COUNT; ++i) {
        Character entry;
        entry.character = i;
        entry.name = CHARACTERS[i].name;
        entry.price = CHARACTERS[i].price;
        for (const PaintRow& outfit : CHARACTERS[i].outfits)
            entry.outfits.push_back(OfferOf(outfit));
        catalogue.characters.push_back(std::move(entry));
    }
    for (const char* color : HELMET_COLORS)
        catalogue.helmetColors.push_back(Hex(color));
    return catalogue;
}

std::optional<GarageCatalogue> GarageCatalogue::Parse(std::string_view text, std::string_view fileName,
                                                      std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success means that this call added none:
    // starting and ending at 2 passes, ending at 3 fails.
    const std::size_t before = errors.size();
    Checker c(fileName, errors);
    const BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (!parsed.ok()) {
        c.Fail("(file)", parsed.Why());
        return std::nullopt;
    }
    if (!parsed.json.is_object()) {
        c.Fail("(file)", "must be an object");
        return std::nullopt;
    }
    // Without a garage object there is nothing more to check, so this failure, like the two above,
    // returns at once instead of collecting further errors.
    const Json* garage = c.Field(parsed.json, "", "garage", "missing");
    if (!garage || !c.Object(*garage, "garage", {"motorcycles", "characters", "helmetColors"}))
        return std::nullopt;

    GarageCatalogue catalogue;
    catalogue.motorcycles = ReadNumbered<Motorcycle>(
        c, *garage, "motorcycles", "model", MOTORCYCLE_COUNT,
        [&c](const Json& j, const std::string& path, int32_t model) {
            Motorcycle m;
            m.model = model;
            // Keep this list in step with the fields read: "model" is read by ReadNumbered, the
            // others below.
            c.Unknown(j, path, {"model", "name", "price", "blockSkulls", "logo", "figures", "paints"});
            c.Text(j, path, "name", m.name, "must be a non-empty text", "missing");
            m.price = ReadInt(c, j, path, "price", MAX_PRICE, m.price);
            m.blockSkulls = ReadInt(c, j, path, "blockSkulls", MAX_SKULLS, 0);
            c.Text(j, path, "logo", m.logo); // optional
            m.figures = ReadFigures(c, j, path);
            m.paints = ReadOffers(c, j, path, "paints");
            return m;
        });
    catalogue.characters =
        ReadNumbered<Character>(c, *garage, "characters", "character", CHARACTER_COUNT,
                                [&c](const Json& j, const std::string& path, int32_t number) {
                                    Character ch;
                                    ch.character = number;
                                    c.Unknown(j, path, {"character", "name", "price", "outfits"});
                                    c.Text(j, path, "name", ch.name, "must be a non-empty text", "missing");
                                    ch.price = ReadInt(c, j, path, "price", MAX_PRICE, 0);
                                    ch.outfits = ReadOffers(c, j, path, "outfits");
                                    return ch;
                                });
    if (const Json* colors = c.Field(*garage, "garage", "helmetColors", "missing")) {
        if (!colors->is_array()) {
            c.Fail("garage.helmetColors", "must be a list");
        } else {
            // An empty list passes here, unlike for paints and outfits; ShowHelmet then accepts
            // only number 0.
            for (std::size_t i = 0; i < colors->size(); ++i) {
                const std::optional<Color> color =
                    (*colors)[i].is_string() ? Color::FromHex((*colors)[i].get<std::string>()) : std::nullopt;
                // Leaving out a bad colour shifts the numbers of those after it, but its error
                // keeps the shortened list from being returned.
                if (color)
                    catalogue.helmetColors.push_back(*color);
                else
                    c.Fail(Checker::Item("garage.helmetColors", i), "must be a colour such as \"#FF8800\"");
            }
        }
    }
    // Partly filled entries are dropped here, so a returned catalogue holds each motorcycle and
    // rider number exactly once, in order.
    if (errors.size() != before) return std::nullopt;
    return catalogue;
}

// The caller gets a catalogue in every case; problems with the file show only in the log.
GarageCatalogue GarageCatalogue::LoadOrDefaults(const std::string& path) {
    std::string text;
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        Log::Error(Log::Cat(path, ": ",
                            problem == BoundedJson::Problem::Unreadable ? "cannot be read"
                                                                        : BoundedJson::Words(problem),
                            "; the garage sells its built-in catalogue"));
        return Defaults();
    }
    std::vector<std::string> errors;
    if (std::optional<GarageCatalogue> catalogue = Parse(text, path, errors)) return *catalogue;
    // Each collected message is logged, so a file with three bad prices shows all three in one
    // run.
    for (const std::string& error : errors)
        Log::Error(error);
    Log::Error("The garage sells its built-in catalogue");
    return Defaults();
}

// Searches by the model field instead of indexing, so it depends on neither the order nor the
// length of the list. The reference points into this catalogue and is valid only while its list
// stays unchanged.
const GarageCatalogue::Motorcycle& GarageCatalogue::MotorcycleOf(int32_t model) const {
    for (const Motorcycle& m : motorcycles)
        if (m.model == model) return m;
    Log::Error(Log::Cat("GarageCatalogue: no motorcycle ", model, "; showing motorcycle 0"));
    // Built once, when an unknown number is first asked for. It has to be static because a
    // reference into it may be returned, and a local copy would be gone by then.
    static const GarageCatalogue fallback = Defaults();
    return motorcycles.empty() ? fallback.motorcycles.front() : motorcycles.front();
}

// Works like MotorcycleOf: an unknown rider 5 gives the first rider of this list, or the first
// built-in one if the list is empty.
const GarageCatalogue::Character& GarageCatalogue::CharacterOf(int32_t character) const {
    for (const Character& ch : characters)
        if (ch.character == character) return ch;
    Log::Error(Log::Cat("GarageCatalogue: no rider ", character, "; showing rider 0"));
    static const GarageCatalogue fallback = Defaults();
    return characters.empty() ? fallback.characters.front() : characters.front();
}

} // namespace zorbel
