#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace zorbel {

/// A wheel on the level map the player can spin with a drag: the drag's last movement is eased in (by
/// `damp` a second) and turns the object about its forward axis by the vertical movement, in degrees; let
/// go, it winds down. Its sound plays while it is dragged.
class CustomDrag : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    float damp = 0.5f;
    /// The sound heard while it is dragged (a named sound event).
    std::string dragSound = "ui_coin_roll";

    const Vector2& rotation() const { return m_rotation; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void Update() override;

private:
    Vector2 m_rotation;
    Vector2 m_newRotation;
};

} // namespace zorbel
