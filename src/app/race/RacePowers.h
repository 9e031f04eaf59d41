#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "engine/Component.h"
#include "progress/BoostData.h"

namespace zorbel {

class BoostManager;
class GameObject;

/// Brings the four powers into a race until the pre-race page does: the power manager (made once, with its
/// generated effects and the numbers of content/powers.json), the race's slots, the autopilot's use of the
/// powers and the powers' figures in the race result. The slots' buttons are the control layout's.
class RacePowers : public Component {
public:
    /// Where powers.json is read from, and the slots the race carries instead of the stored ones (the
    /// --powers option; nothing: the stored slots). Read by the next AddTo.
    static void Configure(const std::filesystem::path& contentDir,
                          const std::optional<std::array<BoostData, 2>>& slots);
    /// Adds the powers to the race being built on `race`.
    static void AddTo(GameObject* race);
    /// The power manager, made with its four powers and effects when there is none yet.
    static BoostManager* EnsureManager(const std::filesystem::path& contentDir);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::optional<std::array<BoostData, 2>> m_slots;
    bool m_riderDressed = false;
};

} // namespace zorbel
