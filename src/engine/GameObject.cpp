/*
 * Makes game objects, switches them on and off, copies whole trees of them and searches them.
 * Create and CreateTemplate hand each new object to the engine with its scene and parent;
 * AddComponentInternal then wakes added components, queues the wake, or leaves them asleep in a
 * template. For a copy, InstantiateInternal has CloneTree recurse over the source, recording old
 * and new pairs in a CloneContext, and remaps refs once the tree is complete.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace zorbel {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    m_transform = transform.get();
    m_transform->m_gameObject = this;
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    Scene* scene = parent ? parent->gameObject()->scene() : engine.ActiveScene();
    return engine.Register(std::unique_ptr<GameObject>(new GameObject(std::move(name))), scene, parent);
}

GameObject* GameObject::CreateTemplate(std::string name) {
    Engine& engine = Engine::Current();
    return engine.Register(std::unique_ptr<GameObject>(new GameObject(std::move(name))), engine.TemplateScene(),
                           nullptr);
}

bool GameObject::isTemplate() const { return m_scene && m_scene->m_kind == Scene::Kind::Templates; }

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // A template only keeps the flag, with no refresh through the hierarchy; CloneTree hands it on
    // to the copies.
    if (isTemplate()) return;
    Transform* parent = m_transform->parent();
    Engine::Current().RefreshActive(this, parent ? parent->gameObject()->activeInHierarchy() : true);
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> component, Component::Cloner cloner,
                                            std::uint8_t hooks) {
    Component* raw = component.get();
    raw->m_gameObject = this;
    raw->m_cloner = cloner;
    raw->m_hooks = hooks;
    m_components.push_back(std::move(component));
    Engine& engine = Engine::Current();
    if (hooks & Component::HOOK_FRAME) engine.MarkHierarchyDirty();
    // Bits only add up: a component with Update (1) and one with LateUpdate (2) leave 3.
    m_hooks |= hooks;
    if (isTemplate() || IsDestroying()) return raw;
    // During a build the wake waits in a queue; otherwise Awake may run before this call returns,
    // which is why the owner and hooks are set above.
    if (engine.m_buildDepth > 0)
        engine.QueueWake(raw);
    else
        engine.Wake(raw);
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateInternal(original, parent, nullptr, nullptr, nullptr, nullptr);
}

GameObject* GameObject::Instantiate(const GameObject& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
    return InstantiateInternal(original, parent, &position, &rotation, nullptr, nullptr);
}

GameObject* GameObject::CloneTree(const GameObject& source, Transform* parent, CloneContext& context,
                                  const Component* find, Component** found, bool isRoot) {
    GameObject* copy = GameObject::Create(isRoot ? source.name() + "(Clone)" : source.name(), parent);
    // Not a layer change: the copy's colliders join the ray trees only when they wake, already on this
    // layer. Counting it as one made the next ray re-sort every collider in the world, once per copy.
    copy->m_layer = source.layer();
    copy->SetTag(source.tag());
    // Set before the components are added, so those of an inactive object never join an active
    // one.
    copy->SetActive(source.activeSelf());
    const Transform& from = *source.transform();
    Transform& to = *copy->transform();
    // Local values keep the offset: a root at local x 1, copied under an unrotated, unscaled
    // parent at x 5, lands at x 6.
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    context.Map(&source, copy);
    context.Map(&from, &to);
    // The loop below skips the transform, so a search for it has to be answered here.
    if (find == &from && found) *found = &to;
    for (const auto& component : source.components()) {
        if (component.get() == &from || component->IsDestroying()) continue;
        Component* made = CloneComponentInto(*component, *copy);
        if (!made) continue;
        context.Map(component.get(), made);
        if (component.get() == find && found) *found = made;
    }
    for (Transform* child : from.children())
        if (!child->gameObject()->IsDestroying())
            CloneTree(*child->gameObject(), &to, context, find, found, false);
    return copy;
}

Component* GameObject::CloneComponentInto(const Component& component, GameObject& target) {
    std::unique_ptr<Component> copy = component.m_cloner ? component.m_cloner(component) : nullptr;
    if (!copy) {
        Log::Warning(Log::Cat("A component of ", component.name(), " can't be copied; the copy goes without it"));
        return nullptr;
    }
    // The source's cloner and hook bits go along because the concrete type isn't known here; with
    // them the copy can be copied in turn.
    return target.AddComponentInternal(std::move(copy), component.m_cloner, component.m_hooks);
}

GameObject* GameObject::InstantiateInternal(const GameObject& original, Transform* parent, const Vector3* position,
                                            const Quaternion* rotation, const Component* find, Component** found) {
    // Covers the whole function, so AddComponentInternal queues the wakes and no Awake runs before
    // the refs are remapped and the position set.
    Engine::BuildScope build;
    GameObject* copy;
    {
        CloneContext context;
        copy = CloneTree(original, parent, context, find, found, true);
        // Waits for the whole tree, since a ref may point to a sibling copied later than its
        // holder.
        context.Remap();
    }
    if (position) copy->transform()->SetPosition(*position);
    if (rotation) copy->transform()->SetRotation(*rotation);
    return copy;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Current().VisitObjects(false, [&](GameObject* go) {
        if (found || !go->activeInHierarchy() || go->IsDestroying() || go->name() != name) return;
        found = go;
    });
    return found;
}

std::vector<const GameObject*> GameObject::Subtree(bool includeInactive) const {
    std::vector<const GameObject*> result;
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        // Skipping an object here drops its whole branch, as its children are never pushed.
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        result.push_back(go);
        const auto& children = go->m_transform->children();
        // Pushed in reverse so the first child is popped first: with children A and B, A's whole
        // branch comes before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return result;
}

std::vector<GameObject*> GameObject::AllLoadedObjects() {
    std::vector<GameObject*> all;
    Engine::Current().VisitObjects(false, [&](GameObject* go) {
        if (!go->IsDestroying()) all.push_back(go);
    });
    return all;
}

} // namespace zorbel
