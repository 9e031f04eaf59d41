/*
 * Keeps one focused control and decides each frame which one it should be. Step lists the
 * focusable controls with their canvases (Gather), brings the focus to the top canvas if it is not
 * there (Settle), then applies the frame's move and submit; every change of focus goes through
 * SetSelection, which sends the deselect and select. The lists hold plain pointers that each
 * Gather rebuilds, and Settle and Move depend on them. What lasts between frames is the selection,
 * its canvas, its last centre and what covered canvases remember.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/FirstSelected.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace zorbel {

namespace {

constexpr const char* NAVIGATION_EVENT = "A navigation event";
// How much a candidate's distance across the move counts against it, next to its distance along the move.
constexpr float ACROSS_WEIGHT = 2.0f;
// Among candidates equally near, the one more in line with the control it leaves.
constexpr float CENTRE_WEIGHT = 0.1f;

// Walks on past the first canvas found, so a canvas nested in a page counts as part of that page;
// null when there is no canvas at or above the component.
Canvas* RootCanvasOf(const Component& c) {
    Canvas* root = nullptr;
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) root = canvas;
    return root;
}

Rect ScreenRect(const Selectable& s) {
    const RectTransform* rt = s.GetComponent<RectTransform>();
    return rt ? rt->screenRect() : Rect();
}

Vector2 Centre(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// The space between two ranges on one axis (0 when they overlap).
float Gap(float min0, float max0, float min1, float max1) {
    // Ranges 0 to 10 and 14 to 20 give max(0, 4, -20) = 4; with 5 to 20 as the second range both
    // differences are negative and the result is 0.
    return std::max({0.0f, min1 - max0, min0 - max1});
}

// Deselects on every handler of the object, also one just hidden (it must drop its focus look either way).
void SendDeselect(GameObject* go) {
    if (!go) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<IDeselectHandler*>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets)
        if (Component* c = ref.Get())
            Guarded(c, NAVIGATION_EVENT, [c] { dynamic_cast<IDeselectHandler*>(c)->OnDeselect(); });
}

// The canvas's place in the drawing order: by sorting order, then by when it woke.
std::pair<int, int> DrawRank(const Canvas* canvas, const std::vector<Canvas*>& order) {
    // Pairs compare by sorting order first: canvases listed with orders 0, 5, 0 rank (0, 0), (5,
    // 1), (0, 2), so the second one draws last.
    const auto it = std::find(order.begin(), order.end(), canvas);
    return {canvas->sortingOrder(), static_cast<int>(it - order.begin())};
}

} // namespace

int FocusNavigator::FindInDirection(const Rect& from, MoveDirection direction,
                                    const std::vector<Rect>& candidates) {
    const Vector2 c0 = Centre(from);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Rect& r = candidates[i];
        const Vector2 c = Centre(r);
        float ahead = 0.0f, gap = 0.0f, across = 0.0f, offCentre = 0.0f;
        switch (direction) {
        case MoveDirection::Right:
        case MoveDirection::Left: {
            const float sign = direction == MoveDirection::Right ? 1.0f : -1.0f;
            ahead = (c.x - c0.x) * sign;
            gap = sign > 0 ? r.x - from.xMax() : from.x - r.xMax();
            across = Gap(from.y, from.yMax(), r.y, r.yMax());
            offCentre = std::fabs(c.y - c0.y);
            break;
        }
        case MoveDirection::Up:
        case MoveDirection::Down: {
            const float sign = direction == MoveDirection::Up ? 1.0f : -1.0f;
            ahead = (c.y - c0.y) * sign;
            gap = sign > 0 ? r.y - from.yMax() : from.y - r.yMax();
            across = Gap(from.x, from.xMax(), r.x, r.xMax());
            offCentre = std::fabs(c.x - c0.x);
            break;
        }
        case MoveDirection::None:
            return -1;
        }
        // Half a unit of slack keeps controls of one column, whose centres differ only by
        // rounding, from counting as left or right of each other.
        if (ahead <= 0.5f) continue; // not that way
        // The lowest score wins, and an overlap along the move counts as no gap. Moving right, a
        // level control 30 away scores 30; one 10 away but 15 off across, with centres 40 apart,
        // scores 10 + 30 + 4 = 44 and loses.
        const float score = std::max(gap, 0.0f) + ACROSS_WEIGHT * across + CENTRE_WEIGHT * offCentre;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int FocusNavigator::TopLeft(const std::vector<Rect>& candidates) {
    if (candidates.empty()) return -1;
    std::size_t top = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (candidates[i].yMax() > candidates[top].yMax()) top = i;
    // The top row: everything level with the topmost control; its leftmost wins.
    const Rect& t = candidates[top];
    std::size_t best = top;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Rect& r = candidates[i];
        // The row is whatever rises above the middle of the topmost control: if that one spans 80
        // to 100, a top edge at 95 is in the row and one at 90 is not.
        if (r.yMax() <= t.y + t.height * 0.5f) continue;
        if (r.x < candidates[best].x || (r.x == candidates[best].x && r.yMax() > candidates[best].yMax()))
            best = i;
    }
    return static_cast<int>(best);
}

GameObject* FocusNavigator::selected() const {
    return m_selected.Get();
}

Selectable* FocusNavigator::Current() const {
    GameObject* go = m_selected.Get();
    return go ? go->GetComponent<Selectable>() : nullptr;
}

// Null means the control could not take the focus at the last Gather, or that there was no
// control; Settle, Restore and Move rely on that as their test.
const FocusNavigator::Entry* FocusNavigator::EntryOf(const Selectable* s) const {
    for (const Entry& e : m_entries)
        if (e.selectable == s) return &e;
    return nullptr;
}

void FocusNavigator::Gather() {
    m_entries.clear();
    m_top = nullptr;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    // The root canvases that draw, topmost last; a control's canvas is the one its ancestors reach, found by
    // comparing transforms rather than asking every ancestor for a Canvas.
    m_roots.clear();
    const std::vector<Canvas*>& order = UISystem::Of(*engine).canvases();
    for (Canvas* canvas : order)
        if (canvas->isActiveAndEnabled() && RootCanvasOf(*canvas) == canvas) m_roots.push_back(canvas);
    std::stable_sort(m_roots.begin(), m_roots.end(), [&order](const Canvas* a, const Canvas* b) {
        return DrawRank(a, order) < DrawRank(b, order);
    });
    std::size_t topIndex = 0;
    Selectable::AllSelectables(m_all);
    for (Selectable* s : m_all) {
        if (!s->IsFocusable()) continue;
        const RectTransform* rect = s->GetComponent<RectTransform>();
        if (!rect) continue;
        // Nested canvases are not in m_roots and are walked past; a control whose root canvas is
        // switched off finds none and gets no entry.
        for (const Transform* t = s->transform(); t; t = t->parent()) {
            const auto root = std::find_if(m_roots.begin(), m_roots.end(),
                                           [t](const Canvas* c) { return c->transform() == t; });
            if (root == m_roots.end()) continue;
            m_entries.push_back({s, *root, rect});
            const auto index = static_cast<std::size_t>(root - m_roots.begin());
            // Only canvases with an entry compete, so a page with nothing to focus does not take
            // the focus from the one below. m_top is tested too because index 0 is a real place as
            // well as the starting value.
            if (!m_top || index > topIndex) {
                m_top = *root;
                topIndex = index;
            }
            break;
        }
    }
}

// The two lists are filled in step, so an index found among the rectangles also names the control;
// the next call overwrites both.
void FocusNavigator::CandidatesOn(const Canvas* canvas, const Selectable* except) {
    m_candidates.clear();
    m_rects.clear();
    for (const Entry& e : m_entries) {
        if (e.canvas != canvas || e.selectable == except) continue;
        m_candidates.push_back(e.selectable);
        m_rects.push_back(e.rect->screenRect());
    }
}

Selectable* FocusNavigator::Default(const Canvas* canvas) {
    for (const Entry& e : m_entries)
        if (e.canvas == canvas)
            if (const FirstSelected* mark = e.selectable->GetComponent<FirstSelected>();
                mark && mark->enabled())
                return e.selectable;
    CandidatesOn(canvas, nullptr);
    const int i = TopLeft(m_rects);
    return i < 0 ? nullptr : m_candidates[static_cast<std::size_t>(i)];
}

Selectable* FocusNavigator::Nearest(const Canvas* canvas, Vector2 point) {
    CandidatesOn(canvas, nullptr);
    Selectable* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const float d = (Centre(m_rects[i]) - point).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = m_candidates[i];
        }
    }
    return best;
}

void FocusNavigator::Remember(Canvas* canvas, Selectable* s) {
    std::erase_if(m_remembered, [canvas](const auto& r) { return !r.first || r.first.Get() == canvas; });
    if (canvas && s) m_remembered.emplace_back(Ref<Canvas>(canvas), Ref<GameObject>(s->gameObject()));
}

Selectable* FocusNavigator::Restore(const Canvas* canvas) {
    for (auto it = m_remembered.begin(); it != m_remembered.end(); ++it) {
        if (it->first.Get() != canvas) continue;
        GameObject* go = it->second.Get();
        // A record is used once, whether or not its control can still be focused. Erasing
        // invalidates the iterator, so the object is read first.
        m_remembered.erase(it);
        Selectable* s = go ? go->GetComponent<Selectable>() : nullptr;
        const Entry* e = EntryOf(s);
        return e && e->canvas == canvas ? s : nullptr;
    }
    return nullptr;
}

void FocusNavigator::Settle() {
    Selectable* current = Current();
    const Entry* entry = EntryOf(current);
    if (entry && entry->canvas == m_top) return; // where it belongs
    // Also reached when Select was given a control of a lower page: it is stored here and the top
    // page gets the focus.
    if (entry) {
        // Still a good control, but a page came over it: the page under keeps it for later.
        Remember(entry->canvas, current);
    }
    if (!m_top) {
        SetSelection(nullptr, false);
        return;
    }
    Selectable* next = nullptr;
    // m_hasSelection stays true after the object is gone, which tells a lost control from a focus
    // that was never set or was cleared. The canvas must match too, since m_lastCentre is only a
    // useful starting point on the page where the control was.
    if (!entry && m_hasSelection && m_selectedCanvas.Get() == m_top) {
        // The focused control went away (destroyed, hidden, inert) from the page on top: its neighbour.
        next = Nearest(m_top, m_lastCentre);
    } else {
        next = Restore(m_top);
        if (!next) next = Default(m_top);
    }
    SetSelection(next, true);
}

void FocusNavigator::SetSelection(Selectable* next, bool reveal) {
    GameObject* old = m_selected.Get();
    GameObject* go = next ? next->gameObject() : nullptr;
    if (go == old) {
        // The Ref may have emptied by itself when the object was destroyed, so the flag still has
        // to be lowered here.
        if (!go) m_hasSelection = false;
        return;
    }
    m_selected = Ref<GameObject>(go);
    m_selectedCanvas = Ref<Canvas>(next ? RootCanvasOf(*next) : nullptr);
    m_hasSelection = go != nullptr;
    if (next) m_lastCentre = Centre(ScreenRect(*next));
    SendDeselect(old);
    if (!go) return;
    if (reveal) {
        const Rect r = ScreenRect(*next);
        for (Transform* t = go->transform()->parent(); t; t = t->parent())
            for (ScrollRect* scroll : t->gameObject()->GetComponents<ScrollRect>())
                if (scroll->isActiveAndEnabled()) scroll->ScrollToShow(r);
    }
    ExecuteEvents::Execute<ISelectHandler>(go, NAVIGATION_EVENT, [](ISelectHandler& h) { h.OnSelect(); });
}

bool FocusNavigator::Select(GameObject* go, bool reveal) {
    if (!go) {
        SetSelection(nullptr, false);
        return true;
    }
    Selectable* s = go->GetComponent<Selectable>();
    // Asks for a rectangle and a canvas because Gather lists no control without them, and the next
    // Settle would treat an unlisted one as lost.
    if (!s || !s->IsFocusable() || !s->GetComponent<RectTransform>() || !RootCanvasOf(*s)) return false;
    SetSelection(s, reveal);
    return true;
}

bool FocusNavigator::Move(MoveDirection direction) {
    Selectable* current = Current();
    const Entry* entry = EntryOf(current);
    if (!entry || direction == MoveDirection::None) return false;
    bool used = false;
    // The old value of used stands on the right, so a later handler is still called after one has
    // taken the move; a single true is enough to skip the search for a neighbour.
    ExecuteEvents::Execute<IMoveHandler>(current->gameObject(), NAVIGATION_EVENT,
                                         [&](IMoveHandler& h) { used = h.OnMove(direction) || used; });
    if (used) return true;
    const Rect from = ScreenRect(*current);
    CandidatesOn(entry->canvas, current);
    const int i = FindInDirection(from, direction, m_rects);
    if (i < 0) return false;
    SetSelection(m_candidates[static_cast<std::size_t>(i)], true);
    return true;
}

bool FocusNavigator::Submit() {
    Selectable* current = Current();
    if (!current || !current->IsFocusable()) return false;
    ExecuteEvents::Execute<ISubmitHandler>(current->gameObject(), NAVIGATION_EVENT,
                                           [](ISubmitHandler& h) { h.OnSubmit(); });
    // True means a control had the focus, whether or not a handler answered.
    return true;
}

void FocusNavigator::Step(const InputState& state, float deltaSeconds) {
    Gather();
    // Comes before the move, so an arrow starts from a control that is listed and on the top
    // canvas.
    Settle();
    const MoveDirection move = input.Step(state, deltaSeconds);
    if (move != MoveDirection::None) Move(move);
    if (NavigationInput::SubmitDown(state)) Submit();
    // Refreshed each frame because layout or scrolling can shift the control, and a destroyed one
    // can no longer be asked; Settle searches for a neighbour from this point.
    if (Selectable* s = Current()) m_lastCentre = Centre(ScreenRect(*s));
}

void FocusNavigator::Clear() {
    SetSelection(nullptr, false);
    m_remembered.clear();
}

} // namespace zorbel
