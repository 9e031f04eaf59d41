#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace zorbel {

class CloneContext;
class EngineContext;

/// The untyped part of Ref<T>; see Ref.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : m_link(object ? object->Link() : nullptr) {}
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept = default;
    RefBase& operator=(const RefBase& other) = default;
    RefBase& operator=(RefBase&& other) noexcept = default;
    ~RefBase() = default;

    Object* GetObject() const { return m_link ? m_link->target : nullptr; }
    void Reset() { m_link.reset(); }

    /// Both refer to the same object, or both are empty. A ref to a destroyed object equals an empty one.
    friend bool operator==(const RefBase& a, const RefBase& b) { return a.GetObject() == b.GetObject(); }

private:
    friend class CloneContext;
    std::shared_ptr<ObjectLink> m_link;
};

/// A checked handle to a game object or component: reads as null once the object has been destroyed,
/// never dangles. Refs held by a template's components are remapped to the copies when it is instantiated,
/// so a template's component can point at a child of the template and its copy points at the copy's child.
template <typename T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: implicit, like a pointer
    Ref(T* object) : RefBase(object) {} // NOLINT: implicit, like a pointer

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.Get())) {} // NOLINT

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return GetObject() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.GetObject() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.GetObject() == b; }
};

/// While one lives, copies of refs are recorded, so that an instantiated copy of a template can have its refs
/// pointed from the template's objects to their copies.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();

    void Track(RefBase* copy) { m_copies.push_back(copy); }
    void Map(const Object* original, const Object* copy);
    /// Points every recorded ref that refers to a mapped original at its copy.
    void Remap();

private:
    std::vector<RefBase*> m_copies;
    std::vector<std::pair<const Object*, const Object*>> m_map;
    EngineContext* m_context; // whose copy this is: the engine current when it began
    CloneContext* m_previous = nullptr;
};

} // namespace zorbel
