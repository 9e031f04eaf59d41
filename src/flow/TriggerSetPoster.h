#pragma once

#include "engine/Component.h"
#include "hud/UI/PosterType.h"

namespace zorbel {

/// A trigger on the road that flashes a picture on the race HUD's poster when the rider rides in (the start
/// and the end of a fast zone).
class TriggerSetPoster : public Component {
public:
    UI::PosterType poster = UI::PosterType::None;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace zorbel
