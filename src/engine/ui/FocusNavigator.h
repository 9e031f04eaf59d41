#pragma once

#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/MoveDirection.h"
#include "engine/ui/NavigationInput.h"

namespace zorbel {

class Canvas;
class GameObject;
class RectTransform;
class InputState;
class Selectable;

/// The keyboard-and-pad focus of an event system. The focus lives on the topmost canvas that has a control
/// able to take it (canvases draw by sorting order, then in the order they woke, so a page loaded over
/// another is on top). When a canvas comes on top its focus starts on the control marked FirstSelected, or
/// else on its top-left control; when it goes away the page under it gets back the control it had. A move
/// goes to the nearest control in that direction on the same canvas; a focused control that is destroyed,
/// hidden or made inert hands the focus to the control nearest to where it was.
class FocusNavigator {
public:
    NavigationInput input;

    GameObject* selected() const;
    /// Puts the focus on `go`'s selectable; false (and the focus stays) when it has none that can take the
    /// focus. Null clears the focus. `reveal` scrolls the scroll views around it to show it.
    bool Select(GameObject* go, bool reveal = true);
    /// One frame: keeps the focus where it belongs, then moves it or submits from the input.
    void Step(const InputState& state, float deltaSeconds);
    /// Moves the focus one step (what an arrow does); false when nothing took it.
    bool Move(MoveDirection direction);
    /// Sends a submit to the focused control (what Enter does); false when nothing has the focus.
    bool Submit();
    /// Drops the focus (the event system is going away).
    void Clear();

    /// The candidate nearest in `direction` from `from` (screen rectangles), or -1.
    static int FindInDirection(const Rect& from, MoveDirection direction,
                               const std::vector<Rect>& candidates);
    /// The top-left-most of `candidates`: the leftmost of the top row. -1 when empty.
    static int TopLeft(const std::vector<Rect>& candidates);

private:
    struct Entry {
        Selectable* selectable = nullptr;
        Canvas* canvas = nullptr;
        const RectTransform* rect = nullptr;
    };
    void Gather();
    void Settle();
    void SetSelection(Selectable* next, bool reveal);
    Selectable* Current() const;
    const Entry* EntryOf(const Selectable* s) const;
    Selectable* Default(const Canvas* canvas);
    Selectable* Nearest(const Canvas* canvas, Vector2 point);
    Selectable* Restore(const Canvas* canvas);
    void Remember(Canvas* canvas, Selectable* s);
    void CandidatesOn(const Canvas* canvas, const Selectable* except);

    Ref<GameObject> m_selected;
    Ref<Canvas> m_selectedCanvas;
    bool m_hasSelection = false;
    Vector2 m_lastCentre;
    // Each covered canvas's focus, given back when it is on top again.
    std::vector<std::pair<Ref<Canvas>, Ref<GameObject>>> m_remembered;
    // This frame's focusable controls and the topmost canvas among theirs; scratch lists kept between frames.
    std::vector<Selectable*> m_all;
    std::vector<Canvas*> m_roots;
    std::vector<Entry> m_entries;
    Canvas* m_top = nullptr;
    std::vector<Selectable*> m_candidates;
    std::vector<Rect> m_rects;
};

} // namespace zorbel
