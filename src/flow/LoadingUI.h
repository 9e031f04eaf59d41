#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"

namespace zorbel {

class Text;
class Transform;

/// The pre-race page's panel about the level: its number, its three goals and the player's records for it,
/// and the road's length.
class LoadingUI : public Component {
public:
    static constexpr InstanceSlot<LoadingUI> instance{};

    Ref<Text> levelTime, bestTime, levelCoin, bestCoin, levelCombo, bestCombo, roadLength, levelNumber;

    /// Lays the panel out under `root` and keeps its texts.
    void Build(Transform* root);
    /// Fills the texts for the level being loaded.
    void Show();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace zorbel
