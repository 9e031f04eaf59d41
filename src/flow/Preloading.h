#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

namespace zorbel {

class AsyncOperation;
class Material;

/// The warm-up page before the home page ("Preloading"): every music clip and sound is loaded and every
/// material of the rider and traffic templates drawn once, so nothing stalls later, then "Home" loads. The
/// bar runs from 0 to 2 and never goes back: 0 music, 0.1 sounds, 0.3 riders, 0.6 traffic, 0.8 then 1 to 2
/// while the home page loads.
///
/// Clips load several a frame, up to a frame's budget of time; materials are drawn MATERIALS_PER_FRAME a
/// frame, each on its own copy of `preloadPlane` in front of `preloadCamera`, once per occurrence.
class Preloading : public Component {
public:
    static constexpr float START_WAIT = 0.5f;
    static constexpr float MUSIC = 0.0f, SOUNDS = 0.1f, RIDERS = 0.3f, TRAFFIC = 0.6f, HOME = 0.8f;
    static constexpr float MAX_PROGRESS = 2.0f;
    static constexpr int MATERIALS_PER_FRAME = 64;
    /// Milliseconds of clip loading a frame may hold before the rest waits for the next frame.
    static constexpr double CLIP_BUDGET_MS = 12.0;

    Ref<Slider> progressBar;
    Ref<Camera> preloadCamera;
    /// A small quad with a mesh renderer in front of the camera: each material is drawn on a copy of it.
    Ref<GameObject> preloadPlane;

    float progress() const { return m_progress; }
    /// Materials drawn so far, in order (one entry per occurrence).
    int materialsDrawn() const { return m_materialsDrawn; }
    /// Clips that had to be loaded.
    int clipsLoaded() const { return m_clipsLoaded; }

    void Awake() override;
    void Start() override;

private:
    Routine Run();
    Routine WarmClips(std::vector<std::function<bool()>> steps);
    Routine WarmMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetProgress(float value);

    float m_progress = 0.0f;
    int m_materialsDrawn = 0;
    int m_clipsLoaded = 0;
    std::vector<Ref<GameObject>> m_planes;
    std::shared_ptr<AsyncOperation> m_home;
};

} // namespace zorbel
