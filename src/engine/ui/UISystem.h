#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace zorbel {

class Canvas;
class Graphic;

/// The engine's UI canvas pass. Each frame, before the renderer draws, it walks every root canvas in sort
/// order, runs the layout controllers, rebuilds only the graphics marked dirty, and puts every graphic into
/// the renderer's 2D overlay in hierarchy order. Graphics that don't overlap are regrouped by texture, so a
/// HUD cut from one atlas and one font costs a few draw calls. The event system raycasts the same list.
/// Reach it with `UISystem::Of(engine)`.
class UISystem : public EngineSystem {
public:
    /// One graphic as the last update found it.
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;         ///< canvas groups' alpha
        bool interactable = true;   ///< canvas groups' interactable
        bool blocksRaycasts = true; ///< canvas groups' blocksRaycasts
        bool clipped = false;       ///< a RectMask above clips it to `clip`
        Rect clip;                  ///< screen pixels
    };

    /// This engine's UI system, made on first use and placed before the renderer so the overlay it fills is
    /// drawn the same frame.
    static UISystem& Of(Engine& engine);

    void Register(Canvas* canvas);
    /// Called by the canvas's components (graphics, groups, masks, layout controllers) when they wake, so
    /// the walk over the tree knows what each component is without asking every frame.
    void RegisterPart(Component* component);
    void ComponentDestroyed(Component& component) override;
    void Render() override;

    /// Lays out every canvas and gathers its graphics (cheap when nothing changed). Render calls it; the
    /// event system calls it before raycasting so touches see this frame's layout.
    void Update();
    /// Adds the gathered graphics to a batch.
    void Draw(SpriteBatch& batch);
    /// The graphics of the last update, in drawing order (last is topmost).
    const std::vector<Item>& items() const { return m_items; }
    /// Every canvas that woke, in drawing order as of the last Update (ties: the order they woke; nested and
    /// inactive ones too). Later is on top: an overlay page's canvas comes after the page under it.
    const std::vector<Canvas*>& canvases() const { return m_canvases; }
    /// The topmost graphic that catches touches at a screen point, or null. Call after Update.
    const Item* Raycast(const Vector2& screenPoint) const;

private:
    struct Prepared {
        std::shared_ptr<Texture> texture;
        std::size_t first = 0, count = 0;
        Rect bounds;
        int depth = 0;
        std::size_t order = 0;
    };
    /// What a registered component is to the canvas.
    struct Part {
        Graphic* graphic = nullptr;
        bool maskable = false;
        class CanvasGroup* group = nullptr;
        class ILayoutController* layout = nullptr;
        bool mask = false;
    };
    void Visit(Component& node, Item state);
    std::unordered_map<const Component*, Part> m_parts;

    std::vector<Canvas*> m_canvases;
    std::vector<Item> m_items;
    // The frame the items were last gathered in (headless, the event system's gathering serves the frame).
    std::uint64_t m_updatedFrame = UINT64_MAX;
    std::vector<Prepared> m_prepared;
    std::vector<std::size_t> m_sorted;
    std::vector<SpriteBatch::Vertex> m_vertices;
};

} // namespace zorbel
