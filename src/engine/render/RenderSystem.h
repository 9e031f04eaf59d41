#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteBatch.h"

namespace zorbel {

class Camera;
class Light;
class Renderer;

/// The engine's renderer: once a frame it culls every renderer against every enabled camera on the CPU,
/// keeps "seen by a camera" up to date (OnBecameVisible / OnBecameInvisible on the renderer's object), and,
/// when a drawing backend is attached, hands it the frame. Without a backend everything but the drawing
/// still happens. Reach it with `Engine::Current().GetSystem<RenderSystem>()`.
class RenderSystem : public EngineSystem {
public:
    RenderSystem() = default;
    ~RenderSystem() override;

    /// Attaches the drawing backend (null detaches it). The system shares ownership, so a GL backend keeps
    /// its context alive for as long as it may draw.
    void SetBackend(std::shared_ptr<RenderBackend> backend) { m_backend = std::move(backend); }
    const std::shared_ptr<RenderBackend>& backend() const { return m_backend; }

    /// The 2D overlay of the coming frame: fill it during the frame, it is drawn after the 3D scene and then
    /// emptied.
    SpriteBatch& overlay() { return m_overlay; }

    /// This engine's lighting and fog (see RenderSettings).
    RenderSettings::Values& settings() { return m_settings; }
    /// How much the backend spends on a frame (see RenderQuality).
    RenderQuality& quality() { return m_quality; }

    /// Renderer and camera pairs that passed culling in the last frame (parts of a static batch count as
    /// well as their combined meshes).
    int visibleCount() const { return m_visibleCount; }
    /// Renderers culled one by one each frame, and those asleep out of every camera's reach.
    int awakeCount() const { return static_cast<int>(m_renderers.size()); }
    int sleepingCount() const { return static_cast<int>(m_sleepers.items.size()); }
    /// The backend's draw calls for the last frame (0 without a backend).
    int drawCalls() const { return m_backend ? m_backend->drawCalls() : 0; }

    /// Called by the components when they wake; they leave when destroyed.
    void Register(Renderer* renderer);
    /// A registered renderer was switched on or off (itself or its object): only those on are culled.
    void Activated(Renderer* renderer);
    void Deactivated(Renderer* renderer);
    /// Sets an idle renderer aside (Renderer::SetIdle), or brings it back.
    void SetIdle(Renderer* renderer, bool idle);
    void Register(Camera* camera);
    void Register(Light* light);
    /// Cameras and lights in the order they woke, enabled or not.
    const std::vector<Camera*>& cameras() const { return m_cameras; }
    const std::vector<Light*>& lights() const { return m_lights; }

    void Render() override;
    void ComponentDestroyed(Component& component) override;

private:
    struct CameraCull;
    void BuildFrame(const std::vector<CameraCull>& culls);
    // Sleepers: renderers out of every camera's reach or view, kept out of the per-frame loop until the
    // cameras have travelled (or turned, for those outside a view) far enough to bring them in. What moved
    // wakes at once.
    void Sleep(Renderer* renderer, double travel, double turn);
    void Wake(Renderer* renderer);
    void WakeMoved();
    void WakeReached();

    // A min-heap of sleepers on one of their wake points.
    struct SleepHeap {
        bool byTurn = false; // keyed on m_turnUntil (slot m_turnSlot), else on m_sleepUntil (m_sleepSlot)
        std::vector<Renderer*> items;
        double Key(const Renderer* renderer) const;
        int& Slot(Renderer* renderer) const;
        void Push(Renderer* renderer);
        void Remove(Renderer* renderer);
        void SiftUp(std::size_t at);
        void SiftDown(std::size_t at);
        void Place(std::size_t at, Renderer* renderer);
    };

    std::vector<Renderer*> m_renderers;       // awake, in registration order
    SleepHeap m_sleepers{false, {}};          // every sleeper, by travel
    SleepHeap m_turnSleepers{true, {}};       // those outside a view, by turn too
    std::vector<Renderer*> m_woken;           // woken or switched on, merged into m_renderers before culling
    std::vector<Ref<Renderer>> m_switchedOff; // switched off while seen: unseen at the next render
    std::uint64_t m_registered = 0;
    std::vector<Camera*> m_cameras;
    std::vector<Light*> m_lights;
    std::shared_ptr<RenderBackend> m_backend;
    SpriteBatch m_overlay;
    RenderSettings::Values m_settings;
    RenderQuality m_quality;
    RenderFrame m_frame; // kept between frames so its lists keep their memory
    int m_visibleCount = 0;
    // How far, at most, cameras and moving things may have come closer to anything since the start: sleeping
    // renderers wake once it passes the gap they had. Camera changes that widen the view jump it.
    double m_travel = 0.0;
    // How far, at most, the cameras' views have turned since the start (radians, every camera's added up).
    double m_turn = 0.0;
    struct CameraState {
        Vector3 position;
        Quaternion rotation;
        float reach = 0.0f;
        float halfVertical = 0.0f, halfHorizontal = 0.0f; // half the field of view each way, radians
        float nearClip = 0.0f;
        std::array<float, 32> far{};
        std::int32_t mask = 0;
    };
    std::vector<CameraState> m_lastCameras; // each enabled camera as it was last frame
};

} // namespace zorbel
