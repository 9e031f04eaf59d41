#include "items/powers/PowerTablesLoader.h"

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

    // True when `j` is an object whose fields are all known and all there.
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
        for (const char* f : fields)
            if (!j.contains(f)) Fail(Join(path, f), "is missing");
        return true;
    }

    // A number above `lo` (or at least `lo` when `orEqual`) and at most `hi`; `fallback` when it isn't.
    float Number(const Json& obj, const std::string& path, const char* key, float lo, bool orEqual, float hi,
                 float fallback) {
        const std::string at = Join(path, key);
        if (!obj.contains(key)) return fallback;
        const Json& v = obj[key];
        if (!v.is_number()) {
            Fail(at, "must be a number");
            return fallback;
        }
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            Fail(at, "must be a finite number");
            return fallback;
        }
        const auto f = static_cast<float>(d);
        if (orEqual ? f < lo : !(f > lo)) {
            Fail(at, Log::Cat("must be ", orEqual ? "at least " : "more than ", lo));
            return fallback;
        }
        if (f > hi) {
            Fail(at, Log::Cat("must be at most ", hi));
            return fallback;
        }
        return f;
    }

    int Whole(const Json& obj, const std::string& path, const char* key, int lo, int hi, int fallback) {
        const std::string at = Join(path, key);
        if (!obj.contains(key)) return fallback;
        const Json& v = obj[key];
        if (!v.is_number_integer()) {
            Fail(at, "must be a whole number");
            return fallback;
        }
        const auto n = v.get<long long>();
        if (n < lo || n > hi) {
            Fail(at, Log::Cat("must be ", lo, " to ", hi));
            return fallback;
        }
        return static_cast<int>(n);
    }

    std::string Text(const Json& obj, const std::string& path, const char* key, const std::string& fallback) {
        if (!obj.contains(key)) return fallback;
        const Json& v = obj[key];
        if (!v.is_string() || v.get<std::string>().empty()) {
            Fail(Join(path, key), "must be a text that is not empty");
            return fallback;
        }
        return v.get<std::string>();
    }

    // "#RRGGBB" or "#RRGGBBAA".
    Color Colour(const Json& obj, const std::string& path, const char* key, Color fallback) {
        if (!obj.contains(key)) return fallback;
        const Json& v = obj[key];
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!shaped) {
            Fail(Join(path, key), "must be a colour written #RRGGBB or #RRGGBBAA");
            return fallback;
        }
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

private:
    std::string m_file;
    std::vector<std::string>& m_errors;
};

constexpr float LONGEST = 60.0f;   // seconds: no power lasts a minute
constexpr float FASTEST = 1000.0f; // speeds and rates
constexpr int MOST_USES = 99;
constexpr int MOST_COINS = 1000000;

void ReadShop(Checker& c, const Json& j, const std::string& path, PowerShopRow& row) {
    row.price = c.Whole(j, path, "price", 0, MOST_COINS, row.price);
    row.max = c.Whole(j, path, "max", 1, MOST_USES, row.max);
    row.color = c.Colour(j, path, "color", row.color);
    row.logo = c.Text(j, path, "logo", row.logo);
}

} // namespace

std::optional<PowerTables> PowerTablesLoader::LoadFile(const std::string& path) {
    m_errors.clear();
    std::ifstream in(path);
    if (!in) {
        m_errors.push_back(Log::Cat(path, ": can't be read"));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

std::optional<PowerTables> PowerTablesLoader::LoadText(std::string_view text, std::string_view fileName) {
    m_errors.clear();
    Checker c(fileName, m_errors);
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        m_errors.push_back(Log::Cat(fileName, ": is not valid JSON"));
        return std::nullopt;
    }
    PowerTables t;
    if (!c.Object(root, "", {"GodHand", "Nitro", "UFO", "Teleport"})) return std::nullopt;

    if (const Json& j = root.value("GodHand", Json());
        !j.is_null() && c.Object(j, "GodHand", {"price", "max", "color", "logo", "duration", "missEvent"})) {
        ReadShop(c, j, "GodHand", t.Row(BoostType::GodHand));
        t.godHandDuration = c.Number(j, "GodHand", "duration", 0.0f, false, LONGEST, t.godHandDuration);
        t.godHandMissEvent = c.Text(j, "GodHand", "missEvent", t.godHandMissEvent);
    }
    if (const Json& j = root.value("Nitro", Json());
        !j.is_null() && c.Object(j, "Nitro",
                                 {"price", "max", "color", "logo", "duration", "acceleration",
                                  "deAcceleration", "maxSpeed"})) {
        ReadShop(c, j, "Nitro", t.Row(BoostType::Nitro));
        t.nitroDuration = c.Number(j, "Nitro", "duration", 0.0f, false, LONGEST, t.nitroDuration);
        t.nitroAcceleration = c.Number(j, "Nitro", "acceleration", 0.0f, false, FASTEST, t.nitroAcceleration);
        t.nitroDeAcceleration =
            c.Number(j, "Nitro", "deAcceleration", 0.0f, false, FASTEST, t.nitroDeAcceleration);
        t.nitroMaxSpeed = c.Number(j, "Nitro", "maxSpeed", 0.0f, false, FASTEST, t.nitroMaxSpeed);
    }
    if (const Json& j = root.value("UFO", Json());
        !j.is_null() && c.Object(j, "UFO", {"price", "max", "color", "logo", "speed", "animDuration"})) {
        ReadShop(c, j, "UFO", t.Row(BoostType::UFO));
        t.ufoSpeed = c.Number(j, "UFO", "speed", 0.0f, true, FASTEST, t.ufoSpeed);
        t.ufoAnimDuration = c.Number(j, "UFO", "animDuration", 0.0f, false, LONGEST, t.ufoAnimDuration);
    }
    if (const Json& j = root.value("Teleport", Json());
        !j.is_null() && c.Object(j, "Teleport",
                                 {"price", "max", "color", "logo", "distance", "delay", "duration",
                                  "startEvent", "endEvent"})) {
        ReadShop(c, j, "Teleport", t.Row(BoostType::Teleport));
        t.teleportDistance = c.Number(j, "Teleport", "distance", 0.0f, false, 10000.0f, t.teleportDistance);
        t.teleportDelay = c.Number(j, "Teleport", "delay", 0.0f, true, LONGEST, t.teleportDelay);
        t.teleportDuration = c.Number(j, "Teleport", "duration", 0.0f, true, LONGEST, t.teleportDuration);
        t.teleportStartEvent = c.Text(j, "Teleport", "startEvent", t.teleportStartEvent);
        t.teleportEndEvent = c.Text(j, "Teleport", "endEvent", t.teleportEndEvent);
    }
    if (!m_errors.empty()) return std::nullopt;
    return t;
}

} // namespace zorbel
