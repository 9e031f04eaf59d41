#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace zorbel {

/// The older hold button of the race control panel: raises onPress(true) on pointer down and
/// onPress(false) on pointer up or when the pointer leaves, swapping its image and growing while held.
class GameButton : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler {
public:
    enum class Status { Unpressed = 0, Press = 1 };

    bool interactable = true;
    float damp = 7.0f;
    float scaleFactor = 1.5f;
    std::shared_ptr<Sprite> on;
    Color onColor = Color::white;
    std::shared_ptr<Sprite> off;
    Color offColor = Color::white;
    Ref<Image> buttonImage;
    /// True when pressed, false when let go or left.
    Event<bool> onPress;

    Status status() const { return m_status; }
    const Vector3& currentScale() const { return m_currentScale; }
    const Vector3& pressedScale() const { return m_pressedScale; }
    const Vector3& unpressedScale() const { return m_unpressedScale; }

    void Awake() override;
    void Update() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

private:
    Transform* Animated() const;
    void Unpress();

    Status m_status = Status::Unpressed;
    Vector3 m_unpressedScale = Vector3::one;
    Vector3 m_pressedScale = Vector3::one;
    Vector3 m_currentScale = Vector3::one;
};

} // namespace zorbel
