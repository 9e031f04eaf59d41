/*
 * Runs one routine that warms music, sounds, rider materials and traffic materials in turn, then
 * loads the home scene. Each stage is awaited, so the next begins only when it is finished, and
 * SetProgress marks its start on the bar. The clip stage is limited by time per frame and the
 * material stage by count, so the page keeps drawing between batches.
 */
#include "flow/Preloading.h"

#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "flow/FlowScenes.h"
#include "flow/PreloadContent.h"

namespace zorbel {

void Preloading::Awake() {
    if (Slider* bar = progressBar.Get()) {
        bar->SetRange(0.0f, MAX_PROGRESS);
        bar->SetValueWithoutNotify(0.0f);
    }
    // The original plane is the first of the pool, and WarmMaterials adds its copies after it.
    if (GameObject* plane = preloadPlane.Get()) m_planes.emplace_back(plane);
}

void Preloading::Start() {
    StartRoutine(Run());
}

void Preloading::SetProgress(float value) {
    // The bar only ever moves on, whatever a stage reports.
    m_progress = std::clamp(std::max(m_progress, value), 0.0f, MAX_PROGRESS);
    if (Slider* bar = progressBar.Get()) bar->SetValueWithoutNotify(m_progress);
}

Routine Preloading::Run() {
    co_await WaitForSeconds(START_WAIT);
    PreloadContent& content = PreloadContent::Current();
    SetProgress(MUSIC);
    co_await WarmClips(content.MusicClips());
    SetProgress(SOUNDS);
    co_await WarmClips(content.SoundClips());
    SetProgress(RIDERS);
    co_await WarmMaterials(content.RiderMaterials());
    SetProgress(TRAFFIC);
    co_await WarmMaterials(content.TrafficMaterials());
    SetProgress(HOME);
    m_home = SceneManager::LoadSceneAsync(FlowScenes::HOME, LoadSceneMode::Single);
    if (!m_home) {
        Log::Error("Preloading: there is no home page to go on to");
        co_return;
    }
    while (!m_home->isDone()) {
        // Loading takes the bar's upper half: at 0.5 it shows 1.5.
        SetProgress(m_home->progress() + 1.0f);
        co_await NextFrame();
    }
}

Routine Preloading::WarmClips(std::vector<std::function<bool()>> steps) {
    using Clock = std::chrono::steady_clock;
    auto frameStart = Clock::now();
    for (const auto& step : steps) {
        if (!step || !step()) continue; // loaded (or loading) already: no cost
        ++m_clipsLoaded;
        // Timed after a load, so one long clip can overrun the budget; steps with nothing to load
        // never cause a wait.
        if (std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count() >= CLIP_BUDGET_MS) {
            co_await NextFrame();
            frameStart = Clock::now();
        }
    }
    co_await NextFrame(); // the last loads settle before the next stage
}

Routine Preloading::WarmMaterials(std::vector<std::shared_ptr<Material>> materials) {
    GameObject* plane = preloadPlane.Get();
    // Without a plane or materials the stage ends at once.
    if (!plane || materials.empty()) co_return;
    for (std::size_t start = 0; start < materials.size(); start += MATERIALS_PER_FRAME) {
        // With 150 materials the batches are 64, 64 and 22; in the last, planes 22 to 63 are
        // switched off.
        const std::size_t count = std::min<std::size_t>(MATERIALS_PER_FRAME, materials.size() - start);
        while (m_planes.size() < count)
            m_planes.emplace_back(GameObject::Instantiate(*plane, plane->transform()->parent()));
        for (std::size_t i = 0; i < m_planes.size(); ++i) {
            GameObject* copy = m_planes[i].Get();
            if (!copy) continue;
            copy->SetActive(i < count);
            if (i >= count) continue;
            if (auto* renderer = copy->GetComponent<MeshRenderer>())
                renderer->SetSharedMaterial(materials[start + i]);
            ++m_materialsDrawn;
        }
        co_await NextFrame(); // drawn in this frame's render
    }
    // Hidden again, so the last batch does not stay in view through the next stage.
    for (const Ref<GameObject>& copy : m_planes)
        if (GameObject* go = copy.Get()) go->SetActive(false);
}

} // namespace zorbel
