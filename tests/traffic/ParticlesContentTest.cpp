/*
 * Checks that traffic effect settings load from JSON, that faults are reported by field, and that
 * built-in values stand in for what cannot be used. A test loads a file or a text, then compares
 * the loader's error list and the returned effects with the defaults. The error list covers the
 * latest load only, so one loader can serve several loads in a row. The last test applies a preset
 * to a particle system and runs a few frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "traffic/TrafficEffectsLoader.h"

namespace zorbel::traffictest {
namespace {

const std::string SHIPPED = std::string(ZORBEL_CONTENT_DIR) + "/traffic-effects.json";

class TrafficEffectsContent : public ::testing::Test {
protected:
    TrafficEffectsLoader loader;
};

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    // Lists and objects alternate, and the closing marks are added in reverse order to match. A
    // depth of 3 gives [{"a": [1]}], and a depth of 0 gives a plain 1.
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    // The index is tested before it is decremented, so the unsigned counter runs from depth - 1
    // down to 0 and the loop ends there.
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

TEST_F(TrafficEffectsContent, TheShippedFileIsCleanAndCoversEveryWorldAndEffect) {
    TrafficEffects fx = loader.LoadFile(SHIPPED);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(loader.Errors().empty()) << loader.Errors().front();
    for (const char* world : {"Desert", "Ocean", "Snow", "City", "CityNight"})
        EXPECT_GE(fx.PaintsFor(world).size(), 4u) << world;
    for (const char* effect : TrafficEffects::EFFECT_NAMES)
        EXPECT_TRUE(fx.effects.count(effect)) << effect;
    EXPECT_TRUE(fx.Effect("spark").additive);
    EXPECT_FALSE(fx.Effect("smoke").additive);
}

TEST_F(TrafficEffectsContent, EachBadFieldIsReportedAndKeepsItsBuiltInValue) {
    const TrafficEffects builtIn = TrafficEffects::Defaults();
    const std::string text = R"({
        "paints": {"Desert": ["#FF0000", "red"], "Snow": [], "Moon": ["#00FF00"]},
        "lights": {"brake": "#12345", "turn": "#00FF00"},
        "effects": {
            "smoke": {"rate": -3, "lifetime": [2, 1], "size": [0.5, 0.9], "colors": ["#000000"], "glow": 1},
            "lava": {}
        },
        "extra": 1
    })";
    TrafficEffects fx = loader.LoadText(text, "fx.json");
    // Compared as a whole, so the order counts too: an unknown field is listed before the faults
    // in the known fields beside it.
    const std::vector<std::string> expected = {
        "fx.json: extra: unknown field",
        "fx.json: paints.Desert[1]: \"red\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"",
        "fx.json: paints.Snow: must be a non-empty list of colours",
        "fx.json: lights.brake: \"#12345\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"",
        "fx.json: effects.lava: unknown effect",
        "fx.json: effects.smoke.glow: unknown field",
        "fx.json: effects.smoke.rate: must be between 0 and 1000",
        "fx.json: effects.smoke.lifetime: min is above max",
        "fx.json: effects.smoke.colors: must be [start colour, end colour]",
    };
    EXPECT_EQ(loader.Errors(), expected);
    // The first colour in the list is valid, but it is dropped with the bad one; a list is taken
    // whole or not at all.
    EXPECT_EQ(fx.PaintsFor("Desert"), builtIn.PaintsFor("Desert")) << "a list with a bad colour is kept out";
    EXPECT_EQ(fx.PaintsFor("Snow"), builtIn.PaintsFor("Snow"));
    EXPECT_EQ(fx.PaintsFor("Moon"), std::vector<Color>{Color::green}) << "a new world may be painted";
    EXPECT_EQ(fx.brakeLight, builtIn.brakeLight);
    EXPECT_EQ(fx.turnSignal, Color::green);
    const TrafficEffectPreset& smoke = fx.Effect("smoke");
    EXPECT_EQ(smoke.rate, builtIn.Effect("smoke").rate);
    EXPECT_EQ(smoke.lifetimeMin, builtIn.Effect("smoke").lifetimeMin);
    // Size is valid and is applied although its neighbours rate, lifetime and colors were refused:
    // fields stand or fall one by one.
    EXPECT_EQ(smoke.sizeMin, 0.5f);
    EXPECT_EQ(smoke.sizeMax, 0.9f);
}

TEST_F(TrafficEffectsContent, AnUnreadableFileFallsBackToTheBuiltInLook) {
    struct Case {
        std::string text;
        const char* error;
    };
    // Three ways to fail as a whole: a syntax error, a valid document of the wrong kind, and
    // nesting far beyond the 64 levels allowed. Each gives exactly one error and the default
    // paints.
    const Case cases[] = {{"{ not json", "fx.json: file: is not valid JSON"},
                          {"[1, 2]", "fx.json: file: must hold an object"},
                          {R"({"paints": )" + Nested(87000) + "}",
                           "fx.json: file: nests objects and lists deeper than 64 levels"}};
    for (const Case& c : cases) {
        TrafficEffects fx = loader.LoadText(c.text, "fx.json");
        EXPECT_EQ(loader.Errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(fx.PaintsFor("City"), TrafficEffects::Defaults().PaintsFor("City"));
    }
    loader.LoadFile("/nonexistent/traffic-effects.json");
    EXPECT_EQ(loader.Errors(),
              std::vector<std::string>{"/nonexistent/traffic-effects.json: file: cannot be read"});
}

TEST_F(TrafficEffectsContent, APresetSetsUpAStoppedSystemWithItsDayOrNightColours) {
    Engine engine;
    TrafficEffectPreset turn = TrafficEffects::Defaults().Effect("turn");
    // Given a colour of its own so that the night round can be told from the day round.
    turn.nightStartColor = Color::blue;
    for (bool night : {false, true}) {
        // Declared outside the build scope because the checks have to wait until that scope has
        // ended.
        ParticleSystem* system = nullptr;
        {
            Engine::BuildScope scope;
            system = GameObject::Create("blinker")->AddComponent<ParticleSystem>();
            turn.ApplyTo(*system, night);
        }
        EXPECT_TRUE(system->isStopped()) << "an effect waits for its slot";
        EXPECT_TRUE(system->main().loop) << "a blinker repeats its burst";
        // The looping system lasts as long as the burst interval, so its single burst comes round
        // once per interval.
        EXPECT_EQ(system->main().duration, turn.burstInterval);
        ASSERT_EQ(system->emission().bursts.size(), 1u);
        EXPECT_EQ(system->main().simulationSpace, ParticleSystemSimulationSpace::Local);
        EXPECT_EQ(system->colorOverLifetime().color.Evaluate(0.0f), night ? Color::blue : turn.startColor);
        system->Play();
        engine.RunFrames(3);
        // Three frames after Play the first burst has released its one particle.
        EXPECT_EQ(system->particleCount(), 1);
    }
}

} // namespace
} // namespace zorbel::traffictest
