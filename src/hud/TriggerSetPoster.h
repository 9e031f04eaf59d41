#pragma once

#include "engine/Component.h"
#include "hud/UI/PosterType.h"

namespace zorbel {

class Collider;

/// A level's trigger that flashes a poster on the race HUD as the rider rides in (a fast zone's start and
/// end). Lives in the level; the HUD it reaches is whichever is loaded.
class TriggerSetPoster : public Component {
public:
    UI::PosterType poster = UI::PosterType::None;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
