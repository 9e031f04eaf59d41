#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/race/RaceTraffic.h"
#include "engine/Ref.h"
#include "rider/PlayerManager.h"

namespace zorbel {

class RaceResult;
struct Level;

/// Who rides: the player through the control layout (fingers, mouse, keyboard, gamepad), or the autopilot.
enum class RaceDriver { Desktop, Autopilot };

/// Puts a race together in a loaded level scene until the level flow does it: the rider templates with their
/// models, the rider manager, the follow camera, the finish line, the result watcher, and the race's pages
/// (the HUD, the control layout and the start countdown).
class RaceSetup {
public:
    /// Builds the templates once per engine (models, motorcycle tables from `contentDir`).
    explicit RaceSetup(const std::filesystem::path& contentDir, bool night);

    /// Adds the race to the active scene and lays its pages over it; the rider and its camera appear on the
    /// next frame.
    void Start(int motocycle, int character);
    /// The control layout's scene for the races started from now on (nothing: the stored setting's).
    void SetControls(std::optional<std::string> scene) { m_controls = std::move(scene); }
    /// Gives the rider its driver; call once the rider exists (after the first frame). False when there is
    /// none.
    bool AttachDriver(RaceDriver driver, std::uint64_t seed);

    RaceResult* result() const;

private:
    void AddRace(int motocycle, int character);

    std::vector<Motocycle> m_motocycles;
    std::filesystem::path m_contentDir;
    std::optional<std::string> m_controls;
    Ref<GameObject> m_camera;
    Ref<RaceResult> m_result;
    RaceTraffic m_traffic;
};

} // namespace zorbel
