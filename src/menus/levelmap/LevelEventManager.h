#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerClickHandler.h"

namespace zorbel {

class CameraLevelSelected;
class LevelButton;
class LevelUI;

/// The level map's touch surface: a click picks the marker under it (through the map's camera) and selects
/// its level, two quick clicks open the garage; a click on open ground tucks the panel away. The mouse
/// wheel scrolls the map.
class LevelEventManager : public Component, public IPointerClickHandler {
public:
    /// Screen pixels the content moves per notch of the wheel.
    static constexpr float WHEEL_PIXELS = 90.0f;

    /// A click (or a tap) at a screen point.
    void Click(const Vector2& screenPoint);
    /// A marker was chosen: its level becomes the selected one and the panel comes in. A gold-blocked level
    /// is ignored.
    void Choose(LevelButton* marker);
    /// The keys chose a marker: the first press selects its level, a press on the selected one opens the
    /// garage (a second key press is never quick enough to count as a double tap).
    void ChooseByKey(LevelButton* marker);

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Ref<CameraLevelSelected> m_camraLevel;
    Ref<LevelUI> m_levelUI;
};

} // namespace zorbel
