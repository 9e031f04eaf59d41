#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteBatch.h"

namespace zorbel {

/// Everything a drawing backend needs for one frame, gathered on the CPU by the RenderSystem: the cameras
/// in drawing order with what each of them sees, the light, the settings and the overlay.
struct RenderFrame {
    /// One mesh to draw with one material and placement.
    struct Item {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        Matrix4x4 localToWorld;
        /// Drawing order across materials: sorting layer, then order within it (Renderer::sortingKey).
        std::int64_t order = 0;
        /// From the view's camera to the nearest point of the renderer's box (0 inside it): the backend draws
        /// solid surfaces nearest first, so hidden pixels are rejected before they are shaded, and
        /// see-through ones farthest first.
        float distance = 0.0f;
    };
    /// One corner of a particle quad, already turned to face the view's camera.
    struct ParticleVertex {
        Vector3 position;
        Color color;
        Vector2 uv;
    };
    /// Every particle of one material that one camera sees: four corners a quad (0-1-2, 2-3-0), drawn in one
    /// call after the meshes.
    struct ParticleBatch {
        std::shared_ptr<Material> material;
        std::vector<ParticleVertex> vertices;
    };
    /// One camera's pass.
    struct View {
        Matrix4x4 view;
        Matrix4x4 projection;
        Vector3 position;
        Camera::ClearFlags clearFlags = Camera::ClearFlags::SolidColor;
        Color background;
        std::vector<Item> items; // sorted by material, then mesh (the backend orders them by distance)
        std::vector<ParticleBatch> particles; // one per material, after the meshes
    };

    std::vector<View> views;
    bool hasLight = false;
    Vector3 lightDirection = Vector3::forward; // the way the light travels
    Color lightColor = Color::black;           // colour times intensity
    RenderSettings::Values settings;
    RenderQuality quality;
    const SpriteBatch* overlay = nullptr;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace zorbel
