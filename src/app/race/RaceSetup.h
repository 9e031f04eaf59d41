#pragma once

#include <filesystem>
#include <vector>

#include "app/models/ModelLook.h"
#include "app/race/RaceTraffic.h"
#include "engine/Ref.h"
#include "rider/Helmet.h"
#include "rider/PlayerManager.h"

namespace zorbel {

class HelmetManager;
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
    /// The race's helmet manager (the garage's helmets and their models); the level flow dresses the rider
    /// with the saved helmet through it once the rider exists and before its shield starts.
    HelmetManager* helmets() const;

private:
    std::vector<Motocycle> m_motocycles;
    std::filesystem::path m_contentDir;
    ModelLook m_look;
    Ref<GameObject> m_camera;
    Ref<RaceResult> m_result;
    Ref<HelmetManager> m_helmets;
    std::vector<Helmet> m_helmetTable;
    std::vector<Ref<GameObject>> m_helmetModels;
    RaceTraffic m_traffic;
};

} // namespace zorbel
