#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorbel {

class GameObject;
class Transform;

/// A loaded scene: a name and its root objects, in creation order.
class Scene {
public:
    const std::string& name() const { return m_name; }
    /// Distinguishes loads of the same scene name.
    std::uint64_t handle() const { return m_handle; }
    bool isLoaded() const { return m_loaded; }
    int rootCount() const { return static_cast<int>(m_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    enum class Kind { Normal, Persistent, Templates };

    std::string m_name;
    std::uint64_t m_handle = 0;
    Kind m_kind = Kind::Normal;
    bool m_loaded = false;
    bool m_unloading = false;
    std::vector<Transform*> m_roots;
};

} // namespace zorbel
