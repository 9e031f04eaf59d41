/*
 * Loads small mixer descriptions from JSON text and checks the gains, clamping and error messages
 * that come out. A group is looked up by name to get an index, and its gain is read through that
 * index, so a change to a parent shows up in the child at the next read.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"

namespace zorbel {
namespace {

TEST(AudioMixerTest, GroupsAreHeardThroughTheirParentsAndParametersSetThemInDecibels) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.Load(R"({"groups": [{"name": "SFX", "volume": -6}, {"name": "UI", "parent": "SFX"}],
                              "parameters": {"SFX Volume": "SFX"}})",
                           "mixer.json"));
    const int ui = mixer.FindGroup("UI");
    // UI gives no volume of its own, so its gain is just its parent's -6 dB, about 0.501.
    EXPECT_NEAR(mixer.Gain(ui), Decibels::ToGain(-6.0f), 1e-6f);
    EXPECT_TRUE(mixer.SetFloat("SFX Volume", -20.0f));
    // -20 dB is 10^(-20/20) = 0.1, and the set level replaces the loaded -6 dB instead of adding
    // to it.
    EXPECT_NEAR(mixer.Gain(ui), 0.1f, 1e-6f);
    float db = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("SFX Volume", db));
    EXPECT_EQ(db, -20.0f);
    mixer.SetFloat("SFX Volume", -200.0f);
    mixer.GetFloat("SFX Volume", db);
    EXPECT_EQ(db, -80.0f) << "clamped to silence";
    EXPECT_EQ(mixer.Gain(ui), 0.0f);
    EXPECT_EQ(mixer.FindGroup(""), 0) << "no name is the master";
}

TEST(AudioMixerTest, AnUnknownParameterIsLoggedOnceAndChangesNothing) {
    AudioMixer mixer;
    LogCapture log;
    // A refused set must leave the version alone, since the mix has not changed.
    const auto before = mixer.version();
    EXPECT_FALSE(mixer.SetFloat("Wind Volume", -3.0f));
    EXPECT_FALSE(mixer.SetFloat("Wind Volume", -4.0f));
    // The two calls pass different values, so the single warning goes by the parameter's name.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(mixer.version(), before);
}

TEST(AudioMixerTest, BadFieldsAreNamedAndLeftOut) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"groups": [{"volume": 1}]})", "mixer.json: groups[0].name: is missing or not a text"},
        {R"({"groups": [{"name": "A", "parent": "B"}]})",
         "mixer.json: groups[0].parent: 'B' is not a group named before it"},
        {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "mixer.json: groups[1].name: 'A' is named twice"},
        {R"({"groups": [{"name": "A", "volume": "loud"}]})", "mixer.json: groups[0].volume: is not a number"},
        {R"({"parameters": {"X Volume": "Nowhere"}})",
         "mixer.json: parameters.X Volume: does not name a group"},
        {R"([1, 2])", "mixer.json: (file): is not a JSON object"},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        LogCapture log;
        // The result is left unread: what counts here is the logged message and a master that
        // survives even a file that is no object.
        mixer.Load(c.text, "mixer.json");
        EXPECT_TRUE(log.Has(LogLevel::Error, c.message)) << c.text;
        EXPECT_EQ(mixer.FindGroup(AudioMixer::MASTER), 0) << "the master is always there";
    }
}

} // namespace
} // namespace zorbel
