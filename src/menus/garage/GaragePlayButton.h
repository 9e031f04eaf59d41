#pragma once

#include <string>

#include "engine/ContextValue.h"
#include "ui/FButton.h"

namespace zorbel {

/// Races the selected level on the selected motorcycle: shown while the stand shows the selected one; it
/// hides itself at creation. A level the level map would refuse (locked, or gold-blocked by its attempt
/// limit) is refused here too, and the map opens instead; on the first run the first level starts with the
/// choice of controls.
class GaragePlayButton : public FButton {
public:
    static constexpr InstanceSlot<GaragePlayButton> instance{};

    /// The selected level may be raced: it is known, open and not gold-blocked.
    static bool Playable(const std::string& levelName);

    void Press() override;
    void Awake() override;
    void OnDestroy() override;
};

} // namespace zorbel
