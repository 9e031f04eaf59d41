#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "RaceBenchScene.h"
#include "audio/AudioContent.h"
#include "audio/MusicInLevel.h"
#include "audio/PlayerAudio.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/math/RandomGenerator.h"
#include "rider/Player.h"
#include "traffic/Enemy.h"

namespace zorbel {
namespace {

const std::filesystem::path SOUNDS = ZORBEL_SOUND_DIR;

// The game's sound content on the given output; false (with the benchmark told) when the output can't open.
bool SetUpSound(AudioOutput output, benchmark::State* state) {
    AudioSystem& audio = Engine::Current().GetSystem<AudioSystem>();
    if (output == AudioOutput::Device)
        OpenAlBackend::UseSettingsFile(std::filesystem::path(ZORBEL_CONTENT_DIR) / "audio" / "alsoft.conf");
    if (!audio.UseOutput(output)) {
        if (state)
            state->SkipWithError("this output can't be opened here (ALSOFT_DRIVERS=null gives a device)");
        return false;
    }
    AudioContent::Load(ZORBEL_CONTENT_DIR, {SOUNDS / "sfx", SOUNDS / "music"});
    audio.WarmUpEvents();
    return true;
}

// The sound's share of one race frame on a real level (Desert01 with its traffic and its music): the rider's
// ten channels brought up to date from its speed model, a busy moment's events (a coin, a horn, an
// explosion, a knocked prop) and every voice, listener and stream buffer handed to OpenAL. On a device
// (arg 0) the mixing is OpenAL's own thread and only the game thread's work is timed; on the loopback
// renderer (arg 1) the frame's mixing is done here too.
void BM_Audio_RaceFrame(benchmark::State& state) {
    const AudioOutput output = state.range(0) == 0 ? AudioOutput::Device : AudioOutput::Loopback;
    bool ok = true;
    RaceBenchScene race("Desert01", [&] { ok = SetUpSound(output, &state); });
    if (!ok) return;
    race.Ride();
    race.engine().RunFrames(400); // through the countdown, up to speed, traffic about
    AudioSystem& audio = race.engine().GetSystem<AudioSystem>();
    Player* rider = Player::instance;
    auto* sound = rider ? rider->GetComponent<PlayerAudio>() : nullptr;
    if (!sound) {
        state.SkipWithError("the rider has no sound");
        return;
    }
    GameObject* vehicle = nullptr;
    for (Enemy* e : GameObject::FindObjectsOfType<Enemy>())
        if (e->isActiveAndEnabled()) vehicle = e->gameObject();
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        race.engine().Frame(RaceBenchScene::FRAME); // the race moves on between measures
        if (Game::Status() != GameStatus::Playing) {
            state.ResumeTiming();
            state.SkipWithError("the race ended during the benchmark");
            break;
        }
        state.ResumeTiming();
        sound->Update();
        if (++frame % 4 == 0) {
            AudioEvents::Post("pickup_coin", rider->gameObject());
            AudioEvents::Post("horn_car", vehicle);
            AudioEvents::Post("traffic_explosion", rider->gameObject());
            AudioEvents::Post("rider_prop", rider->gameObject());
        }
        audio.Render();
    }
    state.counters["voices"] = audio.stats().peakVoices;
    state.counters["underruns"] = audio.stats().underruns;
}
BENCHMARK(BM_Audio_RaceFrame)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// What mixing 32 voices costs a core: the loopback renderer mixes 1/60 s of 32 looping voices (the rider's
// channels, traffic engines placed around the listener, music) per iteration; "core_share" is the mixing
// time over the sound time it makes.
void BM_Audio_Mix32Voices(benchmark::State& state) {
    Engine engine;
    if (!SetUpSound(AudioOutput::Loopback, &state)) return;
    AudioSystem& audio = engine.GetSystem<AudioSystem>();
    const char* clips[] = {"engine_four_a", "engine_four_b", "engine_four_idle",
                           "rider_wind",    "rider_nitro",   "traffic_car",
                           "traffic_truck", "traffic_moto",  "music_desert_1"};
    RandomGenerator random(3);
    for (int i = 0; i < 32; ++i) {
        GameObject* go = GameObject::Create("voice");
        go->transform()->SetPosition({random.Range(-10.0f, 10.0f), 0.0f, random.Range(-80.0f, 80.0f)});
        auto* source = go->AddComponent<AudioSource>();
        source->clip = audio.clips().Get(clips[i % 9]);
        source->loop = true;
        source->spatial = i >= 5 && i % 9 != 8;
        source->maxDistance = 500.0f;
        source->pitch = random.Range(0.8f, 1.5f);
        source->Play();
    }
    engine.Frame(RaceBenchScene::FRAME);
    double mixed = 0.0, spent = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        audio.backend().Advance(RaceBenchScene::FRAME);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        mixed += RaceBenchScene::FRAME;
    }
    state.counters["voices"] = audio.stats().voices;
    state.counters["core_share_pct"] = mixed > 0.0 ? 100.0 * spent / mixed : 0.0;
}
BENCHMARK(BM_Audio_Mix32Voices)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// From an event being posted to its first sample leaving the mixer: on the loopback renderer it is heard in
// the very frame it was posted in ("frames_late" 0); a device adds its own output latency ("device_ms", as
// OpenAL reports it, when a device opens).
void BM_Audio_FirstSound(benchmark::State& state) {
    Engine engine;
    if (!SetUpSound(AudioOutput::Loopback, &state)) return;
    AudioSystem& audio = engine.GetSystem<AudioSystem>();
    std::size_t late = 0, posts = 0;
    std::vector<std::int16_t> heard;
    audio.backend().SetOutputSink([&heard](const std::int16_t* stereo, std::size_t frames) {
        heard.insert(heard.end(), stereo, stereo + frames * 2);
    });
    for (auto _ : state) {
        heard.clear();
        AudioEvents::Post("ui_click", nullptr);
        engine.Frame(RaceBenchScene::FRAME);
        std::size_t first = 0;
        while (first < heard.size() && std::abs(heard[first]) < 32)
            ++first;
        if (first == heard.size()) ++late; // not heard in the frame it was posted in
        ++posts;
        engine.RunFrames(12); // let it end
    }
    state.counters["frames_late"] =
        static_cast<double>(late) / static_cast<double>(std::max<std::size_t>(1, posts));
    Engine device;
    AudioSystem& deviceAudio = device.GetSystem<AudioSystem>();
    OpenAlBackend::UseSettingsFile(std::filesystem::path(ZORBEL_CONTENT_DIR) / "audio" / "alsoft.conf");
    if (deviceAudio.UseOutput(AudioOutput::Device))
        state.counters["device_ms"] = deviceAudio.backend().OutputLatency() * 1000.0;
}
BENCHMARK(BM_Audio_FirstSound)->Iterations(50)->Unit(benchmark::kMicrosecond);

// Ten minutes of a race's streamed music (the world's playlist, track after track) with the rider's engine
// over it, through the loopback renderer, which plays exactly as much sound as each frame lasts; the frames
// are uneven, with a long hitch now and then. "underruns" counts the times a stream ran dry.
void BM_Audio_StreamedTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        if (!SetUpSound(AudioOutput::Loopback, &state)) return;
        GameObject* race = GameObject::Create("race");
        AudioContent::Current().AttachRace(*race, "Desert", true);
        AudioSystem& audio = engine.GetSystem<AudioSystem>();
        auto* engineSound = GameObject::Create("engine")->AddComponent<AudioSource>();
        engineSound->clip = audio.clips().Get("engine_four_a");
        engineSound->loop = true;
        engineSound->Play();
        RandomGenerator random(11);
        double played = 0.0;
        int tracks = 0;
        const AudioClip* last = nullptr;
        while (played < 600.0) {
            float dt = random.Range(1.0f / 144.0f, 1.0f / 24.0f);
            if (random.Range(0, 400) == 0) dt = 0.3f; // a hitch: a level loading, a slow disk
            engine.Frame(dt);
            played += dt;
            if (MusicInLevel* music = MusicInLevel::instance; music && music->source()->clip.get() != last) {
                last = music->source()->clip.get();
                ++tracks;
            }
        }
        state.counters["underruns"] = audio.stats().underruns;
        state.counters["tracks"] = tracks;
        state.counters["minutes"] = played / 60.0;
    }
}
BENCHMARK(BM_Audio_StreamedTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorbel
