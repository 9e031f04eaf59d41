/*
 * Checks the tables that give the game its sounds, from JSON files to the components that play
 * them. One test loads the shipped content and collects the clip names it mentions to see that
 * each has a clip; the other two write small JSON files into a temporary directory and load that
 * instead. AudioContent::Load reads the files and logs what is wrong with them, and the content it
 * returns then dresses riders, vehicles and races. Clips have to be in the audio system before the
 * content that names them is put to use.
 */
#include <fstream>

#include "AudioFixture.h"
#include "audio/AudioContent.h"
#include "audio/InGameAudio.h"
#include "audio/PlayerAudio.h"
#include "traffic/Enemy.h"

namespace zorbel::audiotest {
namespace {

class AudioContentTest : public AudioGameTest {
protected:
    AudioContentTest() {
        // The running test's name is part of the path, so tests of this class running side by side
        // do not write into or delete each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("zorbel-audio-content-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "audio");
    }
    ~AudioContentTest() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a following Load reads it. The audio directory must already exist, as the stream does
    // not create it.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(dir / "audio" / file) << text;
    }
    std::filesystem::path dir;
};

TEST_F(AudioContentTest, TheShippedSoundContentLoadsCleanAndEveryClipItNamesIsMade) {
    // The capture starts before Load, so that it sees what loading logs.
    LogCapture log;
    const std::filesystem::path sounds = ZORBEL_SOUND_DIR;
    AudioContent& content = AudioContent::Load(ZORBEL_CONTENT_DIR, {sounds / "sfx", sounds / "music"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Gathers clip names from six places: the event bank, the menu music, the world music, the
    // engine families, the rider channels and the vehicles. A table that gains another clip field
    // needs adding here, or its missing clips go unnoticed.
    std::vector<std::string> names;
    for (int i = 0; i < audio.events().count(); ++i)
        for (const std::string& clip : audio.events().At(i).clips)
            names.push_back(clip);
    for (const auto& [event, music] : content.musics)
        names.insert(names.end(), music.clips.begin(), music.clips.end());
    for (const auto& [world, music] : content.worlds)
        names.insert(names.end(), music.clips.begin(), music.clips.end());
    for (const auto& [family, channels] : content.families)
        for (const auto& [channel, clip] : channels)
            names.push_back(clip);
    // A channel may leave its clip empty when the rider's family supplies it, as
    // EngineAcceleration does in the last test, so an empty name is no missing clip.
    for (const auto& channel : content.channels)
        if (!channel.clip.empty()) names.push_back(channel.clip);
    for (const auto& [kind, sound] : content.vehicles)
        names.push_back(sound.engine);
    for (const std::string& name : names)
        EXPECT_TRUE(audio.clips().Has(name)) << name;
    for (const char* world : {"Desert", "Ocean", "Snow", "City", "CityNight"})
        EXPECT_EQ(content.worlds.count(world), 1u) << world;
    for (const char* parameter : {"Music Volume", "Music Ingame Volume", "SFX Volume", "UI Volume"}) {
        // Only GetFloat's result matters here: it tells whether the mixer knows the parameter,
        // whatever its value.
        float db = 0.0f;
        EXPECT_TRUE(audio.mixer().GetFloat(parameter, db)) << parameter;
    }
}

TEST_F(AudioContentTest, BadEntriesAreNamedAndLeftOut) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // Each message is the file, the path to the entry and the complaint, joined by colons. The
    // texts hold one mistake each: the sedan with pitch 0 does name an engine, so that the pitch
    // is what gets reported, while the sedan with only a horn is reported for its engine.
    const Case cases[] = {
        {"music.json", R"({"musics": {"Opera": {"clips": ["a"]}}})",
         "audio/music.json: musics.Opera: is no menu music event"},
        {"music.json", R"({"musics": {"Menu": {"clips": []}}})",
         "audio/music.json: musics.Menu.clips: names no clip"},
        {"music.json", R"({"worlds": {"Desert": {"clips": ["a"], "random": "yes"}}})",
         "audio/music.json: worlds.Desert.random: is not true or false"},
        {"music.json", R"({"fadeTime": -1})",
         "audio/music.json: fadeTime: is not a number of seconds, 0 or more"},
        {"rider.json", R"({"channels": [{"audioEvent": "Horn"}]})",
         "audio/rider.json: channels[0].audioEvent: is no channel"},
        {"rider.json", R"({"motorcycles": {"Max": "jet"}})",
         "audio/rider.json: motorcycles.Max: names no family"},
        {"rider.json", R"({"families": {"four": {"Exhaust": "x"}}})",
         "audio/rider.json: families.four.Exhaust: is no channel with a clip name"},
        {"traffic.json", R"({"kinds": {"sedan": {"horn": "h"}}})",
         "audio/traffic.json: kinds.sedan.engine: is not a clip name"},
        {"traffic.json", R"({"kinds": {"sedan": {"engine": "e", "pitch": 0}}})",
         "audio/traffic.json: kinds.sedan.pitch: must be above 0"},
        {"music.json", "[1]", "audio/music.json: (file): is not a JSON object"},
    };
    for (const Case& c : cases) {
        // The directory is emptied for each case; otherwise the music.json of an earlier case
        // would still be there when a rider.json is loaded, and its errors would mix with the new
        // ones.
        std::filesystem::remove_all(dir / "audio");
        std::filesystem::create_directories(dir / "audio");
        Write(c.file, c.text);
        // A new capture for each case, so a message logged by an earlier one cannot satisfy this
        // check.
        LogCapture log;
        AudioContent::Load(dir, {});
        EXPECT_TRUE(log.Has(LogLevel::Error, c.message)) << c.text;
    }
}

TEST_F(AudioContentTest, RidersVehiclesAndRacesAreDressedFromTheTables) {
    audio.clips().Add(Clip("four_a", 1.0));
    audio.clips().Add(Clip("wind", 1.0));
    audio.clips().Add(Clip("car", 1.0));
    audio.clips().Add(Clip("desert", 5.0));
    // Max leads to the family "four", which leads to the clip four_a for EngineAcceleration. Wind
    // names its own clip and needs no family.
    Write("rider.json", R"({"families": {"four": {"EngineAcceleration": "four_a"}},
        "motorcycles": {"Max": "four"},
        "channels": [{"audioEvent": "EngineAcceleration", "mixer": "Engine", "loop": true},
                     {"audioEvent": "Wind", "clip": "wind", "mixer": "SFX", "loop": true}]})");
    Write("traffic.json", R"({"explosionEvent": "boom", "kinds": {"sedan": {"engine": "car", "horn": "honk",
        "pitch": 1.1}}, "engine": {"volume": 0.5, "maxDistance": 90, "mixer": "SFX"}})");
    Write("music.json", R"({"worlds": {"Desert": {"clips": ["desert"]}}})");
    const AudioContent& content = AudioContent::Load(dir, {});

    GameObject* rider = GameObject::CreateTemplate("rider");
    content.DressRider(*rider, "Max");
    const auto* sound = rider->GetComponent<PlayerAudio>();
    ASSERT_NE(sound, nullptr);
    // One entry for each channel, in the order of the file: the first takes its clip from the
    // family, the second from the channel itself.
    ASSERT_EQ(sound->clips.size(), 2u);
    EXPECT_EQ(sound->clips[0].clip->name(), "four_a");
    EXPECT_EQ(sound->clips[0].mixer, "Engine");
    EXPECT_EQ(sound->clips[1].clip->name(), "wind");

    GameObject* car = GameObject::CreateTemplate("car");
    // The Enemy is there before dressing, because DressVehicle leaves the engine source and the
    // event names on it, where the checks below read them.
    auto* enemy = car->AddComponent<Enemy>();
    content.DressVehicle(*car, "sedan");
    AudioSource* engine = enemy->engineAudioSource.Get();
    ASSERT_NE(engine, nullptr);
    // None of these three flags stands in traffic.json, so DressVehicle sets them itself. Pitch
    // comes from the sedan's own entry, distance from the shared "engine" block.
    EXPECT_TRUE(engine->loop && engine->playOnAwake && engine->spatial);
    EXPECT_EQ(engine->clip->name(), "car");
    EXPECT_EQ(engine->pitch, 1.1f);
    EXPECT_EQ(engine->maxDistance, 90.0f);
    EXPECT_EQ(enemy->hornEvent, "honk");
    // The explosion event stands at the top of traffic.json, outside "kinds", yet it reaches the
    // vehicle.
    EXPECT_EQ(enemy->explosionEvent, "boom");

    GameObject* race = GameObject::Create("race");
    content.AttachRace(*race, "Desert", false);
    auto* music = race->GetComponent<MusicInLevel>();
    ASSERT_NE(music, nullptr);
    ASSERT_EQ(music->clips.size(), 1u);
    EXPECT_EQ(music->clips[0]->name(), "desert");
    EXPECT_NE(race->GetComponent<InGameAudio>(), nullptr);
}

} // namespace
} // namespace zorbel::audiotest
