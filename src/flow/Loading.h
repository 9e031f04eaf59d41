#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "flow/LevelManager.h"

namespace zorbel {

class GameObject;
namespace UI {
class BarControl;
}

/// The pre-race page ("Loading-powers"): shown alone while the level loads under it, with the load's
/// progress, then the play button that starts the race.
class Loading : public Component, public LevelManager::LoadingPage {
    struct SpentMoneyTag;

public:
    static constexpr InstanceSlot<Loading> instance{};
    /// Coins reserved by purchases on this page; charged when the race starts.
    static constexpr ContextValue<int, SpentMoneyTag> spentMoney{0};

    /// The progress bar, and the fill that shows how far the load is.
    Ref<GameObject> progresBar;
    Ref<UI::BarControl> progressFill;
    Ref<GameObject> downloadBar;
    Ref<GameObject> playButton;

    void SetLoadProgress(float progress) override;
    void ShowPlay() override;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace zorbel
