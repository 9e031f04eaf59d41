/*
 * Reads the powers' JSON into a PowerTables, checking each field's type and range on the way.
 * LoadFile fetches the text and hands it to LoadText, which parses it and fills the tables section
 * by section through the small readers above it. Those readers report problems through one
 * ContentChecker built on m_errors and carry on with a fallback, so a single load can list many
 * problems. The tables are returned only if that list is still empty at the end.
 */
#include "items/powers/PowerTablesLoader.h"

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "core/ContentChecker.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;

using Checker = ContentChecker;

// True when `j` is an object whose fields are all known and all there.
bool Object(Checker& c, const Json& j, const std::string& path,
            std::initializer_list<std::string_view> fields) {
    if (!c.Object(j, path, fields)) return false;
    // A missing field is reported but the result stays true, so the caller goes on to check the
    // fields that are there.
    for (std::string_view f : fields)
        if (!j.contains(std::string(f))) c.Fail(Checker::Join(path, f), "is missing");
    return true;
}

// A number above `lo` (or at least `lo` when `orEqual`) and at most `hi`; `fallback` when it isn't.
float Number(Checker& c, const Json& obj, const std::string& path, const char* key, float lo, bool orEqual,
             float hi, float fallback) {
    // The third limit marks `lo` itself as refused: a nitro duration of 0 fails, while a UFO speed
    // of 0 passes because its caller sets `orEqual`.
    float f = fallback;
    return c.Float(obj, path, key, {lo, hi, !orEqual}, f) ? f : fallback;
}

int Whole(Checker& c, const Json& obj, const std::string& path, const char* key, int lo, int hi,
          int fallback) {
    // Read as 64 bits; the cast back to int can't lose anything, since an accepted value lies
    // between two int limits.
    std::int64_t n = fallback;
    return c.Int(obj, path, key, lo, hi, Checker::IntWords::To, n) ? static_cast<int>(n) : fallback;
}

std::string Text(Checker& c, const Json& obj, const std::string& path, const char* key,
                 const std::string& fallback) {
    // Starts as the fallback, which is what the caller gets back if the check leaves it untouched.
    std::string text = fallback;
    c.Text(obj, path, key, text, "must be a text that is not empty");
    return text;
}

// "#RRGGBB" or "#RRGGBBAA".
Color Colour(Checker& c, const Json& obj, const std::string& path, const char* key, Color fallback) {
    const Json* v = c.Field(obj, path, key);
    if (!v) return fallback;
    // A value that isn't a string becomes empty text and fails the shape test below, so both
    // mistakes share one message.
    const std::string text = v->is_string() ? v->get<std::string>() : std::string();
    // This test must come before the channels are read: std::stoi throws on text that doesn't
    // start with a number, and the exact length guarantees two digits for each channel.
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shaped) {
        c.Fail(Checker::Join(path, key), "must be a colour written #RRGGBB or #RRGGBBAA");
        return fallback;
    }
    // Two hex digits become a share of 255: "#FF8000" gives 1.0, about 0.502 and 0.0, with alpha
    // 1.0 because no fourth pair is given.
    auto channel = [&](std::size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

constexpr float LONGEST = 60.0f;   // seconds: no power lasts a minute
constexpr float FASTEST = 1000.0f; // speeds and rates
// Equal to PowerSlotsOption::MOST_USES but a separate constant, so changing one leaves the other
// as it was.
constexpr int MOST_USES = 99;
constexpr int MOST_COINS = 1000000;

// The row's current values serve as the fallbacks, so the row must already hold its defaults. A
// price of 0 is accepted, but a maximum of 0 is not.
void ReadShop(Checker& c, const Json& j, const std::string& path, PowerShopRow& row) {
    row.price = Whole(c, j, path, "price", 0, MOST_COINS, row.price);
    row.max = Whole(c, j, path, "max", 1, MOST_USES, row.max);
    row.color = Colour(c, j, path, "color", row.color);
    row.logo = Text(c, j, path, "logo", row.logo);
}

} // namespace

std::optional<PowerTables> PowerTablesLoader::LoadFile(const std::string& path) {
    // Cleared here as well as in LoadText, because a failed read returns before LoadText runs and
    // must not show the last load's problems.
    m_errors.clear();
    std::string text;
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        m_errors.push_back(Log::Cat(path, ": ", BoundedJson::Words(problem)));
        return std::nullopt;
    }
    return LoadText(text, path);
}

std::optional<PowerTables> PowerTablesLoader::LoadText(std::string_view text, std::string_view fileName) {
    m_errors.clear();
    Checker c(fileName, m_errors);
    const BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (!parsed.ok()) {
        m_errors.push_back(Log::Cat(fileName, ": ", parsed.Why()));
        return std::nullopt;
    }
    const Json& root = parsed.json;
    // Starts with the defaults, and each read below passes the field's own default as its
    // fallback.
    PowerTables t;
    // Without a usable root there are no sections to read, so this ends the load at once instead
    // of collecting more problems.
    if (!Object(c, root, "", {"GodHand", "Nitro", "UFO", "Teleport"})) return std::nullopt;

    // Each power's section by reference: a section is never copied, however big the file made it.
    const auto section = [&root](const char* key) -> const Json* {
        const auto it = root.find(key);
        // An absent or null section gives nullptr and its block is skipped. The pointer leads into
        // `parsed.json`, so it must not outlive `parsed`.
        return it == root.end() || it->is_null() ? nullptr : &*it;
    };
    if (const Json* j = section("GodHand");
        j && Object(c, *j, "GodHand", {"price", "max", "color", "logo", "duration", "missEvent"})) {
        ReadShop(c, *j, "GodHand", t.Row(BoostType::GodHand));
        t.godHandDuration = Number(c, *j, "GodHand", "duration", 0.0f, false, LONGEST, t.godHandDuration);
        t.godHandMissEvent = Text(c, *j, "GodHand", "missEvent", t.godHandMissEvent);
    }
    if (const Json* j = section("Nitro"); j && Object(c, *j, "Nitro",
                                                      {"price", "max", "color", "logo", "duration",
                                                       "acceleration", "deAcceleration", "maxSpeed"})) {
        ReadShop(c, *j, "Nitro", t.Row(BoostType::Nitro));
        t.nitroDuration = Number(c, *j, "Nitro", "duration", 0.0f, false, LONGEST, t.nitroDuration);
        t.nitroAcceleration =
            Number(c, *j, "Nitro", "acceleration", 0.0f, false, FASTEST, t.nitroAcceleration);
        t.nitroDeAcceleration =
            Number(c, *j, "Nitro", "deAcceleration", 0.0f, false, FASTEST, t.nitroDeAcceleration);
        t.nitroMaxSpeed = Number(c, *j, "Nitro", "maxSpeed", 0.0f, false, FASTEST, t.nitroMaxSpeed);
    }
    if (const Json* j = section("UFO");
        j && Object(c, *j, "UFO", {"price", "max", "color", "logo", "speed", "animDuration"})) {
        ReadShop(c, *j, "UFO", t.Row(BoostType::UFO));
        t.ufoSpeed = Number(c, *j, "UFO", "speed", 0.0f, true, FASTEST, t.ufoSpeed);
        t.ufoAnimDuration = Number(c, *j, "UFO", "animDuration", 0.0f, false, LONGEST, t.ufoAnimDuration);
    }
    if (const Json* j = section("Teleport"); j && Object(c, *j, "Teleport",
                                                         {"price", "max", "color", "logo", "distance",
                                                          "delay", "duration", "startEvent", "endEvent"})) {
        ReadShop(c, *j, "Teleport", t.Row(BoostType::Teleport));
        // The limit is in metres and higher than FASTEST. TeleportBoost::TargetIndex multiplies
        // the distance by 0.125, so 100 becomes 12 rail points, and it clamps the result to the
        // end of the rail.
        t.teleportDistance = Number(c, *j, "Teleport", "distance", 0.0f, false, 10000.0f, t.teleportDistance);
        t.teleportDelay = Number(c, *j, "Teleport", "delay", 0.0f, true, LONGEST, t.teleportDelay);
        t.teleportDuration = Number(c, *j, "Teleport", "duration", 0.0f, true, LONGEST, t.teleportDuration);
        t.teleportStartEvent = Text(c, *j, "Teleport", "startEvent", t.teleportStartEvent);
        t.teleportEndEvent = Text(c, *j, "Teleport", "endEvent", t.teleportEndEvent);
    }
    // One problem refuses the whole file, so file values are never mixed with the defaults that
    // stood in for bad ones.
    if (!m_errors.empty()) return std::nullopt;
    return t;
}

} // namespace zorbel
