/*
 * Bakes the meshes under a root into combined meshes held in the root's local space. Combine first
 * sorts the usable renderers into groups by material, layer and optional grid cell, then builds
 * one mesh and one child object per group through Append, and finally flags the source renderers
 * as batched. The renderers are gathered before new objects are made, so a call does not pick up
 * its own results.
 */
#include "engine/render/StaticBatcher.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel {

namespace {

// The normal's transform: the inverse transpose of the placement's rotation-and-scale part.
Matrix4x4 NormalMatrix(const Matrix4x4& m) {
    // Under a non-uniform scale the plain matrix would tilt normals off their surface. Translation
    // is cleared first because it must not affect a direction.
    Matrix4x4 linear = m;
    linear(0, 3) = linear(1, 3) = linear(2, 3) = 0.0f;
    return linear.inverse().transpose();
}

void Append(Mesh& into, const Mesh& from, const Matrix4x4& toRoot) {
    // Indices are shifted by the vertices already present: with 24 there, the source's index 3
    // becomes 27.
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    const Matrix4x4 normalMatrix = NormalMatrix(toRoot);
    // An attribute list of the wrong length is replaced by defaults, so the merged lists stay as
    // long as the vertex list.
    const bool hasNormals = from.normals.size() == from.vertices.size();
    const bool hasUv = from.uv.size() == from.vertices.size();
    const bool hasColors = from.colors.size() == from.vertices.size();
    for (std::size_t i = 0; i < from.vertices.size(); ++i) {
        into.vertices.push_back(toRoot.MultiplyPoint3x4(from.vertices[i]));
        into.normals.push_back(hasNormals ? normalMatrix.MultiplyVector(from.normals[i]).normalized()
                                          : Vector3::up);
        into.uv.push_back(hasUv ? from.uv[i] : Vector2::zero);
        into.colors.push_back(hasColors ? from.colors[i] : Color::white);
    }
    // A mirrored placement turns the triangles inside out; swap two corners to keep the front facing out.
    const bool mirrored = toRoot.determinant() < 0.0f;
    // Stops before an incomplete last triangle.
    for (std::size_t i = 0; i + 2 < from.triangles.size(); i += 3) {
        std::uint32_t a = from.triangles[i], b = from.triangles[i + 1], c = from.triangles[i + 2];
        if (mirrored) std::swap(b, c);
        into.triangles.insert(into.triangles.end(), {base + a, base + b, base + c});
    }
}

} // namespace

int StaticBatcher::Combine(GameObject* root, float cellSize) {
    if (!root) {
        Log::Error("StaticBatcher: no root to combine");
        return 0;
    }
    using Key = std::tuple<Material*, int, long long, long long>; // material, layer, cell
    struct Group {
        // Shares ownership of the material, as the key holds just a raw pointer.
        std::shared_ptr<Material> material;
        std::vector<MeshRenderer*> renderers;
    };
    std::map<Key, Group> groups;
    std::vector<Key> order; // first-seen order, so the result does not depend on pointer values
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
        const std::shared_ptr<Mesh>& mesh = r->drawnMesh();
        if (!r->enabled() || r->isStaticBatched() || !mesh || mesh->vertices.empty()) continue;
        std::string reason;
        // Append adds indices unchecked, so a mesh with bad data has to be dropped here.
        if (!mesh->Validate(&reason)) {
            Log::Warning(Log::Cat("StaticBatcher: mesh \"", mesh->name(), "\" left out: ", reason));
            continue;
        }
        long long cx = 0, cz = 0;
        if (cellSize > 0.0f) {
            const Vector3 c = r->bounds().center();
            // Rounds down rather than towards zero: with a cell size of 50, x = -10 falls in cell
            // -1 and x = 10 in cell 0. Without a cell size both cell numbers stay 0.
            cx = static_cast<long long>(std::floor(c.x / cellSize));
            cz = static_cast<long long>(std::floor(c.z / cellSize));
        }
        Key key{r->sharedMaterial().get(), r->gameObject()->layer(), cx, cz};
        auto [it, added] = groups.try_emplace(key);
        if (added) {
            it->second.material = r->sharedMaterial();
            order.push_back(key);
        }
        it->second.renderers.push_back(r);
    }

    const Matrix4x4 worldToRoot = root->transform()->worldToLocalMatrix();
    int made = 0;
    for (const Key& key : order) {
        Group& group = groups[key];
        const std::string materialName = group.material ? group.material->name() : "Default";
        auto combined = std::make_shared<Mesh>("Combined Mesh (" + materialName + ")");
        // Goes from the renderer's space to world and then into the root's space.
        for (MeshRenderer* r : group.renderers)
            Append(*combined, *r->drawnMesh(), worldToRoot * r->transform()->localToWorldMatrix());
        ++combined->version;
        GameObject* go = GameObject::Create(combined->name(), root->transform());
        go->SetLayer(std::get<1>(key));
        // The vertices are already in root space, so the new child needs an identity placement to
        // put them where the sources were.
        go->transform()->SetLocalPosition(Vector3::zero);
        go->transform()->SetLocalRotation(Quaternion::identity);
        go->transform()->SetLocalScale(Vector3::one);
        go->AddComponent<MeshFilter>()->mesh = std::move(combined);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(group.material);
        for (MeshRenderer* r : group.renderers)
            r->m_staticBatched = true;
        ++made;
    }
    return made;
}

} // namespace zorbel
