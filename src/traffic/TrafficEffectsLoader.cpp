/*
 * Reads the look of traffic from JSON on top of the built-in values, so whatever the content omits
 * or gets wrong keeps its default. LoadFile fetches the text and hands it to LoadText, which
 * starts from Defaults and goes through paints, lights and effects in turn. The small readers
 * share one contract: on a bad value they report its path through the checker and leave the output
 * untouched. Loading therefore carries on after an error and can collect several messages in one
 * pass, while m_errors describes the latest load only.
 */
#include "traffic/TrafficEffectsLoader.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/ContentChecker.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

using Json = nlohmann::json;

using Checker = ContentChecker;

// This file words its ranges "between lo and hi", a non-finite number included.
void Float(Checker& c, const Json& obj, const std::string& path, const char* key, float lo, float hi,
           float& out) {
    const Json* v = c.Field(obj, path, key);
    if (!v) return;
    const std::string at = Checker::Join(path, key);
    if (!v->is_number()) return c.Fail(at, "must be a number");
    const double d = v->get<double>();
    // The finite test is needed because comparisons with NaN are false, which would let it pass
    // both limits. The limits are floats widened to double: 0.01f is slightly below 0.01, so a
    // written 0.01 is still accepted.
    if (!std::isfinite(d) || d < lo || d > hi)
        return c.Fail(at, Log::Cat("must be between ", lo, " and ", hi));
    out = static_cast<float>(d);
}

void Int(Checker& c, const Json& obj, const std::string& path, const char* key, int lo, int hi, int& out) {
    // Starting from the current value and narrowing only on success keeps the default when the
    // checker turns the number down.
    std::int64_t n = out;
    if (c.Int(obj, path, key, lo, hi, Checker::IntWords::Between, n)) out = static_cast<int>(n);
}

std::optional<Color> ColorOf(Checker& c, const Json& j, const std::string& at) {
    if (!j.is_string()) {
        c.Fail(at, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return std::nullopt;
    }
    auto color = Color::FromHex(j.get<std::string>());
    if (!color)
        c.Fail(at, Log::Cat("\"", j.get<std::string>(), "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\""));
    return color;
}

void ColorField(Checker& c, const Json& obj, const std::string& path, const char* key, Color& out) {
    if (const Json* v = c.Field(obj, path, key))
        if (auto color = ColorOf(c, *v, Checker::Join(path, key))) out = *color;
}

/// A [min, max] pair within lo..hi with min <= max.
void Range(Checker& c, const Json& obj, const std::string& path, const char* key, float lo, float hi,
           float& min, float& max) {
    const Json* v = c.Field(obj, path, key);
    if (!v) return;
    const std::string at = Checker::Join(path, key);
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        return c.Fail(at, "must be [min, max]");
    const double a = (*v)[0].get<double>(), b = (*v)[1].get<double>();
    // Testing only the low end of `a` and the high end of `b` is enough together with the order
    // test below. For a lifetime within 0.01 to 30, [5, 0.001] passes here but is then refused
    // because 5 is above 0.001.
    if (!std::isfinite(a) || !std::isfinite(b) || a < lo || b > hi)
        return c.Fail(at, Log::Cat("must lie between ", lo, " and ", hi));
    if (a > b) return c.Fail(at, "min is above max");
    min = static_cast<float>(a);
    max = static_cast<float>(b);
}

/// A [start, end] pair of colours.
void ColorPair(Checker& c, const Json& obj, const std::string& path, const char* key, Color& start,
               Color& end) {
    const Json* v = c.Field(obj, path, key);
    if (!v) return;
    const std::string at = Checker::Join(path, key);
    if (!v->is_array() || v->size() != 2) return c.Fail(at, "must be [start colour, end colour]");
    // Both colours are read before either is judged, so two bad entries give two messages. The
    // pair is stored only when both are good, which avoids mixing a new start with an old end.
    auto a = ColorOf(c, (*v)[0], at + "[0]");
    auto b = ColorOf(c, (*v)[1], at + "[1]");
    if (a && b) {
        start = *a;
        end = *b;
    }
}

// Fields are applied one by one onto the values already in `p`, so one bad field is reported and
// skipped while the others still take effect.
void ReadPreset(Checker& c, const Json& j, const std::string& at, TrafficEffectPreset& p) {
    if (!j.is_object()) return c.Fail(at, "must be an object");
    c.Unknown(j, at,
              {"rate", "burst", "burstInterval", "lifetime", "speed", "size", "endSize", "gravity",
               "coneAngle", "radius", "maxParticles", "loop", "additive", "worldSpace", "duration", "colors",
               "nightColors"});
    Float(c, j, at, "rate", 0.0f, 1000.0f, p.rate);
    Int(c, j, at, "burst", 0, 1000, p.burst);
    Float(c, j, at, "burstInterval", 0.0f, 60.0f, p.burstInterval);
    Range(c, j, at, "lifetime", 0.01f, 30.0f, p.lifetimeMin, p.lifetimeMax);
    Range(c, j, at, "speed", 0.0f, 200.0f, p.speedMin, p.speedMax);
    Range(c, j, at, "size", 0.0f, 50.0f, p.sizeMin, p.sizeMax);
    Float(c, j, at, "endSize", 0.0f, 50.0f, p.endSize);
    Float(c, j, at, "gravity", -20.0f, 20.0f, p.gravity);
    Float(c, j, at, "coneAngle", 0.0f, 90.0f, p.coneAngle);
    Float(c, j, at, "radius", 0.0f, 50.0f, p.radius);
    Int(c, j, at, "maxParticles", 1, 5000, p.maxParticles);
    c.Bool(j, at, "loop", p.loop);
    c.Bool(j, at, "additive", p.additive);
    c.Bool(j, at, "worldSpace", p.worldSpace);
    Float(c, j, at, "duration", 0.01f, 60.0f, p.duration);
    // This sets the day colours only. An entry that gives "colors" without "nightColors" keeps the
    // built-in night pair, even for effects whose day and night colours were equal.
    ColorPair(c, j, at, "colors", p.startColor, p.endColor);
    ColorPair(c, j, at, "nightColors", p.nightStartColor, p.nightEndColor);
}

} // namespace

TrafficEffects TrafficEffectsLoader::LoadFile(const std::string& path) {
    std::string text;
    if (const auto problem = BoundedJson::ReadFile(path, text); problem != BoundedJson::Problem::None) {
        // Assigning replaces messages left from an earlier load, as the clear in LoadText does for
        // text that could be read.
        m_errors = {Log::Cat(path, ": file: ",
                             problem == BoundedJson::Problem::Unreadable ? "cannot be read"
                                                                         : BoundedJson::Words(problem))};
        return TrafficEffects::Defaults();
    }
    return LoadText(text, path);
}

TrafficEffects TrafficEffectsLoader::LoadText(std::string_view text, std::string_view fileName) {
    m_errors.clear();
    TrafficEffects fx = TrafficEffects::Defaults();
    Checker c(fileName, m_errors);
    const BoundedJson::Result parsed = BoundedJson::Parse(text);
    if (!parsed.ok()) {
        c.Fail("file", parsed.Why());
        return fx;
    }
    const Json& root = parsed.json;
    if (!root.is_object()) {
        c.Fail("file", "must hold an object");
        return fx;
    }
    c.Unknown(root, "", {"paints", "lights", "effects"});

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
                    if (auto col = ColorOf(c, (*w)[i], Log::Cat(at, "[", i, "]"))) colors.push_back(*col);
                // A list replaces the world's paints only when every entry was valid: with one bad
                // colour out of three, 2 differs from 3 and the old paints stay. World names are
                // not checked, so a new name adds a new list.
                if (colors.size() == w->size()) fx.paints[w.key()] = std::move(colors);
            }
        }
    }

    if (auto it = root.find("lights"); it != root.end()) {
        if (!it->is_object()) {
            c.Fail("lights", "must be an object");
        } else {
            c.Unknown(*it, "lights", {"brake", "turn", "head", "shadowDay", "shadowNight"});
            ColorField(c, *it, "lights", "brake", fx.brakeLight);
            ColorField(c, *it, "lights", "turn", fx.turnSignal);
            ColorField(c, *it, "lights", "head", fx.headlight);
            ColorField(c, *it, "lights", "shadowDay", fx.shadowDay);
            ColorField(c, *it, "lights", "shadowNight", fx.shadowNight);
        }
    }

    if (auto it = root.find("effects"); it != root.end()) {
        if (!it->is_object()) {
            c.Fail("effects", "must be an object of effects");
        } else {
            for (auto e = it->begin(); e != it->end(); ++e) {
                const std::string at = Checker::Join("effects", e.key());
                // Unlike paints, effects can only be changed, not added: the name must already be
                // among the defaults.
                auto known = fx.effects.find(e.key());
                if (known == fx.effects.end()) {
                    c.Fail(at, "unknown effect");
                    continue;
                }
                // Starting from the built-in preset lets an entry name just what it changes: an
                // "exhaust" with only a rate of 20 keeps its lifetime of 0.5 to 0.9 s.
                TrafficEffectPreset preset = known->second;
                ReadPreset(c, *e, at, preset);
                known->second = preset;
            }
        }
    }
    return fx;
}

} // namespace zorbel
