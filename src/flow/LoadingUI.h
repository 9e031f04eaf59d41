#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class Slider;
class Text;
class Transform;

/// The pre-race page's panel about the selected level: its number (and the number's outline copy), its three
/// goals and the player's records for it, and the road's length. The slider and the download bar and text
/// are laid out with it and driven by the page.
class LoadingUI : public Component {
public:
    static constexpr InstanceSlot<LoadingUI> instance{};

    Ref<Text> levelTime, bestTime, levelCoin, bestCoin, levelCombo, bestCombo, roadLength, levelNumber,
        leveNumberOutline;
    Ref<Slider> slider;
    Ref<GameObject> donwload;
    Ref<Text> donwloadText;

    /// Lays the panel out under `root` and keeps its texts.
    void Build(Transform* root);
    /// Fills the texts for the level being loaded.
    void Show();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace zorbel
