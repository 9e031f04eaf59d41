#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace zorbel {

/// The base of every control a pointer, the keys or a pad can work: interactable or not (also through
/// canvas groups), pressed while any pointer that went down on it is held, highlighted while one is over it,
/// selected while it has the keyboard-and-pad focus (see EventSystem), and a colour tint of its target
/// graphic for each state, plus an optional focus graphic shown only while selected. Subclasses that
/// override the pointer or focus handlers call these first.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    /// Whether the keys and pads may move the focus onto it: Automatic (the nearest control in the pressed
    /// direction) or None, for controls that must never take the focus (the race's on-screen controls).
    enum class Navigation { None, Automatic };
    /// The tints of the states.
    struct ColorBlock {
        Color normalColor = Color::white;
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        /// Warm and clearly apart from the others, so the focus shows on any page without a focus graphic.
        Color selectedColor{1.0f, 0.84f, 0.42f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        /// Seconds a tint takes to change (0: at once).
        float fadeDuration = 0.1f;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation = Navigation::Automatic;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    /// Interactable itself and through every canvas group above it.
    bool IsInteractable() const;
    /// Held down by at least one pointer (and interactable, active).
    bool IsPressed() const;
    /// A pointer is over it.
    bool IsHighlighted() const { return !m_inside.empty(); }
    /// It has the keyboard-and-pad focus.
    bool IsSelected() const { return m_selected; }
    /// It may take the focus now: navigable, active and enabled, interactable and not faded out by a canvas
    /// group (a hidden, inert or opted-out control never has the focus).
    bool IsFocusable() const;
    SelectionState currentSelectionState() const;

    /// Shown only while selected (an outline or glow around the control); hidden at once when set.
    Graphic* focusGraphic() const { return m_focusGraphic.Get(); }
    void SetFocusGraphic(Graphic* graphic);

    /// Every selectable of the running engine that still exists, in the order they were made (on any
    /// object, active or not). Fills `out`, so a caller can keep one list and not allocate each frame.
    static void AllSelectables(std::vector<Selectable*>& out);

    Graphic* targetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { m_targetGraphic = Ref<Graphic>(graphic); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnDisable() override;
    void Update() override;

protected:
    Selectable();
    Selectable(const Selectable& other);

private:
    void ShowFocusGraphic();

    std::vector<int> m_down;
    std::vector<int> m_inside;
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    Ref<Graphic> m_focusGraphic;
    bool m_selected = false;
    bool m_tintStarted = false;
    // The fade under way: from which tint to which, and how far along (seconds).
    Color m_fadeFrom;
    Color m_fadeTo;
    float m_fadeTime = 0.0f;
};

} // namespace zorbel
