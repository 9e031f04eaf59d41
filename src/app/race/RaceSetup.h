#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/race/RaceTraffic.h"
#include "engine/Ref.h"
#include "rider/PlayerManager.h"

namespace zorbel {

class RaceResult;
struct Level;

/// Who rides: the player at the keyboard or gamepad, or the autopilot.
enum class RaceDriver { Desktop, Autopilot };

/// Puts a race together in a loaded level scene until the level flow does it: the rider templates with their
/// models, the rider manager, the follow camera, the finish line, and the result watcher.
class RaceSetup {
public:
    /// Builds the templates once per engine (models, motorcycle tables from `contentDir`, and their sounds);
    /// the race plays `world`'s music.
    explicit RaceSetup(const std::filesystem::path& contentDir, bool night, std::string world = {});

    /// Adds the race to the active scene; the rider and its camera appear on the next frame.
    void Start(int motocycle, int character);
    /// Gives the rider its driver; call once the rider exists (after the first frame). False when there is
    /// none.
    bool AttachDriver(RaceDriver driver, std::uint64_t seed);

    RaceResult* result() const;

private:
    std::vector<Motocycle> m_motocycles;
    std::filesystem::path m_contentDir;
    std::string m_world;
    Ref<GameObject> m_camera;
    Ref<RaceResult> m_result;
    RaceTraffic m_traffic;
};

} // namespace zorbel
