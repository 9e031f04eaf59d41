#pragma once

#include "engine/ContextValue.h"
#include "hud/PosterDisplay.h"

namespace zorbel {

/// The poster kinds by the composite HUD's name (the same values as UI::PosterType).
enum class GamePoster : int {
    FatZoneBegin = 0,
    FatZoneEnd = 1,
    Wheelie = 2,
    Combox10 = 3,
    Combox25 = 4,
    Combox50 = 5,
    Combox100 = 6,
    Excelent = 7,
    None = 8,
};

/// The composite HUD's poster: the same as UI::GamePoster, under its own instance.
class InGamePoster : public PosterDisplay {
public:
    static constexpr InstanceSlot<InGamePoster> instance{};

    void SetPoster(GamePoster kind) { SetPosterKind(static_cast<int>(kind)); }
    /// Shows `kind` on the loaded HUD's poster; nothing without one.
    static void Show(GamePoster kind) {
        if (InGamePoster* poster = instance) poster->SetPoster(kind);
    }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

} // namespace zorbel
