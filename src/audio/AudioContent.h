#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/MusicManager.h"
#include "audio/PlayerAudioEvents.h"

namespace zorbel {

class GameObject;

/// The game's sound as content (content/audio/): the mixer and the named events for the engine, and the
/// game's own tables: which music each menu event and each world plays (music.json), each motorcycle's
/// channels (rider.json), each kind of traffic's engine and horn (traffic.json). Every bad field is logged
/// as "<file>: <field>: <reason>" and left out; a missing file leaves that part silent. One per engine.
class AudioContent {
public:
    struct MusicEntry {
        std::vector<std::string> clips;
        std::string mixer = "Music";
        bool random = false;
        bool fadeout = true;
        bool oneShoot = false;
    };
    struct Channel {
        PlayerAudioEvents audioEvent = PlayerAudioEvents::None;
        std::string clip; // empty: the motorcycle family's clip for this channel
        std::string mixer;
        bool loop = false;
        bool playInAwake = false;
    };
    struct VehicleSound {
        std::string engine;
        std::string horn;
        float pitch = 1.0f;
    };

    float fadeTime = 1.0f;
    std::map<MusicManager::MusicEvents, MusicEntry> musics;
    std::map<std::string, MusicEntry> worlds;
    float riderMinSpeed = 6.0f;
    std::string physicItemEvent = "rider_prop";
    std::map<std::string, std::map<PlayerAudioEvents, std::string>> families;
    std::map<std::string, std::string> motorcycles;
    std::vector<Channel> channels;
    std::string explosionEvent = "traffic_explosion";
    std::map<std::string, VehicleSound> vehicles;
    float vehicleVolume = 0.8f;
    float vehicleMinDistance = 6.0f;
    float vehicleMaxDistance = 140.0f;
    std::string vehicleMixer = "Traffic";

    /// Reads content/audio into this engine: the mixer and events into its AudioSystem, the folders its clips
    /// are found in, and the game's tables here.
    static AudioContent& Load(const std::filesystem::path& contentDir,
                              const std::vector<std::filesystem::path>& soundFolders);
    /// This engine's tables (empty until Load).
    static AudioContent& Current();

    /// The program's persistent sound managers (AudioManager and MusicManager), made once; the second call
    /// finds them.
    void CreateManagers() const;
    /// Gives a rider template its sound, by its motorcycle's name.
    void DressRider(GameObject& rider, std::string_view motorcycle) const;
    /// Gives a traffic vehicle template its engine sound, horn and explosion, by its kind.
    void DressVehicle(GameObject& vehicle, std::string_view kind) const;
    /// The race's music (the world's playlist) and event sounds, on the race's object.
    void AttachRace(GameObject& race, std::string_view world, bool playMusicOnStart) const;

private:
    void ReadMusic(const std::filesystem::path& path);
    void ReadRider(const std::filesystem::path& path);
    void ReadTraffic(const std::filesystem::path& path);
};

} // namespace zorbel
