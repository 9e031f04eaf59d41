#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace zorbel {

class GameObject;

/// How a part is drawn: solid, or see-through over what is behind it.
enum class PartBlend {
    Opaque,
    /// Darkens what is under it by its vertices' alpha: contact shadows.
    Shadow,
    /// Adds its light (colour times alpha): glows and pools of light.
    Additive,
};

/// One named piece of a generated model: its mesh (none for a pure attachment point), where it sits under its
/// parent, whether it glows (night lights, lit windows) and how it blends.
struct ModelPart {
    std::string name;
    std::shared_ptr<Mesh> mesh;
    Vector3 position;
    Quaternion rotation;
    int parent = -1; // index of the parent part, -1 for the model's root
    bool emissive = false;
    PartBlend blend = PartBlend::Opaque;
};

/// A generated model as a tree of named parts, so the game can spin wheels, light lamps and lean the rider
/// separately. Parents always come before their children.
class Model {
public:
    Model() = default;
    explicit Model(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    const std::vector<ModelPart>& parts() const { return m_parts; }

    /// Adds a part and returns its index; a bad parent index is logged and the part goes under the root.
    int AddPart(std::string name, std::shared_ptr<Mesh> mesh, const Vector3& position, int parent = -1,
                bool emissive = false, const Quaternion& rotation = Quaternion::identity);
    /// Adds a see-through part (a shadow, a glow) and returns its index.
    int AddSeeThroughPart(std::string name, std::shared_ptr<Mesh> mesh, const Vector3& position,
                          PartBlend blend, int parent = -1,
                          const Quaternion& rotation = Quaternion::identity);
    /// Copies every part of another model under `parent` (its root parts become children of that part).
    void Append(const Model& other, int parent = -1);

    /// Index of the first part with this name, -1 when there is none.
    int Find(std::string_view name) const;
    const ModelPart* Part(std::string_view name) const;
    /// Where a part's origin sits relative to the model's root.
    Vector3 PartPosition(int index) const;
    Quaternion PartRotation(int index) const;

    /// Bounds of every solid part's mesh, placed, in the root's frame (shadows and glows reach beyond what
    /// the model is).
    Bounds bounds() const;
    int triangleCount() const;

    /// A template object tree (root named after the model, one child per part with a MeshFilter and a
    /// MeshRenderer) for the game to instantiate. Needs a running engine.
    GameObject* CreateTemplate() const;

private:
    std::string m_name;
    std::vector<ModelPart> m_parts;
};

} // namespace zorbel
