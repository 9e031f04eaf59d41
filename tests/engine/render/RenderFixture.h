#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace zorbel::enginetest {

/// A 2x2 square in the local xy plane facing -z (towards a camera that looks along +z), coloured `color`.
inline std::shared_ptr<Mesh> SquareMesh(const Color& color = Color::white) {
    auto mesh = std::make_shared<Mesh>("Square");
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->colors.assign(4, color);
    mesh->triangles = {3, 2, 1, 3, 1, 0}; // clockwise seen from the front
    mesh->RecalculateNormals();
    return mesh;
}

/// Keeps a copy of the last frame it was given, and counts draw calls as the headless backend does.
class FrameCapture : public NullRenderBackend {
public:
    void Draw(const RenderFrame& frame) override {
        NullRenderBackend::Draw(frame);
        views = frame.views;
    }
    std::vector<RenderFrame::View> views;
};

/// Writes "<object>.OnBecameVisible" / "<object>.OnBecameInvisible" into a shared list.
class SeenRecorder : public Component {
public:
    explicit SeenRecorder(Events* events) : m_events(events) {}
    void OnBecameVisible() override { m_events->push_back(name() + ".OnBecameVisible"); }
    void OnBecameInvisible() override { m_events->push_back(name() + ".OnBecameInvisible"); }

private:
    Events* m_events;
};

/// An engine per test with helpers for cameras and drawn objects; the screen is put back afterwards.
class RenderTest : public EngineTest {
protected:
    ~RenderTest() override { Screen::Reset(); }

    RenderSystem& render() { return engine().GetSystem<RenderSystem>(); }

    /// A camera at `position` looking along +z (or turned by `rotation`).
    Camera* MakeCamera(const std::string& name = "Camera", const Vector3& position = Vector3::zero,
                       const Quaternion& rotation = Quaternion::identity) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPositionAndRotation(position, rotation);
        return go->AddComponent<Camera>();
    }

    /// An object with a square mesh at `position`, a SeenRecorder and the given material.
    MeshRenderer* MakeSquare(const std::string& name, const Vector3& position,
                             std::shared_ptr<Material> material = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<SeenRecorder>(&m_events);
        go->transform()->SetPosition(position);
        go->AddComponent<MeshFilter>()->mesh = SquareMesh();
        auto* renderer = go->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material ? std::move(material) : std::make_shared<Material>("White"));
        return renderer;
    }
};

} // namespace zorbel::enginetest
