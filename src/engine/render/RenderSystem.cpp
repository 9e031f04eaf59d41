#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleBatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace zorbel {

struct RenderSystem::CameraCull {
    Camera* camera;
    Frustum frustum;
    std::array<float, Camera::LAYER_COUNT> farForLayer;
    Matrix4x4 view;
    Matrix4x4 projection;
};

RenderSystem::~RenderSystem() = default;

void RenderSystem::Register(Renderer* renderer) {
    if (renderer->m_cullOrder != 0) return;
    renderer->m_cullOrder = ++m_registered;
    // A renderer that wakes disabled (a copy of a switched-off template) is listed when it is enabled, not
    // before: switching it off again changes nothing, so nothing would take it off the list.
    if (!renderer->isActiveAndEnabled()) return;
    renderer->m_cullListed = true;
    m_renderers.push_back(renderer);
}

void RenderSystem::Activated(Renderer* renderer) {
    if (renderer->m_cullOrder == 0 || renderer->m_cullListed || renderer->m_idle) return;
    renderer->m_cullListed = true;
    m_woken.push_back(renderer);
}

void RenderSystem::Deactivated(Renderer* renderer) {
    if (!renderer->m_cullListed) return;
    renderer->m_cullListed = false;
    if (renderer->m_sleepSlot >= 0) Wake(renderer);
    std::erase(m_renderers, renderer);
    std::erase(m_woken, renderer);
    if (renderer->m_isVisible) m_switchedOff.emplace_back(renderer);
}

void RenderSystem::SetIdle(Renderer* renderer, bool idle) {
    if (renderer->m_idle == idle) return;
    if (idle) {
        Deactivated(renderer);
        renderer->m_idle = true;
    } else {
        renderer->m_idle = false;
        if (renderer->isActiveAndEnabled()) Activated(renderer);
    }
}

void RenderSystem::Register(Camera* camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void RenderSystem::Register(Light* light) {
    if (std::find(m_lights.begin(), m_lights.end(), light) == m_lights.end()) m_lights.push_back(light);
}

void RenderSystem::ComponentDestroyed(Component& component) {
    if (auto* filter = dynamic_cast<MeshFilter*>(&component)) {
        if (GameObject* go = filter->gameObject())
            for (const auto& c : go->components())
                if (auto* renderer = dynamic_cast<MeshRenderer*>(c.get());
                    renderer && renderer->m_filter == filter)
                    renderer->m_filter = nullptr;
    } else if (auto* r = dynamic_cast<Renderer*>(&component)) {
        if (r->m_sleepSlot >= 0) Wake(r);
        std::erase(m_renderers, r);
        std::erase(m_woken, r);
        r->m_cullListed = false;
    } else if (auto* c = dynamic_cast<Camera*>(&component))
        std::erase(m_cameras, c);
    else if (auto* l = dynamic_cast<Light*>(&component))
        std::erase(m_lights, l);
}

void RenderSystem::Render() {
    std::vector<CameraCull> culls;
    std::vector<Camera*> enabled;
    for (Camera* camera : m_cameras)
        if (camera->isActiveAndEnabled()) enabled.push_back(camera);
    std::stable_sort(enabled.begin(), enabled.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (Camera* camera : enabled) {
        const Transform* t = camera->transform();
        Matrix4x4 view = camera->worldToCameraMatrix();
        Matrix4x4 projection = camera->projectionMatrix();
        CameraCull cull{
            camera, Frustum(projection * view, t->position(), t->forward()), {}, view, projection};
        for (int layer = 0; layer < Camera::LAYER_COUNT; ++layer)
            cull.farForLayer[static_cast<std::size_t>(layer)] = camera->CullDistanceForLayer(layer);
        culls.push_back(std::move(cull));
    }

    // Reach: the farthest any camera can see anything (its largest cull distance over the cosine of the
    // frustum's widest angle). Whatever lies farther than that from every camera can't be seen, and can only
    // come into view after the cameras or it have moved the difference: MAX_SPEED bounds how fast things
    // close in without moving their transforms (what moves its transform wakes at once: this is for boxes
    // that grow, such as particles, the fastest of which fly at 25 m/s), and a camera that jumps (a teleport)
    // or sees farther than before moves `m_travel` on by as much. Whatever lies within reach but outside
    // every view sleeps too, by how far it lies outside: a view's planes move at a point by at most the
    // camera's move plus the point's distance times the angle they turn (the camera's turn and any widening
    // of the field of view), which `m_turn` adds up.
    constexpr float MAX_SPEED = 100.0f;
    std::vector<CameraState> cameras;
    for (const CameraCull& cull : culls) {
        CameraState state;
        float far = 0.0f;
        for (std::size_t layer = 0; layer < state.far.size(); ++layer) {
            state.far[layer] = cull.farForLayer[layer];
            far = std::max(far, state.far[layer]);
        }
        const float tanV = std::tan(cull.camera->verticalFieldOfView() * 0.5f * Mathf::Deg2Rad);
        const float tanH = tanV * cull.camera->aspect();
        state.position = cull.camera->transform()->position();
        state.rotation = cull.camera->transform()->rotation();
        state.reach = far * std::sqrt(1.0f + tanV * tanV + tanH * tanH);
        state.halfVertical = std::atan(tanV);
        state.halfHorizontal = std::atan(tanH);
        state.nearClip = cull.camera->nearClipPlane();
        state.mask = cull.camera->cullingMask();
        cameras.push_back(state);
    }
    double closing = MAX_SPEED * static_cast<double>(Time::deltaTime());
    double turning = 0.0;
    if (cameras.size() != m_lastCameras.size()) {
        closing = turning = 1e9; // a camera came or went: look at everything again (past any gap)
    } else {
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            const CameraState& now = cameras[i];
            const CameraState& was = m_lastCameras[i];
            if (now.mask != was.mask) {
                closing = turning = 1e9; // other layers drawn
                break;
            }
            const Quaternion& a = now.rotation;
            const Quaternion& b = was.rotation;
            const float dot = std::min(1.0f, std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w));
            turning += 2.0f * std::acos(dot) + std::abs(now.halfVertical - was.halfVertical) +
                       std::abs(now.halfHorizontal - was.halfHorizontal);
            float farther = std::abs(now.nearClip - was.nearClip);
            for (std::size_t layer = 0; layer < now.far.size(); ++layer)
                farther = std::max(farther, std::abs(now.far[layer] - was.far[layer]));
            closing += Vector3::Distance(now.position, was.position) + std::max(0.0f, now.reach - was.reach) +
                       farther;
        }
    }
    m_travel += closing;
    m_turn += turning;
    m_lastCameras = std::move(cameras);
    // A sleeper outside a view that would wake again within a couple of frames is not worth putting down.
    const double shortestTravel = 2.0 * std::min(closing, 1e6);
    const double shortestTurn = 2.0 * std::min(turning, 1e6);
    WakeMoved();
    WakeReached();
    if (!m_woken.empty()) {
        const auto byOrder = [](const Renderer* a, const Renderer* b) {
            return a->m_cullOrder < b->m_cullOrder;
        };
        std::sort(m_woken.begin(), m_woken.end(), byOrder);
        const auto middle = static_cast<std::ptrdiff_t>(m_renderers.size());
        m_renderers.insert(m_renderers.end(), m_woken.begin(), m_woken.end());
        std::inplace_merge(m_renderers.begin(), m_renderers.begin() + middle, m_renderers.end(), byOrder);
        m_woken.clear();
    }

    const bool drawing = m_backend != nullptr;
    if (drawing) {
        m_frame.views.resize(culls.size());
        for (std::size_t i = 0; i < culls.size(); ++i)
            m_frame.views[i].items.clear();
    }

    // Decide first, tell afterwards: the hooks may create, enable or destroy renderers.
    struct Change {
        Ref<Renderer> renderer;
        bool visible;
    };
    std::vector<Change> changes;
    for (const Ref<Renderer>& ref : m_switchedOff) {
        Renderer* r = ref.Get();
        if (!r || r->m_cullListed || !r->m_isVisible) continue;
        r->m_isVisible = false;
        changes.push_back({r, false});
    }
    m_switchedOff.clear();
    m_visibleCount = 0;
    bool slept = false;
    for (Renderer* r : m_renderers) {
        bool seen = false;
        const std::shared_ptr<Mesh>& mesh = r->drawnMesh();
        // Every listed renderer is on and on an active object (they leave the list when switched off).
        if (mesh) {
            const std::uint64_t placedAt = r->m_worldStamp;
            const Bounds& box = r->BoundsOf(mesh);
            const bool moved = r->m_worldStamp != placedAt;
            const int layer = r->gameObject()->layer();
            float outside = std::numeric_limits<float>::infinity();
            float across = 0.0f; // the farthest the box reaches from a camera that could draw it
            for (std::size_t i = 0; i < culls.size(); ++i) {
                const CameraCull& cull = culls[i];
                if (layer < 0 || layer >= Camera::LAYER_COUNT ||
                    !(cull.camera->cullingMask() & (1u << layer)))
                    continue;
                const float far = cull.farForLayer[static_cast<std::size_t>(layer)];
                if (!cull.frustum.Intersects(box, far)) {
                    // Something that moves wakes each frame anyway: sleeping it would only cost.
                    if (!moved && outside > 0.0f) {
                        outside = std::min(outside, cull.frustum.OutsideBy(box, far));
                        across = std::max(across, Vector3::Distance(box.center(), m_lastCameras[i].position) +
                                                      box.extents().magnitude());
                    }
                    continue;
                }
                seen = true;
                ++m_visibleCount;
                if (drawing && !r->isStaticBatched())
                    m_frame.views[i].items.push_back({mesh, r->sharedMaterial(),
                                                      r->transform()->localToWorldMatrix(), r->sortingKey(),
                                                      std::sqrt(box.SqrDistance(m_lastCameras[i].position))});
            }
            if (!seen) {
                // Beyond every camera's reach it sleeps by the gap, moving or not. Within it, outside every
                // view by `outside`, it sleeps while the cameras travel less than half that and turn less
                // than the angle that would sweep the rest across its farthest point (which the travel may
                // have taken half that farther off). With no camera, or none drawing its layer, it sleeps
                // till the cameras change (which moves both on by far more than these caps).
                float gap = std::numeric_limits<float>::infinity();
                for (const CameraState& camera : m_lastCameras)
                    gap = std::min(gap, std::sqrt(box.SqrDistance(camera.position)) - camera.reach);
                double travel = 0.0, turn = std::numeric_limits<double>::infinity();
                if (gap > 0.0f) {
                    travel = std::min(gap, 1e6f);
                } else if (!moved && outside > 0.0f) {
                    const double half = std::min(outside, 1e6f) * 0.5;
                    const double angle = half / (static_cast<double>(across) + half);
                    if (half >= shortestTravel && angle >= shortestTurn) {
                        travel = half;
                        turn = m_turn + angle;
                    }
                }
                if (travel > 0.0) {
                    Sleep(r, m_travel + travel, turn);
                    slept = true;
                    if (r->m_isVisible) {
                        r->m_isVisible = false;
                        changes.push_back({r, false});
                    }
                    continue;
                }
            }
        }
        if (seen != r->m_isVisible) {
            r->m_isVisible = seen;
            changes.push_back({r, seen});
        }
    }

    if (slept) std::erase_if(m_renderers, [](const Renderer* r) { return r->m_sleepSlot >= 0; });

    if (drawing) {
        BuildFrame(culls);
        ParticleBatcher::Gather(m_frame);
        m_backend->Draw(m_frame);
        m_frame.overlay = nullptr;
    }
    m_overlay.Clear();

    for (const Change& change : changes) {
        Renderer* r = change.renderer.Get();
        if (!r) continue;
        std::vector<Ref<Component>> targets;
        for (const auto& c : r->gameObject()->components())
            targets.emplace_back(c.get());
        for (const Ref<Component>& ref : targets) {
            Component* c = ref.Get();
            if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
            if (change.visible)
                Guarded(c, "OnBecameVisible", [c] { c->OnBecameVisible(); });
            else
                Guarded(c, "OnBecameInvisible", [c] { c->OnBecameInvisible(); });
        }
    }
}

void RenderSystem::Sleep(Renderer* renderer, double travel, double turn) {
    renderer->m_sleepUntil = travel;
    m_sleepers.Push(renderer);
    if (turn < std::numeric_limits<double>::infinity()) {
        renderer->m_turnUntil = turn;
        m_turnSleepers.Push(renderer);
    }
    ++renderer->transform()->m_cullSleepers;
}

void RenderSystem::Wake(Renderer* renderer) {
    m_sleepers.Remove(renderer);
    if (renderer->m_turnSlot >= 0) m_turnSleepers.Remove(renderer);
    renderer->m_sleepUntil = renderer->m_turnUntil = 0.0;
    --renderer->transform()->m_cullSleepers;
    m_woken.push_back(renderer);
}

void RenderSystem::WakeMoved() {
    // Everything changed since the last look: a sleeper on or below it may have come into reach.
    EngineBook& book = EngineContext::Current().book;
    std::vector<Transform*>& touched = book.touched;
    if (!m_sleepers.items.empty()) {
        std::vector<Transform*> stack;
        for (Transform* t : touched) {
            if (!t) continue; // destroyed since it moved
            stack.push_back(t);
            while (!stack.empty()) {
                Transform* x = stack.back();
                stack.pop_back();
                if (x->m_cullSleepers > 0) {
                    for (const auto& c : x->gameObject()->components())
                        if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->m_sleepSlot >= 0) Wake(r);
                }
                stack.insert(stack.end(), x->m_children.begin(), x->m_children.end());
            }
        }
    }
    touched.clear();
    book.touchMark = book.transformStamp;
}

void RenderSystem::WakeReached() {
    while (!m_sleepers.items.empty() && m_sleepers.items.front()->m_sleepUntil <= m_travel)
        Wake(m_sleepers.items.front());
    while (!m_turnSleepers.items.empty() && m_turnSleepers.items.front()->m_turnUntil <= m_turn)
        Wake(m_turnSleepers.items.front());
}

double RenderSystem::SleepHeap::Key(const Renderer* renderer) const {
    return byTurn ? renderer->m_turnUntil : renderer->m_sleepUntil;
}

int& RenderSystem::SleepHeap::Slot(Renderer* renderer) const {
    return byTurn ? renderer->m_turnSlot : renderer->m_sleepSlot;
}

void RenderSystem::SleepHeap::Push(Renderer* renderer) {
    items.push_back(renderer);
    SiftUp(items.size() - 1);
}

void RenderSystem::SleepHeap::Remove(Renderer* renderer) {
    const auto at = static_cast<std::size_t>(Slot(renderer));
    Slot(renderer) = -1;
    Renderer* last = items.back();
    items.pop_back();
    if (last != renderer) {
        Place(at, last);
        SiftUp(at);
        SiftDown(static_cast<std::size_t>(Slot(last)));
    }
}

void RenderSystem::SleepHeap::Place(std::size_t at, Renderer* renderer) {
    items[at] = renderer;
    Slot(renderer) = static_cast<int>(at);
}

void RenderSystem::SleepHeap::SiftUp(std::size_t at) {
    Renderer* r = items[at];
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (Key(items[parent]) <= Key(r)) break;
        Place(at, items[parent]);
        at = parent;
    }
    Place(at, r);
}

void RenderSystem::SleepHeap::SiftDown(std::size_t at) {
    Renderer* r = items[at];
    const std::size_t count = items.size();
    for (;;) {
        std::size_t child = at * 2 + 1;
        if (child >= count) break;
        if (child + 1 < count && Key(items[child + 1]) < Key(items[child])) ++child;
        if (Key(r) <= Key(items[child])) break;
        Place(at, items[child]);
        at = child;
    }
    Place(at, r);
}

void RenderSystem::BuildFrame(const std::vector<CameraCull>& culls) {
    for (std::size_t i = 0; i < culls.size(); ++i) {
        const Camera* camera = culls[i].camera;
        RenderFrame::View& view = m_frame.views[i];
        view.view = culls[i].view;
        view.projection = culls[i].projection;
        view.position = camera->transform()->position();
        view.clearFlags = camera->clearFlags();
        view.background = camera->backgroundColor();
        // Fewest state changes: group by material, then by mesh.
        std::sort(view.items.begin(), view.items.end(),
                  [](const RenderFrame::Item& a, const RenderFrame::Item& b) {
                      if (a.order != b.order) return a.order < b.order;
                      if (a.material != b.material) return a.material.get() < b.material.get();
                      return a.mesh.get() < b.mesh.get();
                  });
    }
    m_frame.hasLight = false;
    for (const Light* light : m_lights) {
        if (!light->isActiveAndEnabled()) continue;
        m_frame.hasLight = true;
        m_frame.lightDirection = light->transform()->forward();
        m_frame.lightColor = light->color() * light->intensity();
        break;
    }
    m_frame.settings = m_settings;
    m_frame.quality = m_quality;
    m_frame.overlay = &m_overlay;
    m_frame.screenWidth = Screen::width();
    m_frame.screenHeight = Screen::height();
}

} // namespace zorbel
