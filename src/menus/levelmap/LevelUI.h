#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace zorbel {

/// The level map's panel ("LevelMenu"): the selected level's goals and the player's records on it (sliding
/// in with "In" when a marker is chosen and out with "Out"), the skull and coin totals, and the ways on: back
/// home, the garage to race, the settings.
class LevelUI : public Component {
public:
    static constexpr InstanceSlot<LevelUI> Instance{};
    static constexpr const char* IN = "In";
    static constexpr const char* OUT = "Out";
    static constexpr const char* HIDDEN_STATE = "Level-Objectives-hidden";
    static constexpr const char* OUT_STATE = "Level-Objectives-Out";
    static int IN_ID() { return Animator::StringToHash(IN); }
    static int OUT_ID() { return Animator::StringToHash(OUT); }

    Ref<Animator> animator;
    Ref<Text> skulls, coins;
    Ref<Text> levelTime, bestTime, levelCoin, bestCoin, levelCombo, bestCombo, roadLength;
    /// The panel's title and the play button's line naming the selected level.
    Ref<Text> levelTitle, selectedLine;
    std::string clickAudioEvent = "ui_click";

    void OnBack();
    void OnPlay();
    void OnConfig();
    void UpdateStats(const std::string& levelName);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace zorbel
