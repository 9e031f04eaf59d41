#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "progress/LevelStatus.h"

namespace zorbel {

class LevelUI;

/// One level's marker on the level map: marker `id` (from 1) stands for level `id` - 1. It shows whether the
/// level is selected, blocked (its collider off, so it can't be hit), waiting for skulls ("x5") or
/// gold-blocked (out of attempts); how many of its skulls are won (three gold skulls when all are); the
/// selected level's record time; the attempts left. Two taps within TAP_TIME open the garage.
class LevelButton : public Component {
    struct ButtonsTag;
    struct PanelTag;

public:
    static constexpr float TAP_TIME = 0.2f;

    int id = 1;
    Ref<GameObject> selected, unSelected, blocked, skullBlocked, item, timeSkullOn, coinSkullOn, comboSkullOn,
        blockGold, rectodTime, attemsObject;
    Ref<Text> newRecord, attempsText, blockSkullNumber, blockSkullNumberOutline;
    std::shared_ptr<Sprite> skullLeftGold, skullCenterGold, skullRightGold;
    /// The plain skull the three show until all are won.
    std::shared_ptr<Sprite> skullPlain;
    Ref<Animator> animationUnlock;
    std::string ButtonClick = "ui_click";
    /// The collider the map's rays hit.
    Ref<Collider> hit;

    /// Every live marker, in the order they were made.
    static constexpr ContextValue<std::vector<LevelButton*>, ButtonsTag> s_buttons{};
    /// The map's panel, found by the first marker.
    static constexpr ContextValue<LevelUI*, PanelTag> s_levelUI{nullptr};

    const std::string& levelName() const { return m_levelName; }
    LevelStatus status() const { return m_status; }
    bool pressed() const { return m_press; }
    /// The level may not be raced: out of attempts.
    bool goldBlocked() const;
    /// How many of the level's three skulls are won.
    int skullCount() const;

    void OnClick();
    void UpdateLevelStatus();
    void UpdateLevelSelected();
    /// Clears the Selected bit of every marker's status.
    static void ClearFlags();
    static void UpdateLevelSelectedAll();

    void Awake() override;
    void OnDestroy() override;

private:
    static void Show(const Ref<GameObject>& object, bool visible);
    void ShowSkulls();
    void ShowRecordAndAttempts();
    Routine TapWindow();

    LevelStatus m_status = LevelStatus::None;
    std::string m_levelName;
    bool m_press = false;
    RoutineHandle m_tap;
};

} // namespace zorbel
