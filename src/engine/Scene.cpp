/*
 * Lists the scene's roots in their stored order, skipping those marked for destruction, so it may
 * return fewer than rootCount().
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace zorbel {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (Transform* t : m_roots)
        if (!t->gameObject()->IsDestroying()) roots.push_back(t->gameObject());
    return roots;
}

} // namespace zorbel
