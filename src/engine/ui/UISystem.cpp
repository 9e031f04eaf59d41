/*
 * Turns the tree of canvases into a flat list of graphics and then into triangles for the
 * renderer's overlay. Update sorts the canvases and lets Visit walk down from each root, passing
 * group and clip state to the children and appending to m_items; Draw converts those items to
 * screen triangles, gives them depths and submits them by depth and texture. Raycast reads the
 * same list backwards, so what is hit matches what the last Update gathered. The list holds raw
 * pointers, which ComponentDestroyed must remove before anything reads them again.
 */
#include "engine/ui/UISystem.h"

#include "engine/EngineContext.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace zorbel {

namespace {

// Rectangles that don't meet give a zero size, not a negative one: x ranges 0..10 and 20..30 give
// x 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The comparisons are strict, so graphics that merely share an edge don't overlap and can stay at
// one depth.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool IsRootCanvas(const Canvas& canvas) {
    for (const Transform* t = canvas.transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

// Clips a triangle to an axis-aligned rectangle by pulling its corners inside and re-deriving their texture
// coordinates from the triangle's own (affine) mapping: exact for the axis-aligned quads UI meshes are made
// of, and never draws outside the rectangle. False when nothing is left.
bool ClipTriangle(SpriteBatch::Vertex* v, const Rect& clip) {
    const float x1 = v[1].x - v[0].x, y1 = v[1].y - v[0].y;
    const float x2 = v[2].x - v[0].x, y2 = v[2].y - v[0].y;
    const float det = x1 * y2 - x2 * y1;
    // A triangle with no area has no invertible mapping from position to texture coordinates, and
    // the divisions below need one.
    if (std::fabs(det) < 1e-8f) return false;
    const float u1 = v[1].u - v[0].u, u2 = v[2].u - v[0].u;
    const float w1 = v[1].v - v[0].v, w2 = v[2].v - v[0].v;
    // uv = uv0 + A * (p - p0)
    const float aux = (u1 * y2 - u2 * y1) / det, auy = (u2 * x1 - u1 * x2) / det;
    const float avx = (w1 * y2 - w2 * y1) / det, avy = (w2 * x1 - w1 * x2) / det;
    // A copy, because the loop overwrites v[0] while the other corners still measure from its
    // unclipped position.
    const SpriteBatch::Vertex origin = v[0];
    for (int i = 0; i < 3; ++i) {
        const float cx = std::clamp(v[i].x, clip.x, clip.xMax());
        const float cy = std::clamp(v[i].y, clip.y, clip.yMax());
        const float dx = cx - origin.x, dy = cy - origin.y;
        v[i].x = cx;
        v[i].y = cy;
        v[i].u = origin.u + aux * dx + auy * dy;
        v[i].v = origin.v + avx * dx + avy * dy;
    }
    // A triangle wholly to one side of the rectangle has been flattened onto that edge, so its
    // area is now zero and it is dropped.
    const float area = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
    return std::fabs(area) > 1e-6f;
}

} // namespace

UISystem& UISystem::Of(Engine& engine) {
    // Looked up first so that the renderer is moved only when the system is made, not on every
    // call.
    if (UISystem* found = engine.FindSystem<UISystem>()) return *found;
    UISystem& made = engine.GetSystem<UISystem>();
    // The renderer empties the overlay once it has drawn it: fill it first, by moving the renderer behind.
    // Inside a frame the systems may be being walked, so that waits for the frame's end.
    auto renderLast = [&engine] {
        if (RenderSystem* render = engine.FindSystem<RenderSystem>()) {
            engine.RemoveSystem(render);
            engine.AddSystem(render);
        }
    };
    if (engine.inFrame())
        engine.AtEndOfFrame(renderLast);
    else
        renderLast();
    return made;
}

void UISystem::Register(Canvas* canvas) {
    // A canvas listed twice would be walked twice and its graphics drawn twice.
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) == m_canvases.end())
        m_canvases.push_back(canvas);
}

void UISystem::RegisterPart(Component* component) {
    if (!component) return;
    // The casts are paid once here; a component can fill several roles, and those it lacks stay
    // null or false.
    Part part;
    part.graphic = dynamic_cast<Graphic*>(component);
    part.maskable = dynamic_cast<MaskableGraphic*>(component) != nullptr;
    part.group = dynamic_cast<CanvasGroup*>(component);
    part.layout = dynamic_cast<ILayoutController*>(component);
    part.mask = dynamic_cast<RectMask*>(component) != nullptr;
    m_parts[component] = part;
}

void UISystem::ComponentDestroyed(Component& component) {
    m_parts.erase(&component);
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) std::erase(m_canvases, canvas);
    // The items outlive the update that gathered them, so a graphic destroyed before the next one
    // has to leave the list now.
    if (dynamic_cast<Graphic*>(&component))
        std::erase_if(m_items, [&](const Item& item) { return item.graphic == &component; });
}

void UISystem::Update() {
    // Once a frame every layout is checked against what it rests on (a canvas scaler's settings included).
    ++EngineContext::Current().book.rectStamp;
    m_updatedFrame = Time::frameCount();
    m_items.clear();
    // Stable, so canvases with equal sorting orders keep their relative order from frame to frame.
    std::stable_sort(m_canvases.begin(), m_canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    // A nested canvas is reached through its parent's walk; starting from it as well would gather
    // its graphics twice.
    for (Canvas* canvas : m_canvases)
        if (canvas->isActiveAndEnabled() && IsRootCanvas(*canvas)) Visit(*canvas->transform(), Item{});
}

// The state is passed by value: what a group or mask changes here reaches this object's graphics
// and its descendants, but not its siblings.
void UISystem::Visit(Component& node, Item state) {
    GameObject* go = node.gameObject();
    if (!go->activeInHierarchy()) return;
    // Only the components that registered as parts of the canvas matter; look each up once.
    Part parts[8];
    // Up to eight parts are kept per object, copied to the stack so the walk needs no allocation
    // for them.
    int count = 0;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        auto it = m_parts.find(c.get());
        if (it == m_parts.end()) continue;
        if (count < 8) parts[count++] = it->second;
    }
    for (int i = 0; i < count; ++i) {
        // The reset comes before this group's own values are applied. Nested groups at alpha 0.5
        // and 0.5 give 0.25, or 0.5 when the inner one ignores its parents.
        if (CanvasGroup* group = parts[i].group) {
            if (group->ignoreParentGroups)
                state.alpha = 1.0f, state.interactable = state.blocksRaycasts = true;
            state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        if (ILayoutController* layout = parts[i].layout) layout->ApplyLayout();
    }
    // Groups, masks and graphics take separate passes, so the order of components on the object
    // doesn't matter: a mask also clips graphics on its own object, and its rectangle is read
    // after the layouts have run.
    for (int i = 0; i < count; ++i) {
        if (!parts[i].mask) continue;
        if (const RectTransform* rt = go->GetComponent<RectTransform>()) {
            state.clip = state.clipped ? Intersect(state.clip, rt->screenRect()) : rt->screenRect();
            state.clipped = true;
        }
    }
    for (int i = 0; i < count; ++i) {
        Graphic* graphic = parts[i].graphic;
        if (!graphic) continue;
        Item item = state;
        item.graphic = graphic;
        // Only this graphic escapes the clip; the children still inherit it through state.
        if (!parts[i].maskable || !static_cast<MaskableGraphic*>(graphic)->maskable()) item.clipped = false;
        graphic->mesh(); // rebuilds only when dirty
        m_items.push_back(item);
    }
    // Children are appended after their parent, which is what puts them on top of it in drawing
    // and in Raycast.
    for (Transform* child : go->transform()->children())
        Visit(*child, state);
}

void UISystem::Draw(SpriteBatch& batch) {
    m_vertices.clear();
    m_prepared.clear();
    for (const Item& item : m_items) {
        Graphic& g = *item.graphic;
        if (item.alpha <= 0.0f) continue;
        const UIMesh& mesh = g.mesh();
        if (mesh.indices().empty()) continue;
        const Affine2 toScreen = g.rectTransform()->localToScreen();
        const Color tint = g.tint();
        Prepared p;
        p.texture = g.mainTexture();
        p.first = m_vertices.size();
        // Taken before the push, and graphics that are skipped never get pushed, so the order
        // equals the index in m_prepared.
        p.order = m_prepared.size();
        // Starts inside out, so the first vertex kept sets all four bounds.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        const auto& verts = mesh.vertices();
        const auto& idx = mesh.indices();
        // One or two indices left over at the end are ignored, and a triangle with an index past
        // the vertices is skipped whole.
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            SpriteBatch::Vertex tri[3];
            bool ok = true;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t at = idx[i + static_cast<std::size_t>(k)];
                if (at >= verts.size()) {
                    ok = false;
                    break;
                }
                const UIVertex& v = verts[at];
                const Vector2 s = toScreen.Apply(v.position);
                tri[k] = {s.x,
                          s.y,
                          v.uv.x,
                          v.uv.y,
                          v.color.r * tint.r,
                          v.color.g * tint.g,
                          v.color.b * tint.b,
                          v.color.a * tint.a * item.alpha};
            }
            if (!ok || (item.clipped && !ClipTriangle(tri, item.clip))) continue;
            for (const SpriteBatch::Vertex& v : tri) {
                x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x),
                y1 = std::max(y1, v.y);
                m_vertices.push_back(v);
            }
        }
        p.count = m_vertices.size() - p.first;
        if (p.count == 0) continue;
        // The bounds cover the clipped triangles, so parts hidden by a mask don't force a higher
        // depth.
        p.bounds = Rect(x0, y0, x1 - x0, y1 - y0);
        m_prepared.push_back(std::move(p));
    }
    // Depth: one above the highest earlier graphic it overlaps that uses another texture (same texture: the
    // same depth, it can share the draw call). Drawing by depth, then texture, keeps what covers what.
    for (std::size_t i = 0; i < m_prepared.size(); ++i) {
        Prepared& p = m_prepared[i];
        int depth = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const Prepared& q = m_prepared[j];
            if (!Overlaps(p.bounds, q.bounds)) continue;
            depth = std::max(depth, q.depth + (q.texture == p.texture ? 0 : 1));
        }
        p.depth = depth;
    }
    m_sorted.resize(m_prepared.size());
    for (std::size_t i = 0; i < m_sorted.size(); ++i)
        m_sorted[i] = i;
    // std::sort isn't stable, so the original order breaks the last tie and overlapping graphics
    // of one texture keep what covers what.
    std::sort(m_sorted.begin(), m_sorted.end(), [this](std::size_t a, std::size_t b) {
        const Prepared &p = m_prepared[a], &q = m_prepared[b];
        if (p.depth != q.depth) return p.depth < q.depth;
        if (p.texture != q.texture) return std::less<const Texture*>()(p.texture.get(), q.texture.get());
        return p.order < q.order;
    });
    for (std::size_t i : m_sorted) {
        const Prepared& p = m_prepared[i];
        // Each graphic stores an offset rather than a pointer because m_vertices may have moved
        // while it grew; from here on it is fixed.
        batch.DrawTriangles(p.texture, m_vertices.data() + p.first, p.count);
    }
}

void UISystem::Render() {
    RenderSystem* render = nullptr;
    if (Engine* engine = Engine::TryCurrent()) render = engine->FindSystem<RenderSystem>();
    // With a backend the list is gathered again even if the event system did so this frame, so
    // later changes are drawn too.
    if (render && render->backend()) {
        Update();
        Draw(render->overlay());
        return;
    }
    // With nothing to draw on (headless) the layouts, meshes and pointers still run once a frame, but no
    // second time when the event system has gathered this frame already, and no triangles are batched.
    if (m_updatedFrame != Time::frameCount()) Update();
}

// Walks from the topmost item down and returns the first hit. The result points into m_items, so
// it is good only until the next Update or removal of an item. Alpha is not tested here: a fully
// faded graphic still catches touches unless its group stops them.
const UISystem::Item* UISystem::Raycast(const Vector2& screenPoint) const {
    for (std::size_t i = m_items.size(); i-- > 0;) {
        const Item& item = m_items[i];
        if (!item.blocksRaycasts || !item.graphic->raycastTarget()) continue;
        if (item.clipped && !(screenPoint.x >= item.clip.x && screenPoint.x <= item.clip.xMax() &&
                              screenPoint.y >= item.clip.y && screenPoint.y <= item.clip.yMax()))
            continue;
        if (item.graphic->Raycast(screenPoint)) return &item;
    }
    return nullptr;
}

} // namespace zorbel
