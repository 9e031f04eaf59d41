/*
 * Reads the game's sound setup from JSON files and puts it on game objects. Load fills the
 * engine's mixer and events, then rebuilds the one AudioContent held by the engine's context from
 * the music, rider and traffic files. The const methods then only read those tables:
 * CreateManagers sets up the menu music, DressRider and DressVehicle give a rider or vehicle its
 * sounds, and AttachRace adds a race's music. Load must therefore run before them. Faulty table
 * entries are logged and either skipped or given a default, so the others still load.
 */
#include "audio/AudioContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "audio/AudioManager.h"
#include "audio/InGameAudio.h"
#include "audio/MusicInLevel.h"
#include "audio/PlayerAudio.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "traffic/Enemy.h"

namespace zorbel {

namespace {

using Json = nlohmann::json;

// The file's text, or empty (logged) when there is none.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Warning(Log::Cat("audio/", path.filename().string(),
                              ": can't be read; that part of the sound stays silent"));
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Json ReadJson(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    if (text.empty()) return Json::object();
    // With exceptions off, bad syntax gives a discarded value instead of a throw. Each failure in
    // this function ends in an empty object, so the readers can go straight to contains and find
    // nothing.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(Log::Cat("audio/", path.filename().string(), ": (file): is not a JSON object"));
        return Json::object();
    }
    return root;
}

bool MusicEventOf(std::string_view name, MusicManager::MusicEvents& out) {
    using E = MusicManager::MusicEvents;
    const std::pair<const char*, E> names[] = {{"Menu", E::Menu},   {"Win", E::Win},
                                               {"Lost", E::Lost},   {"MenuLevel", E::MenuLevel},
                                               {"Pause", E::Pause}, {"MenuStore", E::MenuStore}};
    for (const auto& [n, e] : names)
        if (name == n) {
            out = e;
            return true;
        }
    return false;
}

bool ChannelOf(std::string_view name, PlayerAudioEvents& out) {
    // Starts at 1, so the event with value 0 can't be chosen from a file; its name is refused like
    // an unknown one.
    for (int i = 1; i < PLAYER_AUDIO_EVENT_COUNT; ++i)
        if (PlayerAudioEventName(static_cast<PlayerAudioEvents>(i)) == name) {
            out = static_cast<PlayerAudioEvents>(i);
            return true;
        }
    return false;
}

// One music entry; false (logged) when it can't be used.
bool ReadEntry(const Json& j, const std::string& where, AudioContent::MusicEntry& out) {
    auto bad = [&](const char* field, const char* reason) {
        Log::Error(Log::Cat(where, ".", field, ": ", reason));
        return false;
    };
    if (!j.is_object()) return bad("(entry)", "is not an object");
    if (!j.contains("clips") || !j["clips"].is_array() || j["clips"].empty())
        return bad("clips", "names no clip");
    // A bad name partway leaves the earlier ones in out.clips, so callers must throw the entry
    // away on false, as ReadMusic does.
    for (const Json& c : j["clips"]) {
        if (!c.is_string()) return bad("clips", "holds something that is not a clip name");
        out.clips.push_back(c.get<std::string>());
    }
    // Optional fields are written only when present, so a default the caller put in the entry
    // beforehand stays. ReadMusic relies on this for the mixer of world music.
    if (j.contains("mixer")) {
        if (!j["mixer"].is_string()) return bad("mixer", "is not a group name");
        out.mixer = j["mixer"].get<std::string>();
    }
    for (auto [key, flag] : {std::pair{"random", &out.random}, std::pair{"fadeout", &out.fadeout},
                             std::pair{"oneShoot", &out.oneShoot}}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_boolean()) return bad(key, "is not true or false");
        *flag = j[key].get<bool>();
    }
    return true;
}

std::vector<std::shared_ptr<AudioClip>> ClipsOf(const std::vector<std::string>& names) {
    AudioClipCache& cache = Engine::Current().GetSystem<AudioSystem>().clips();
    std::vector<std::shared_ptr<AudioClip>> clips;
    // Names the cache gives no clip for are dropped and the rest keep their order, so the list can
    // be shorter than names, or empty.
    for (const std::string& name : names)
        if (auto clip = cache.Get(name)) clips.push_back(std::move(clip));
    return clips;
}

MusicManager::Music MusicOf(const AudioContent::MusicEntry* entry) {
    MusicManager::Music music;
    // A null entry, for an event missing from the file, yields a default Music rather than an
    // error.
    if (!entry) return music;
    music.mixer = entry->mixer;
    music.clips = ClipsOf(entry->clips);
    music.random = entry->random;
    music.fadeout = entry->fadeout;
    music.oneShoot = entry->oneShoot;
    return music;
}

} // namespace

AudioContent& AudioContent::Current() {
    return EngineContext::Current().Get<AudioContent>();
}

AudioContent& AudioContent::Load(const std::filesystem::path& contentDir,
                                 const std::vector<std::filesystem::path>& soundFolders) {
    AudioSystem& system = Engine::Current().GetSystem<AudioSystem>();
    // Clips are looked up by name only when managers, riders, vehicles or races are set up, so the
    // folders must be known by then.
    for (const auto& folder : soundFolders)
        system.clips().AddFolder(folder);
    const std::filesystem::path dir = contentDir / "audio";
    if (std::string text = ReadText(dir / "mixer.json"); !text.empty())
        system.mixer().Load(text, "audio/mixer.json");
    if (std::string text = ReadText(dir / "events.json"); !text.empty())
        system.events().Load(text, "audio/events.json");
    AudioContent& content = Current();
    // Resets the object in place, so references from Current stay valid and a second Load doesn't
    // add its channels to the first one's.
    content = AudioContent{};
    content.ReadMusic(dir / "music.json");
    content.ReadRider(dir / "rider.json");
    content.ReadTraffic(dir / "traffic.json");
    return content;
}

void AudioContent::ReadMusic(const std::filesystem::path& path) {
    const Json root = ReadJson(path);
    const std::string file = "audio/music.json";
    if (root.contains("fadeTime")) {
        if (root["fadeTime"].is_number() && root["fadeTime"].get<float>() >= 0.0f)
            fadeTime = root["fadeTime"].get<float>();
        else
            Log::Error(file + ": fadeTime: is not a number of seconds, 0 or more");
    }
    if (root.contains("musics") && root["musics"].is_object())
        for (auto it = root["musics"].begin(); it != root["musics"].end(); ++it) {
            MusicManager::MusicEvents event{};
            if (!MusicEventOf(it.key(), event)) {
                Log::Error(Log::Cat(file, ": musics.", it.key(), ": is no menu music event"));
                continue;
            }
            MusicEntry entry;
            // Stored only once the whole entry has passed, so a half-read one isn't kept.
            if (ReadEntry(it.value(), file + ": musics." + it.key(), entry)) musics[event] = std::move(entry);
        }
    if (root.contains("worlds") && root["worlds"].is_object())
        for (auto it = root["worlds"].begin(); it != root["worlds"].end(); ++it) {
            MusicEntry entry;
            // Set before reading, so it is the default group that an entry's own mixer replaces.
            // World names aren't checked here; AttachRace finds them by exact match.
            entry.mixer = "MusicIngame";
            if (ReadEntry(it.value(), file + ": worlds." + it.key(), entry))
                worlds[it.key()] = std::move(entry);
        }
}

void AudioContent::ReadRider(const std::filesystem::path& path) {
    const Json root = ReadJson(path);
    const std::string file = "audio/rider.json";
    if (root.contains("minSpeed")) {
        if (root["minSpeed"].is_number())
            riderMinSpeed = root["minSpeed"].get<float>();
        else
            Log::Error(file + ": minSpeed: is not a number");
    }
    if (root.contains("physicItemEvent") && root["physicItemEvent"].is_string())
        physicItemEvent = root["physicItemEvent"].get<std::string>();
    // Families must be read before motorcycles, which are checked against them.
    if (root.contains("families") && root["families"].is_object())
        for (auto f = root["families"].begin(); f != root["families"].end(); ++f) {
            if (!f.value().is_object()) {
                Log::Error(Log::Cat(file, ": families.", f.key(), ": is not an object"));
                continue;
            }
            for (auto c = f.value().begin(); c != f.value().end(); ++c) {
                PlayerAudioEvents event{};
                if (!ChannelOf(c.key(), event) || !c.value().is_string()) {
                    Log::Error(Log::Cat(file, ": families.", f.key(), ".", c.key(),
                                        ": is no channel with a clip name"));
                    continue;
                }
                // A family comes into being with its first valid channel. One without a valid
                // channel doesn't exist, and motorcycles naming it are refused below.
                families[f.key()][event] = c.value().get<std::string>();
            }
        }
    if (root.contains("motorcycles") && root["motorcycles"].is_object())
        for (auto m = root["motorcycles"].begin(); m != root["motorcycles"].end(); ++m) {
            if (!m.value().is_string() || !families.count(m.value().get<std::string>())) {
                Log::Error(Log::Cat(file, ": motorcycles.", m.key(), ": names no family"));
                continue;
            }
            motorcycles[m.key()] = m.value().get<std::string>();
        }
    if (root.contains("channels") && root["channels"].is_array())
        for (std::size_t i = 0; i < root["channels"].size(); ++i) {
            const Json& c = root["channels"][i];
            const std::string where = file + ": channels[" + std::to_string(i) + "]";
            Channel channel;
            // The tests run left to right, so get only sees a string, and ChannelOf fills
            // channel.audioEvent as a side effect of the last one.
            if (!c.is_object() || !c.contains("audioEvent") || !c["audioEvent"].is_string() ||
                !ChannelOf(c["audioEvent"].get<std::string>(), channel.audioEvent)) {
                Log::Error(where + ".audioEvent: is no channel");
                continue;
            }
            // An absent clip stays empty, which tells DressRider to take the one from the
            // motorcycle's family.
            channel.clip = c.value("clip", std::string());
            channel.mixer = c.value("mixer", std::string());
            channel.loop = c.value("loop", false);
            channel.playInAwake = c.value("playInAwake", false);
            channels.push_back(channel);
        }
}

void AudioContent::ReadTraffic(const std::filesystem::path& path) {
    const Json root = ReadJson(path);
    const std::string file = "audio/traffic.json";
    if (root.contains("explosionEvent") && root["explosionEvent"].is_string())
        explosionEvent = root["explosionEvent"].get<std::string>();
    if (root.contains("kinds") && root["kinds"].is_object())
        for (auto k = root["kinds"].begin(); k != root["kinds"].end(); ++k) {
            const Json& v = k.value();
            // The engine clip is the one field a kind must have; without it the kind is left out
            // and DressVehicle adds no source for it.
            if (!v.is_object() || !v.contains("engine") || !v["engine"].is_string()) {
                Log::Error(Log::Cat(file, ": kinds.", k.key(), ".engine: is not a clip name"));
                continue;
            }
            VehicleSound sound;
            sound.engine = v["engine"].get<std::string>();
            sound.horn = v.value("horn", std::string());
            sound.pitch = v.value("pitch", 1.0f);
            // A pitch of 0 or -0.5 is logged and becomes 1, and the kind keeps its clips.
            if (!(sound.pitch > 0.0f)) {
                Log::Error(Log::Cat(file, ": kinds.", k.key(), ".pitch: must be above 0"));
                sound.pitch = 1.0f;
            }
            vehicles[k.key()] = sound;
        }
    if (root.contains("engine") && root["engine"].is_object()) {
        const Json& e = root["engine"];
        // The current value is passed as the fallback, so keys the file leaves out keep their
        // defaults.
        vehicleVolume = e.value("volume", vehicleVolume);
        vehicleMinDistance = e.value("minDistance", vehicleMinDistance);
        vehicleMaxDistance = e.value("maxDistance", vehicleMaxDistance);
        vehicleMixer = e.value("mixer", vehicleMixer);
    }
}

void AudioContent::CreateManagers() const {
    if (!AudioManager::instnace) GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // An existing manager is left alone: its music and fadeTime aren't refreshed from this
    // content.
    if (MusicManager::instance) return;
    GameObject* go = GameObject::Create("MusicManager");
    Engine::BuildScope build; // the fields are in place before it wakes
    auto* music = go->AddComponent<MusicManager>();
    // Gives a pointer into musics, or null for an event without an entry. MusicOf copies from it
    // at once, so the pointer isn't kept.
    auto find = [this](MusicManager::MusicEvents e) {
        auto it = musics.find(e);
        return it == musics.end() ? nullptr : &it->second;
    };
    using E = MusicManager::MusicEvents;
    music->menuMusic = MusicOf(find(E::Menu));
    music->winMusic = MusicOf(find(E::Win));
    music->lostMusic = MusicOf(find(E::Lost));
    music->menuLevelMusic = MusicOf(find(E::MenuLevel));
    music->menuPause = MusicOf(find(E::Pause));
    music->menuStore = MusicOf(find(E::MenuStore));
    music->fadeTime = fadeTime;
}

void AudioContent::DressRider(GameObject& rider, std::string_view motorcycle) const {
    auto* sound = rider.AddComponent<PlayerAudio>();
    sound->minSpeed = riderMinSpeed;
    sound->physicItemEvent = physicItemEvent;
    const std::map<PlayerAudioEvents, std::string>* family = nullptr;
    // The else belongs to the motorcycle lookup: a known motorcycle uses its own family, an
    // unknown one takes the first family with a warning. With no families loaded, family stays
    // null and only clips named by the channels themselves are used.
    if (auto m = motorcycles.find(std::string(motorcycle)); m != motorcycles.end()) {
        if (auto f = families.find(m->second); f != families.end()) family = &f->second;
    } else if (!families.empty()) {
        Log::Warning(
            Log::Cat("audio/rider.json: motorcycles: no family for '", motorcycle, "'; it takes the first"));
        family = &families.begin()->second;
    }
    AudioClipCache& cache = Engine::Current().GetSystem<AudioSystem>().clips();
    for (const Channel& c : channels) {
        std::string clip = c.clip;
        // The channel's own clip wins; the family's fills in only when that is empty.
        if (clip.empty() && family)
            if (auto it = family->find(c.audioEvent); it != family->end()) clip = it->second;
        PlayerAudioClip entry;
        entry.audioEvent = c.audioEvent;
        entry.clip = cache.Get(clip);
        entry.mixer = c.mixer;
        entry.loop = c.loop;
        entry.playInAwake = c.playInAwake;
        // Added whatever the cache returned, so the rider gets one entry per channel, in file
        // order.
        sound->clips.push_back(std::move(entry));
    }
}

void AudioContent::DressVehicle(GameObject& vehicle, std::string_view kind) const {
    auto* enemy = vehicle.GetComponent<Enemy>();
    auto it = vehicles.find(std::string(kind));
    // Set before the early return, so an enemy whose kind has no sound entry still gets its
    // explosion event.
    if (enemy) enemy->explosionEvent = explosionEvent;
    if (it == vehicles.end()) return;
    auto* source = vehicle.AddComponent<AudioSource>();
    source->clip = Engine::Current().GetSystem<AudioSystem>().clips().Get(it->second.engine);
    source->loop = true;
    source->playOnAwake = true;
    source->spatial = true;
    source->volume = vehicleVolume;
    source->pitch = it->second.pitch;
    source->minDistance = vehicleMinDistance;
    source->maxDistance = vehicleMaxDistance;
    source->outputAudioMixerGroup = vehicleMixer;
    // Without an Enemy the engine source is still added, but the horn has nowhere to go and is
    // dropped.
    if (enemy) {
        enemy->engineAudioSource = source;
        enemy->hornEvent = it->second.horn;
    }
}

void AudioContent::AttachRace(GameObject& race, std::string_view world, bool playMusicOnStart) const {
    // Covers both components until the function returns, so their fields are set before they wake.
    Engine::BuildScope build;
    auto* music = race.AddComponent<MusicInLevel>();
    // A world without an entry isn't an error: the component is still added with its own default
    // clips and mixer, and playOnStart is set either way.
    if (auto it = worlds.find(std::string(world)); it != worlds.end()) {
        music->clips = ClipsOf(it->second.clips);
        music->mixer = it->second.mixer;
        music->random = it->second.random;
    }
    music->playOnStart = playMusicOnStart;
    race.AddComponent<InGameAudio>();
}

} // namespace zorbel
