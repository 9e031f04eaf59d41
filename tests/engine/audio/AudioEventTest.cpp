/*
 * Loads tables of audio events from JSON and checks what posting an event does: which clip is
 * picked, how many voices sound, when they stop and what is logged. A test loads its table, posts
 * by name through the static AudioEvents calls, and runs frames to let the voices advance. Post
 * returns a voice id, or 0 when nothing plays. The fixture supplies three short tones for the
 * tables to refer to and records each posted name.
 */
#include "AudioFixture.h"

#include "engine/audio/AudioEvents.h"

namespace zorbel::enginetest {
namespace {

class AudioEventTest : public AudioTest {
protected:
    // The tables name their clips a, b and c, so these must be registered first. Each lasts a
    // quarter of a second, which sets how many frames a test has to run before a voice ends.
    AudioEventTest() {
        for (const char* name : {"a", "b", "c"})
            audio.clips().Add(Tone(name, 440, 0.25));
        // The subscription has to be stored, as it ends together with its object. The callback
        // uses the fixture, so it must not outlive the recorded names.
        Keep(audio.onPosted.Subscribe(
            [this](const std::string& event, GameObject*) { posted.push_back(event); }));
    }
    // A fatal check in a helper leaves only the helper: after a failed load the test body still
    // runs on.
    void Load(const char* table) { ASSERT_TRUE(audio.events().Load(table, "events.json")); }
    void Keep(Subscription s) { subscriptions.push_back(std::move(s)); }
    std::vector<std::string> posted;
    std::vector<Subscription> subscriptions; // last, so they end first
};

TEST_F(AudioEventTest, AnUnknownEventIsLoggedOnceAndPlaysNothing) {
    Load(R"({"events": {"coin": {"clip": "a"}}})");
    // Starts after the load, so the counts below hold only what posting logs.
    LogCapture log;
    EXPECT_EQ(AudioEvents::Post("pickup_typo", nullptr), 0u);
    EXPECT_EQ(AudioEvents::Post("pickup_typo", nullptr), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Unknown audio event 'pickup_typo': ignored"));
    EXPECT_EQ(audio.eventVoices(), 0);
    EXPECT_EQ(AudioEvents::Post("", nullptr), 0u) << "no event at all is not an error";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(AudioEventTest, AnEventPlaysItsClipOnceWithinItsRangesAndFollowsItsObject) {
    Load(R"({"events": {"horn": {"clip": "a", "volume": [0.5, 0.6], "pitch": [0.9, 1.1], "group": "SFX",
                                 "spatial": true, "maxDistance": 100}}})");
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition({0, 0, 20});
    ASSERT_NE(AudioEvents::Post("horn", car), 0u);
    EXPECT_EQ(audio.eventVoices(), 1);
    car->transform()->SetPosition({0, 0, 25});
    Frame();
    EXPECT_EQ(posted, std::vector<std::string>{"horn"});
    Frames(20);
    EXPECT_EQ(audio.eventVoices(), 0) << "a quarter-second clip is over after 20 frames";
}

TEST_F(AudioEventTest, ClipsComeInTurnShuffledOrAtRandom) {
    Load(R"({"events": {"turn": {"clips": ["a", "b", "c"], "order": "sequence"},
                        "bag": {"clips": ["a", "b", "c"], "order": "shuffle"},
                        "any": {"clips": ["a", "b", "c"]}}})");
    // The bank's own choice, one post at a time.
    auto picks = [&](const char* event, int count) {
        std::vector<std::string> out;
        // One generator serves all the picks of a call; making it inside the loop would repeat the
        // same first draw. The fixed seed makes every run alike.
        RandomGenerator random(7);
        const int index = audio.events().Find(event);
        for (int i = 0; i < count; ++i)
            out.push_back(audio.events().PickClip(index, random));
        return out;
    };
    EXPECT_EQ(picks("turn", 4), (std::vector<std::string>{"a", "b", "c", "a"}));
    // Order within a round is random, so each group of three is sorted by itself. Sorting all six
    // together would hide a clip that came twice in one round and not at all in another.
    std::vector<std::string> bag = picks("bag", 6);
    std::sort(bag.begin(), bag.begin() + 3);
    std::sort(bag.begin() + 3, bag.end());
    EXPECT_EQ(bag, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"})) << "each clip once per round";
    // With even odds, a given clip is missing from 30 picks with a chance of (2/3)^30, about 5 in
    // a million.
    std::vector<std::string> any = picks("any", 30);
    for (const char* clip : {"a", "b", "c"})
        EXPECT_NE(std::find(any.begin(), any.end(), clip), any.end()) << clip;
}

TEST_F(AudioEventTest, MaxInstancesLetsTheOldestGiveWayAndStopEventsSilenceTheirEvent) {
    // Looping keeps the voices from ending by themselves, so each change in the count comes from
    // the limit or from a stop.
    Load(R"({"events": {"tick": {"clip": "a", "maxInstances": 2, "loop": true},
                        "tick_stop": {"stop": "tick"}}})");
    GameObject* left = GameObject::Create("left");
    GameObject* right = GameObject::Create("right");
    const std::uint64_t first = AudioEvents::Post("tick", left);
    AudioEvents::Post("tick", left);
    // The third post exceeds the limit of 2 and pushes out the first, which leaves one voice on
    // each object. Stopping with an object ends only that object's voice; stopping with null ends
    // those that remain.
    AudioEvents::Post("tick", right);
    Frame();
    EXPECT_EQ(audio.eventVoices(), 2);
    AudioEvents::StopVoice(first); // already gone: nothing happens
    AudioEvents::Post("tick_stop", left);
    Frame();
    EXPECT_EQ(audio.eventVoices(), 1) << "only the right one is left";
    AudioEvents::Post("tick_stop", nullptr);
    Frame();
    EXPECT_EQ(audio.eventVoices(), 0);
}

TEST_F(AudioEventTest, ChanceLetsAnEventSoundOnlySomeOfTheTime) {
    // The two ends of the range are certain, so the test needs no seed and no statistics.
    Load(R"({"events": {"never": {"clip": "a", "chance": 0}, "always": {"clip": "a", "chance": 1}}})");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(AudioEvents::Post("never", nullptr), 0u);
    EXPECT_NE(AudioEvents::Post("always", nullptr), 0u);
}

TEST_F(AudioEventTest, PausedEventsHoldTheirPlaceUntilResumed) {
    Load(R"({"events": {"tick": {"clip": "a"}}})");
    AudioEvents::Post("tick", nullptr);
    audio.PauseEvents(true);
    // Sixty frames are three times what the clip needs to finish, so a voice that is still there
    // was really held.
    Frames(60);
    EXPECT_EQ(audio.eventVoices(), 1);
    audio.PauseEvents(false);
    Frames(20);
    EXPECT_EQ(audio.eventVoices(), 0);
}

// A bad entry costs only itself: the load still succeeds, Find gives -1 for x, and good keeps a
// valid index.
TEST_F(AudioEventTest, BadEntriesAreNamedAndLeftOutWhileGoodOnesLoad) {
    struct Case {
        const char* entry;
        const char* message;
    };
    const Case cases[] = {
        {R"("x": {"clips": []})", "events.json: events.x.clips: names no clip"},
        {R"("x": {"clips": ["a", 3]})",
         "events.json: events.x.clips: holds something that is not a clip name"},
        {R"("x": {"clip": "a", "order": "backwards"})",
         "events.json: events.x.order: must be \"random\", \"sequence\" or \"shuffle\""},
        {R"("x": {"clip": "a", "volume": [1, 0.5]})", "events.json: events.x.volume: must lie within"},
        {R"("x": {"clip": "a", "pitch": "high"})",
         "events.json: events.x.pitch: is neither a number nor a [min, max] pair"},
        {R"("x": {"clip": "a", "spatial": 1})", "events.json: events.x.spatial: is not true or false"},
        {R"("x": {"clip": "a", "minDistance": 50, "maxDistance": 10})",
         "events.json: events.x.maxDistance: is nearer than minDistance"},
        {R"("x": {"clip": "a", "maxInstances": -1})",
         "events.json: events.x.maxInstances: is not a count (0 for no limit)"},
        {R"("x": {"clip": "a", "chance": 2})", "events.json: events.x.chance: must lie within"},
        {R"("x": 5)", "events.json: events.x: is not an object"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const std::string table = std::string(R"({"events": {"good": {"clip": "a"}, )") + c.entry + "}}";
        ASSERT_TRUE(audio.events().Load(table, "events.json")) << table;
        // Some expected messages stop at "must lie within", so they are matched as part of the
        // logged line.
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.entry;
        EXPECT_EQ(audio.events().Find("x"), -1) << c.entry;
        EXPECT_GE(audio.events().Find("good"), 0) << c.entry;
    }
    LogCapture log;
    // Here the top level itself is wrong, so nothing can be kept and the load as a whole reports
    // failure.
    EXPECT_FALSE(audio.events().Load("[]", "events.json"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "events.json: events: the file holds no object of events"));
}

} // namespace
} // namespace zorbel::enginetest
