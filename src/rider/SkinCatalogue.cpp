/*
 * Reads the garage's outfits and paints from JSON and builds the skins a model can wear. Load
 * passes the file's text to Parse, which keeps the good entries and collects messages about the
 * bad ones. Dress then looks up a character and a motorcycle by name and turns their entries into
 * skins. Gaps are filled at that last step: a model with no usable entry gets a plain one, so
 * Dress leaves at least one outfit and one paint. The skins built here share a single material and
 * differ by palette.
 */
#include "rider/SkinCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "core/ContentChecker.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "rider/PlayerSkins.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;

// The colour fields of an outfit and of a paint, by palette slot.
struct SlotField {
    // The field's name in the file, which also appears in the key list ReadEntry checks against; a
    // new colour has to be added in both places.
    const char* key;
    int slot;
};
// Outfits and paints reuse the same five palette slots under different words: slot FRAME is the
// trousers of a rider and the frame of a motorcycle.
constexpr SlotField OUTFIT_FIELDS[] = {{"jacket", SkinPalette::PAINT},
                                       {"trim", SkinPalette::ACCENT},
                                       {"pants", SkinPalette::FRAME},
                                       {"gloves", SkinPalette::RIM},
                                       {"helmet", SkinPalette::SEAT}};
constexpr SlotField PAINT_FIELDS[] = {{"paint", SkinPalette::PAINT},
                                      {"accent", SkinPalette::ACCENT},
                                      {"frame", SkinPalette::FRAME},
                                      {"rims", SkinPalette::RIM},
                                      {"seat", SkinPalette::SEAT}};
// Reads one outfit or paint into `out` and tells whether it may be used. Checking goes on after a
// failure so that an entry's other mistakes are reported too; on false `out` may be half filled
// and is to be thrown away.
bool ReadEntry(ContentChecker& c, const Json& j, const std::string& at, bool outfit,
               SkinCatalogue::Entry& out) {
    const bool object =
        outfit ? c.Object(j, at, {"name", "price", "store", "jacket", "trim", "pants", "gloves", "helmet"})
               : c.Object(j, at, {"name", "price", "store", "paint", "accent", "frame", "rims", "seat"});
    if (!object) return false;
    bool ok = c.Text(j, at, "name", out.name, "must be a non-empty text", "missing");
    std::int64_t price = 0;
    // The price is optional: left out it stays 0, which means free, but a price that is present
    // and wrong rejects the entry. The upper limit of ten million also makes the narrowing to 32
    // bits below lossless.
    if (c.Field(j, at, "price") &&
        !c.Int(j, at, "price", 0, 10'000'000, ContentChecker::IntWords::FromTo, price))
        ok = false;
    out.price = static_cast<int32_t>(price);
    // The text is read before `ok` is tested; the other way round, an earlier failure would skip
    // this check and hide its message.
    if (c.Field(j, at, "store")) ok = c.Text(j, at, "store", out.store) && ok;
    // All five colours are required. Neither table names the WHITE slot, so it keeps the palette's
    // initial value.
    for (const SlotField& f :
         outfit ? std::span<const SlotField>(OUTFIT_FIELDS) : std::span<const SlotField>(PAINT_FIELDS)) {
        const Json* v = c.Field(j, at, f.key, "missing");
        if (!v) {
            ok = false;
            continue;
        }
        // A value that isn't a string becomes an empty optional here, so it shares the message for
        // a badly written colour.
        const auto color = v->is_string() ? Color::FromHex(v->get<std::string>()) : std::nullopt;
        if (!color) {
            c.Fail(ContentChecker::Join(at, f.key), "must be a colour \"#RRGGBB\"");
            ok = false;
            continue;
        }
        out.palette.colors[static_cast<std::size_t>(f.slot)] = *color;
    }
    return ok;
}

// The skin of a model that the catalogue has nothing for: plain grey, free.
SkinCatalogue::Entry Plain(const std::string& name) {
    SkinCatalogue::Entry e;
    e.name = name;
    for (Color& c : e.palette.colors)
        c = Color(0.7f, 0.7f, 0.72f);
    // White is set after the loop, which has just turned this slot grey along with the others.
    e.palette.colors[SkinPalette::WHITE] = Color::white;
    return e;
}

} // namespace

SkinCatalogue SkinCatalogue::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SkinCatalogue none;
        // The material is needed even without a file, because Dress puts it on the plain skins as
        // well.
        none.m_material = SkinPalette::MakeMaterial("Skinned");
        none.m_errors.push_back(path + ": the file can't be read");
        Log::Error(none.m_errors.back() + "; every model wears a plain skin");
        return none;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

SkinCatalogue SkinCatalogue::Parse(std::string_view text, const std::string& source) {
    SkinCatalogue result;
    result.m_material = SkinPalette::MakeMaterial("Skinned");
    // The checker is handed the result's own error list, so what it reports lands in errors
    // directly.
    ContentChecker c(source, result.m_errors);
    // With exceptions switched off, malformed text yields a discarded value, which is tested
    // before anything else touches the document.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        c.Fail("(file)", "not valid JSON");
    } else if (c.Object(doc, "", {"characters", "motorcycles"})) {
        // The two halves are checked independently: a missing or malformed "characters" still lets
        // the motorcycles load.
        if (const Json* characters = c.Field(doc, "", "characters", "missing");
            characters && characters->is_object()) {
            for (const auto& [name, list] : characters->items()) {
                const std::string at = ContentChecker::Join("characters", name);
                if (!list.is_array()) {
                    c.Fail(at, "must be a list of outfits");
                    continue;
                }
                Character character{name, {}};
                for (std::size_t i = 0; i < list.size(); ++i) {
                    Entry e;
                    // A rejected outfit leaves no gap: if the second of three fails, the third
                    // ends up at index 1. Messages still use the position in the file.
                    if (ReadEntry(c, list[i], ContentChecker::Item(at, i), true, e))
                        character.outfits.push_back(std::move(e));
                }
                // The character is kept even when all its outfits were rejected; Dress treats an
                // empty list like an unknown name.
                result.m_characters.push_back(std::move(character));
            }
        } else if (characters) {
            c.Fail("characters", "must map each character to its outfits");
        }
        if (const Json* motorcycles = c.Field(doc, "", "motorcycles", "missing");
            motorcycles && motorcycles->is_object()) {
            for (const auto& [name, m] : motorcycles->items()) {
                const std::string at = ContentChecker::Join("motorcycles", name);
                // Failing this check drops the whole motorcycle, while a bad rating or paint
                // further down costs only itself.
                if (!c.Object(m, at, {"HPdetail", "Wdetail", "Ndetail", "Sdetail", "paints"})) continue;
                Motorcycle motorcycle;
                motorcycle.name = name;
                // Starts from the current value and writes only on success, so a rating that fails
                // keeps the initial one from Motorcycle.
                const auto figure = [&](const char* key, int32_t& out) {
                    std::int64_t v = out;
                    if (c.Int(m, at, key, 0, 100'000, ContentChecker::IntWords::FromTo, v))
                        out = static_cast<int32_t>(v);
                };
                figure("HPdetail", motorcycle.HPdetail);
                figure("Wdetail", motorcycle.Wdetail);
                figure("Ndetail", motorcycle.Ndetail);
                figure("Sdetail", motorcycle.Sdetail);
                const Json* paints = c.Field(m, at, "paints", "missing");
                if (paints && !paints->is_array())
                    c.Fail(ContentChecker::Join(at, "paints"), "must be a list");
                // The condition tests the list again because a missing or wrongly typed "paints"
                // was only reported above; the motorcycle then loads with no paints.
                for (std::size_t i = 0; paints && paints->is_array() && i < paints->size(); ++i) {
                    Entry e;
                    if (ReadEntry(c, (*paints)[i],
                                  ContentChecker::Item(ContentChecker::Join(at, "paints"), i), false, e))
                        motorcycle.paints.push_back(std::move(e));
                }
                result.m_motorcycles.push_back(std::move(motorcycle));
            }
        } else if (motorcycles) {
            c.Fail("motorcycles", "must map each motorcycle to its ratings and paints");
        }
    }
    for (const std::string& e : result.m_errors)
        Log::Error(e);
    return result;
}

// The pointer leads into the catalogue's own list, so it is good only while the catalogue lives
// unchanged; null means the name is unknown.
const SkinCatalogue::Character* SkinCatalogue::FindCharacter(std::string_view name) const {
    for (const Character& c : m_characters)
        if (c.name == name) return &c;
    return nullptr;
}

const SkinCatalogue::Motorcycle* SkinCatalogue::FindMotorcycle(std::string_view name) const {
    for (const Motorcycle& m : m_motorcycles)
        if (m.name == name) return &m;
    return nullptr;
}

// Replaces the skins the model had, so it can be called again for another pair of names. Names are
// matched exactly, and the order of the entries becomes the order of the skins.
void SkinCatalogue::Dress(PlayerSkins& skins, std::string_view characterName,
                          std::string_view motorcycleName) const {
    skins.characterSkins.clear();
    skins.motocycleSkins.clear();
    const Character* character = FindCharacter(characterName);
    // A copy, so that the plain outfit can be added below without changing the catalogue.
    std::vector<Entry> outfits = character ? character->outfits : std::vector<Entry>{};
    if (outfits.empty()) {
        Log::Warning(Log::Cat("SkinCatalogue: no outfits for ", characterName, "; a plain one is worn"));
        outfits.push_back(Plain(std::string(characterName) + " Plain"));
    }
    for (const Entry& e : outfits) {
        CharacterSkin skin;
        skin.name = e.name;
        skin.price = e.price;
        skin.store = e.store;
        skin.palette = e.palette;
        skin.materials = {m_material};
        skins.characterSkins.push_back(std::move(skin));
    }
    const Motorcycle* motorcycle = FindMotorcycle(motorcycleName);
    std::vector<Entry> paints = motorcycle ? motorcycle->paints : std::vector<Entry>{};
    // An unknown motorcycle leaves the four ratings in `skins` as they were, although its paints
    // are replaced by a plain one.
    if (motorcycle) {
        skins.HPdetail = motorcycle->HPdetail;
        skins.Wdetail = motorcycle->Wdetail;
        skins.Ndetail = motorcycle->Ndetail;
        skins.Sdetail = motorcycle->Sdetail;
    }
    if (paints.empty()) {
        Log::Warning(Log::Cat("SkinCatalogue: no paints for ", motorcycleName, "; a plain one is worn"));
        paints.push_back(Plain(std::string(motorcycleName) + " Plain"));
    }
    for (const Entry& e : paints) {
        MotocycleSkin skin;
        skin.name = e.name;
        skin.price = e.price;
        skin.store = e.store;
        skin.palette = e.palette;
        // The four part lists of the motorcycle get the same material; the colours come from the
        // palette instead.
        skin.comand = skin.vehicle = skin.frontWheel = skin.backWheel = {m_material};
        skins.motocycleSkins.push_back(std::move(skin));
    }
}

} // namespace zorbel
