#pragma once

#include <cstdint>
#include <memory>

namespace zorbel {

class Object;

/// Shared between an object and every Ref to it; cleared when the object is really gone.
struct ObjectLink {
    Object* target = nullptr;
};

/// Base of everything that lives in a scene (game objects and their components).
///
/// Objects are destroyed at the end of the frame in which Destroy is called; until then they keep working.
/// References that must survive that go through Ref<T>, which reads as null once the object is gone.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return m_id; }

    /// Destroy was called; the object goes away at the end of the frame (or when the delay has passed).
    bool IsDestroying() const { return m_destroying; }

    const std::shared_ptr<ObjectLink>& Link() const { return m_link; }

    /// Destroys a game object (with its children and components) or a single component, at the end of the
    /// frame, or `delay` scaled seconds from now.
    static void Destroy(Object* object, float delay = 0.0f);
    /// Destroys at once. For the engine's own teardown and for tests; game code uses Destroy.
    static void DestroyImmediate(Object* object);
    /// Keeps the root of this object's hierarchy alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    Object();
    Object(const Object& other); // a copy is a new object: new id, new link

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;

    std::uint64_t m_id;
    std::shared_ptr<ObjectLink> m_link;
    bool m_destroying = false;
};

} // namespace zorbel
