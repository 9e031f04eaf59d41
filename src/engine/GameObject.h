#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace zorbel {

class Scene;

/// A thing in a scene: a name, a layer, an active flag, a transform, and the components that make it behave.
/// Made with Create (in the active scene), by a scene builder, or by instantiating a template.
class GameObject final : public Object {
public:
    /// Makes an empty object in the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Makes an object in the template store: never updated, never found, only copied by Instantiate.
    static GameObject* CreateTemplate(std::string name);

    /// A deep copy of the object tree with its components' fields, in the active scene or under `parent`.
    /// Refs inside the copied tree are pointed at the copies.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    /// Instantiates the component's object and returns the copy's matching component.
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Component, T>>>
    static T* Instantiate(const T& original, Transform* parent = nullptr);

    /// The first active object with this name, in any loaded scene; null when none.
    static GameObject* Find(std::string_view name);
    /// The first active-and-enabled component of this type in the loaded scenes.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int layer() const { return m_layer; }
    void SetLayer(int layer) {
        if (layer == m_layer) return;
        m_layer = layer;
        ++EngineContext::Current().book.layerChanges;
    }
    /// How many times any object's layer has changed: whoever sorts objects by layer checks it.
    static std::uint64_t layerChanges() {
        const EngineContext* context = EngineContext::TryCurrent();
        return context ? context->book.layerChanges : 0;
    }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    bool activeSelf() const { return m_activeSelf; }
    /// Own flag and every parent's.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Some component on it reacts to its renderer becoming visible or invisible.
    bool watchesVisibility() const { return (m_hooks & Component::HOOK_VISIBILITY) != 0; }
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    Scene* scene() const { return m_scene; }
    bool isTemplate() const;

    /// Adds a component; on an active object outside a scene build it wakes at once (Awake, OnEnable).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// Self first, then the children depth-first, in order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Object;

    explicit GameObject(std::string name);
    Component* AddComponentInternal(std::unique_ptr<Component> component, Component::Cloner cloner,
                                    std::uint8_t hooks);
    static GameObject* CloneTree(const GameObject& source, Transform* parent, CloneContext& context,
                                 const Component* find, Component** found, bool isRoot);
    static Component* CloneComponentInto(const Component& component, GameObject& target);
    static GameObject* InstantiateInternal(const GameObject& original, Transform* parent,
                                           const Vector3* position, const Quaternion* rotation,
                                           const Component* find, Component** found);
    /// This object and its descendants, depth-first in order; inactive ones left out unless asked for.
    std::vector<const GameObject*> Subtree(bool includeInactive) const;
    static std::vector<GameObject*> AllLoadedObjects();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr; // also m_components[0]
    std::vector<std::unique_ptr<Component>> m_components;
    std::size_t m_slot = 0;   // index in the engine's object table
    std::uint8_t m_hooks = 0; // every hook its components override (Component::Hook bits)
};

// ---- templates ----

namespace detail {
template <typename T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>) hooks |= 1;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>) hooks |= 2;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>) hooks |= 4;
    if constexpr (!std::is_same_v<decltype(&T::OnBecameVisible), decltype(&Component::OnBecameVisible)> ||
                  !std::is_same_v<decltype(&T::OnBecameInvisible), decltype(&Component::OnBecameInvisible)>)
        hooks |= 8;
    return hooks;
}

template <typename T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        return nullptr;
    }
}
} // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponentInternal(std::move(component), &detail::CloneComponent<T>, detail::HooksOf<T>());
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) result.push_back(t);
    return result;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    for (const GameObject* go : Subtree(includeInactive))
        if (T* found = go->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    for (const GameObject* go : Subtree(includeInactive))
        for (const auto& c : go->m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) result.push_back(t);
    return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = m_transform; t; t = t->parent())
        if (T* found = t->gameObject()->template GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : AllLoadedObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& c : go->m_components) {
            auto* t = dynamic_cast<T*>(c.get());
            if (!t || c->IsDestroying()) continue;
            if (includeInactive || c->enabled()) return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> result;
    for (GameObject* go : AllLoadedObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& c : go->m_components) {
            auto* t = dynamic_cast<T*>(c.get());
            if (t && !c->IsDestroying() && (includeInactive || c->enabled())) result.push_back(t);
        }
    }
    return result;
}

template <typename T, typename>
T* GameObject::Instantiate(const T& original, Transform* parent) {
    Component* found = nullptr;
    InstantiateInternal(*original.gameObject(), parent, nullptr, nullptr, &original, &found);
    return static_cast<T*>(found);
}

// Component's lookups forward to its object.
template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}

} // namespace zorbel
