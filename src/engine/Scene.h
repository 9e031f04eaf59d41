#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/StateBag.h"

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
    /// State that lasts as long as this load of the scene: freed when it unloads, so loading it again starts
    /// clean (a restarted race, the next level).
    StateBag& state() {
        if (!m_state) m_state = std::make_unique<StateBag>();
        return *m_state;
    }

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
    std::unique_ptr<StateBag> m_state;
};

} // namespace zorbel
