#pragma once

#include <memory>
#include <vector>

#include "core/RaceState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/math/Color.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace zorbel {

class Scene;

/// A race checkpoint along the road: passed in order, it announces its time bonus and lights up its meshes.
class CheckTime : public Component {
public:
    LayerMask layerPlayer;
    int timeBonus = 0;
    int index = 0;
    Color colorTing = Color::white;
    Color specColor = Color::white;
    float shininessVar = 0.0f;
    std::shared_ptr<Texture> lightmapAsfalto;
    std::shared_ptr<Texture> lightmapBaranda;
    std::shared_ptr<Texture> lightmapColumna;

    bool IsUsed = false;

    /// The index of the next checkpoint that may fire, shared by all checkpoints.
    static int indexInstance() { return m_indexInstance; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnSceneLoaded(Scene& scene, LoadSceneMode mode);

    struct IndexTag;
    // The race's own: a new race scene starts again from checkpoint 0.
    static constexpr RaceValue<int, IndexTag> m_indexInstance{0};
    std::vector<Ref<MeshRenderer>> m_renders;
};

} // namespace zorbel
