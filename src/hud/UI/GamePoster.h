#pragma once

#include "engine/ContextValue.h"
#include "hud/PosterDisplay.h"
#include "hud/UI/PosterType.h"

namespace zorbel::UI {

/// The poster of the loaded HUD, as the throttle buttons and the level's triggers reach it.
class GamePoster : public PosterDisplay {
public:
    static constexpr InstanceSlot<GamePoster> instance{};

    void SetPoster(PosterType kind) { SetPosterKind(static_cast<int>(kind)); }
    /// Shows `kind` on the loaded HUD's poster; nothing without one.
    static void Show(PosterType kind) {
        if (GamePoster* poster = instance) poster->SetPoster(kind);
    }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

} // namespace zorbel::UI
