#include "traffic/TrafficEffectsLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace zorbel {
namespace {

using Json = nlohmann::json;

/// Checks fields against their kind and range and writes one line per problem.
class Checker {
public:
    Checker(std::string_view file, std::vector<std::string>& errors) : m_file(file), m_errors(errors) {}

    void Fail(const std::string& path, const std::string& reason) {
        m_errors.push_back(Log::Cat(m_file, ": ", path, ": ", reason));
    }

    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    /// Reports the keys of `obj` that are not among `known`.
    void Known(const Json& obj, const std::string& path, const std::vector<std::string_view>& known) {
        for (auto it = obj.begin(); it != obj.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                Fail(Join(path, it.key()), "unknown field");
    }

    void Float(const Json& obj, const std::string& path, const char* key, float lo, float hi, float& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string at = Join(path, key);
        if (!it->is_number()) return Fail(at, "must be a number");
        const double v = it->get<double>();
        if (!std::isfinite(v) || v < lo || v > hi)
            return Fail(at, Log::Cat("must be between ", lo, " and ", hi));
        out = static_cast<float>(v);
    }

    void Int(const Json& obj, const std::string& path, const char* key, int lo, int hi, int& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string at = Join(path, key);
        if (!it->is_number_integer()) return Fail(at, "must be a whole number");
        const auto v = it->get<long long>();
        if (v < lo || v > hi) return Fail(at, Log::Cat("must be between ", lo, " and ", hi));
        out = static_cast<int>(v);
    }

    void Bool(const Json& obj, const std::string& path, const char* key, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_boolean()) return Fail(Join(path, key), "must be true or false");
        out = it->get<bool>();
    }

    std::optional<Color> ColorOf(const Json& j, const std::string& at) {
        if (!j.is_string()) {
            Fail(at, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            return std::nullopt;
        }
        auto c = Color::FromHex(j.get<std::string>());
        if (!c)
            Fail(at, Log::Cat("\"", j.get<std::string>(), "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\""));
        return c;
    }

    void ColorField(const Json& obj, const std::string& path, const char* key, Color& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (auto c = ColorOf(*it, Join(path, key))) out = *c;
    }

    /// A [min, max] pair within lo..hi with min <= max.
    void Range(const Json& obj, const std::string& path, const char* key, float lo, float hi, float& min,
               float& max) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string at = Join(path, key);
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return Fail(at, "must be [min, max]");
        const double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
        if (!std::isfinite(a) || !std::isfinite(b) || a < lo || b > hi)
            return Fail(at, Log::Cat("must lie between ", lo, " and ", hi));
        if (a > b) return Fail(at, "min is above max");
        min = static_cast<float>(a);
        max = static_cast<float>(b);
    }

    /// A [start, end] pair of colours.
    void ColorPair(const Json& obj, const std::string& path, const char* key, Color& start, Color& end) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        const std::string at = Join(path, key);
        if (!it->is_array() || it->size() != 2) return Fail(at, "must be [start colour, end colour]");
        auto a = ColorOf((*it)[0], at + "[0]");
        auto b = ColorOf((*it)[1], at + "[1]");
        if (a && b) {
            start = *a;
            end = *b;
        }
    }

private:
    std::string_view m_file;
    std::vector<std::string>& m_errors;
};

void ReadPreset(Checker& c, const Json& j, const std::string& at, TrafficEffectPreset& p) {
    if (!j.is_object()) return c.Fail(at, "must be an object");
    c.Known(j, at,
            {"rate", "burst", "burstInterval", "lifetime", "speed", "size", "endSize", "gravity", "coneAngle",
             "radius", "maxParticles", "loop", "additive", "worldSpace", "duration", "colors",
             "nightColors"});
    c.Float(j, at, "rate", 0.0f, 1000.0f, p.rate);
    c.Int(j, at, "burst", 0, 1000, p.burst);
    c.Float(j, at, "burstInterval", 0.0f, 60.0f, p.burstInterval);
    c.Range(j, at, "lifetime", 0.01f, 30.0f, p.lifetimeMin, p.lifetimeMax);
    c.Range(j, at, "speed", 0.0f, 200.0f, p.speedMin, p.speedMax);
    c.Range(j, at, "size", 0.0f, 50.0f, p.sizeMin, p.sizeMax);
    c.Float(j, at, "endSize", 0.0f, 50.0f, p.endSize);
    c.Float(j, at, "gravity", -20.0f, 20.0f, p.gravity);
    c.Float(j, at, "coneAngle", 0.0f, 90.0f, p.coneAngle);
    c.Float(j, at, "radius", 0.0f, 50.0f, p.radius);
    c.Int(j, at, "maxParticles", 1, 5000, p.maxParticles);
    c.Bool(j, at, "loop", p.loop);
    c.Bool(j, at, "additive", p.additive);
    c.Bool(j, at, "worldSpace", p.worldSpace);
    c.Float(j, at, "duration", 0.01f, 60.0f, p.duration);
    c.ColorPair(j, at, "colors", p.startColor, p.endColor);
    c.ColorPair(j, at, "nightColors", p.nightStartColor, p.nightEndColor);
}

} // namespace

TrafficEffects TrafficEffectsLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_errors = {Log::Cat(path, ": file: cannot be read")};
        return TrafficEffects::Defaults();
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadText(text, path);
}

TrafficEffects TrafficEffectsLoader::LoadText(std::string_view text, std::string_view fileName) {
    m_errors.clear();
    TrafficEffects fx = TrafficEffects::Defaults();
    Checker c(fileName, m_errors);
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        c.Fail("file", "is not valid JSON");
        return fx;
    }
    if (!root.is_object()) {
        c.Fail("file", "must hold an object");
        return fx;
    }
    c.Known(root, "", {"paints", "lights", "effects"});

    if (auto it = root.find("paints"); it != root.end()) {
        if (!it->is_object()) {
            c.Fail("paints", "must be an object of worlds");
        } else {
            for (auto w = it->begin(); w != it->end(); ++w) {
                const std::string at = Checker::Join("paints", w.key());
                if (!w->is_array() || w->empty()) {
                    c.Fail(at, "must be a non-empty list of colours");
                    continue;
                }
                std::vector<Color> colors;
                for (std::size_t i = 0; i < w->size(); ++i)
                    if (auto col = c.ColorOf((*w)[i], Log::Cat(at, "[", i, "]"))) colors.push_back(*col);
                if (colors.size() == w->size()) fx.paints[w.key()] = std::move(colors);
            }
        }
    }

    if (auto it = root.find("lights"); it != root.end()) {
        if (!it->is_object()) {
            c.Fail("lights", "must be an object");
        } else {
            c.Known(*it, "lights", {"brake", "turn", "head", "shadowDay", "shadowNight"});
            c.ColorField(*it, "lights", "brake", fx.brakeLight);
            c.ColorField(*it, "lights", "turn", fx.turnSignal);
            c.ColorField(*it, "lights", "head", fx.headlight);
            c.ColorField(*it, "lights", "shadowDay", fx.shadowDay);
            c.ColorField(*it, "lights", "shadowNight", fx.shadowNight);
        }
    }

    if (auto it = root.find("effects"); it != root.end()) {
        if (!it->is_object()) {
            c.Fail("effects", "must be an object of effects");
        } else {
            for (auto e = it->begin(); e != it->end(); ++e) {
                const std::string at = Checker::Join("effects", e.key());
                auto known = fx.effects.find(e.key());
                if (known == fx.effects.end()) {
                    c.Fail(at, "unknown effect");
                    continue;
                }
                TrafficEffectPreset preset = known->second;
                ReadPreset(c, *e, at, preset);
                known->second = preset;
            }
        }
    }
    return fx;
}

} // namespace zorbel
