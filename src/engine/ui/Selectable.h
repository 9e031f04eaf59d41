#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace zorbel {

/// The base of every control a pointer can work: interactable or not (also through canvas groups), pressed
/// while any pointer that went down on it is held, highlighted while one is over it, and a colour tint of
/// its target graphic for each state. Subclasses that override the pointer handlers call these first.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
    /// The tints of the states.
    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        /// Seconds a tint takes to change (0: at once).
        float fadeDuration = 0.1f;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    /// Interactable itself and through every canvas group above it.
    bool IsInteractable() const;
    /// Held down by at least one pointer (and interactable, active).
    bool IsPressed() const;
    /// A pointer is over it.
    bool IsHighlighted() const { return !m_inside.empty(); }
    SelectionState currentSelectionState() const;

    Graphic* targetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = Ref<Graphic>(graphic); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

protected:
    Selectable() = default;

private:
    std::vector<int> m_down;
    std::vector<int> m_inside;
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    bool m_tintStarted = false;
    // The fade under way: from which tint to which, and how far along (seconds).
    Color m_fadeFrom;
    Color m_fadeTo;
    float m_fadeTime = 0.0f;
};

} // namespace zorbel
