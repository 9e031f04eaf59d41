#pragma once

#include <filesystem>
#include <vector>

#include "app/models/ModelLook.h"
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
    /// Builds the templates once per engine (models for `look`, motorcycle tables from `contentDir`).
    RaceSetup(const std::filesystem::path& contentDir, const ModelLook& look);

    /// Adds the race to the active scene; the rider and its camera appear on the next frame.
    void Start(int motocycle, int character);
    /// Gives the rider its driver; call once the rider exists (after the first frame). False when there is
    /// none.
    bool AttachDriver(RaceDriver driver, std::uint64_t seed);

    RaceResult* result() const;

private:
    std::vector<Motocycle> m_motocycles;
    std::filesystem::path m_contentDir;
    ModelLook m_look;
    Ref<GameObject> m_camera;
    Ref<RaceResult> m_result;
    RaceTraffic m_traffic;
};

} // namespace zorbel
