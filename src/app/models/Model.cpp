/*
 * Keeps a model as a flat list of parts that refer to their parents by index, and turns that list
 * into a tree of game objects. Parts go in parent first, and every later step leans on that order:
 * placement walks from a part up to the root, and the template is built in a single forward pass.
 * Meshes are held by shared pointer, so joining models or making a template reuses the same
 * geometry.
 */
#include "app/models/Model.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel {

int Model::AddPart(std::string name, std::shared_ptr<Mesh> mesh, const Vector3& position, int parent,
                   bool emissive, const Quaternion& rotation) {
    // A parent must already be in the list, so a part can't name itself or a later one. This keeps
    // the upward walks in PartPosition and PartRotation finite.
    if (parent < -1 || parent >= static_cast<int>(m_parts.size())) {
        Log::Error(Log::Cat("Model ", m_name, ": part ", name, " has no parent ", parent));
        parent = -1;
    }
    // Blend is left out of the initialiser and so starts as Opaque; AddSeeThroughPart and Append
    // set it afterwards through the returned index.
    m_parts.push_back({std::move(name), std::move(mesh), position, rotation, parent, emissive});
    return static_cast<int>(m_parts.size()) - 1;
}

int Model::AddSeeThroughPart(std::string name, std::shared_ptr<Mesh> mesh, const Vector3& position,
                             PartBlend blend, int parent, const Quaternion& rotation) {
    const int index = AddPart(std::move(name), std::move(mesh), position, parent, false, rotation);
    m_parts[static_cast<std::size_t>(index)].blend = blend;
    return index;
}

void Model::Append(const Model& other, int parent) {
    const int offset = static_cast<int>(m_parts.size());
    for (const ModelPart& part : other.m_parts) {
        // Indices from the other model shift by the number of parts already here: with 3 parts
        // present, its parent 1 becomes 4. Its root parts take the given parent unshifted.
        int newParent = part.parent < 0 ? parent : part.parent + offset;
        const int index =
            AddPart(part.name, part.mesh, part.position, newParent, part.emissive, part.rotation);
        m_parts[static_cast<std::size_t>(index)].blend = part.blend;
    }
}

int Model::Find(std::string_view name) const {
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].name == name) return static_cast<int>(i);
    return -1;
}

const ModelPart* Model::Part(std::string_view name) const {
    int index = Find(name);
    // The pointer leads into the part list, so adding another part can invalidate it.
    return index < 0 ? nullptr : &m_parts[index];
}

Vector3 Model::PartPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(m_parts.size())) return Vector3::zero;
    const ModelPart& part = m_parts[index];
    // The offset is turned by the parent's rotation, not the part's own. A parent at (0, 0, 2)
    // turned half round y puts a child offset of (0, 0, 1) at (0, 0, 1). Index -1 ends the
    // recursion at the root.
    return PartPosition(part.parent) + PartRotation(part.parent) * part.position;
}

Quaternion Model::PartRotation(int index) const {
    if (index < 0 || index >= static_cast<int>(m_parts.size())) return Quaternion::identity;
    const ModelPart& part = m_parts[index];
    return PartRotation(part.parent) * part.rotation;
}

Bounds Model::bounds() const {
    bool any = false;
    Bounds box;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const ModelPart& part = m_parts[i];
        if (!part.mesh || part.blend != PartBlend::Opaque) continue;
        Vector3 origin = PartPosition(static_cast<int>(i));
        Quaternion turn = PartRotation(static_cast<int>(i));
        for (const Vector3& v : part.mesh->vertices) {
            Vector3 p = origin + turn * v;
            // The first vertex seeds the box, so the default box never stretches the result; with
            // no solid vertices the default is returned.
            if (!any) box = Bounds(p, Vector3::zero);
            box.Encapsulate(p);
            any = true;
        }
    }
    return box;
}

int Model::triangleCount() const {
    std::size_t count = 0;
    for (const ModelPart& part : m_parts)
        if (part.mesh) count += part.mesh->triangles.size() / 3;
    return static_cast<int>(count);
}

GameObject* Model::CreateTemplate() const {
    GameObject* root = GameObject::CreateTemplate(m_name);
    // Colour lives in the vertices, so two plain materials serve every part; lights draw unlit.
    auto lit = std::make_shared<Material>(m_name + " Lit", "Lit");
    lit->SetMainColor(Color::white);
    auto glow = std::make_shared<Material>(m_name + " Glow", "Unlit");
    glow->SetMainColor(Color::white);
    std::shared_ptr<Material> shadow, additive;
    const auto seeThrough = [&](PartBlend blend) {
        // Any blend but Shadow gets the additive material, so opaque parts must be sorted out
        // before the call. Each material is made on first use and then shared by the whole
        // template.
        std::shared_ptr<Material>& m = blend == PartBlend::Shadow ? shadow : additive;
        if (!m) {
            m = std::make_shared<Material>(m_name + (blend == PartBlend::Shadow ? " Shadow" : " Light"),
                                           blend == PartBlend::Shadow ? "Transparent" : "Additive");
            // A shadow darkens by its vertices' alpha; a light adds its vertices' colour.
            m->SetMainColor(blend == PartBlend::Shadow ? Color(0.05f, 0.05f, 0.08f, 1.0f) : Color::white);
        }
        return m;
    };
    std::vector<GameObject*> made;
    made.reserve(m_parts.size());
    for (const ModelPart& part : m_parts) {
        // The parent's object already exists here because parents come first in the list.
        Transform* parent = part.parent < 0 ? root->transform() : made[part.parent]->transform();
        GameObject* go = GameObject::Create(part.name, parent);
        go->transform()->SetLocalPosition(part.position);
        go->transform()->SetLocalRotation(part.rotation);
        if (part.mesh) {
            go->AddComponent<MeshFilter>()->mesh = part.mesh;
            // Blend is tested before the glow flag, so a see-through part ignores emissive.
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(part.blend != PartBlend::Opaque
                                                                    ? seeThrough(part.blend)
                                                                : part.emissive ? glow
                                                                                : lit);
        }
        // Parts without a mesh are stored too, which keeps positions here equal to part indices.
        made.push_back(go);
    }
    return root;
}

} // namespace zorbel
