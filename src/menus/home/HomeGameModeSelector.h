#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "menus/home/GameMode.h"

namespace zorbel {

/// The home page's carousel of game modes: left and right slide the next mode in from one side while the
/// shown one leaves by the other, wrapping round at both ends; presses while a slide is under way are
/// ignored.
class HomeGameModeSelector : public Component {
public:
    struct GameModeElement {
        Ref<RectTransform> gameObect;
        GameMode gameMode = GameMode::Normal;
    };

    /// How close (in the canvas's units) the new element comes to the centre before the slide ends.
    static constexpr float ARRIVED = 0.3f;

    std::vector<GameModeElement> gameModes;
    Ref<RectTransform> right, center, left;
    float speed = 10.0f;
    std::string clickAudioEvent = "ui_click";

    void OnLeft();
    void OnRight();
    GameMode GetGameMode() const;
    int index() const { return m_index; }
    bool changeInProgress() const { return m_changeInProgress; }

    void Start() override;
    void Update() override;

private:
    void Change(int step);
    RectTransform* Element(int i) const;

    int m_index = 0;
    int m_lastIndex = 0;
    bool m_changeIsRight = false;
    bool m_changeInProgress = false;
    Vector2 m_rightPosition, m_leftPosition, m_center;
    Vector2 m_currentElementPosition, m_lastElementPositon;
};

} // namespace zorbel
