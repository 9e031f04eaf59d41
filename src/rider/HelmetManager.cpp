/*
 * Keeps the chosen helmet number and dresses the rider to match. Dress checks the number, hangs a
 * copy of the matching model under the head bone and passes the bonus to the shield; CurrentHelmet
 * later reads the entry back from the stored number. A missing model or bone is logged and does
 * not stop the bonus.
 */
#include "rider/HelmetManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/math/Quaternion.h"
#include "rider/PlayerShield.h"

namespace zorbel {

namespace {
// The first transform named `name` in the rider's tree, the rider's own first.
Transform* FindBone(Transform* root, const std::string& name) {
    // Depth-first: a whole branch is searched before the next sibling, so the first match in that
    // order wins.
    if (root->gameObject()->name() == name) return root;
    for (Transform* child : root->children())
        if (Transform* found = FindBone(child, name)) return found;
    return nullptr;
}
} // namespace

void HelmetManager::Awake() {
    if (instance && instance != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
}

void HelmetManager::OnDestroy() {
    // A duplicate being destroyed must not clear the slot that the first manager holds.
    if (instance == this) instance = nullptr;
}

const Helmet* HelmetManager::CurrentHelmet() const {
    // Numbers start at 1: with three helmets, 3 reads index 2 and 4 gives null.
    if (m_current <= 0 || static_cast<std::size_t>(m_current) > helmets.size()) return nullptr;
    return &helmets[static_cast<std::size_t>(m_current - 1)];
}

void HelmetManager::Dress(GameObject* rider, int32_t number) {
    // Reset first, so each early return below leaves CurrentHelmet null.
    m_current = 0;
    if (number == 0 || !rider) return;
    if (number < 0 || static_cast<std::size_t>(number) > helmets.size()) {
        Log::Error(Log::Cat("HelmetManager: helmet ", number, " is not in the list; riding without one"));
        return;
    }
    const Helmet& helmet = helmets[static_cast<std::size_t>(number - 1)];
    m_current = number;

    const GameObject* model = nullptr;
    for (const Ref<GameObject>& m : models)
        if (m && m->name() == helmet.model) model = m.Get();
    if (model) {
        Transform* head = FindBone(rider->transform(), headBoneName);
        if (!head) {
            Log::Warning(Log::Cat("HelmetManager: the rider has no bone \"", headBoneName, "\""));
            head = rider->transform();
        }
        // Only direct children of the head are checked, and before the new model is attached, so
        // it can't be hidden here.
        for (Transform* child : head->children())
            if (child->gameObject()->name() == OWN_HELMET) child->gameObject()->SetActive(false);
        GameObject* worn = GameObject::Instantiate(*model, head);
        worn->transform()->SetLocalRotation(Quaternion::AngleAxis(90.0f, Vector3::forward));
        m_model = worn;
    } else {
        // The bonus is what the player paid for; a missing model only costs the looks.
        Log::Warning(Log::Cat("HelmetManager: no model \"", helmet.model, "\" for helmet ", number));
    }

    // Percent points become a fraction: 25 is stored as 0.25.
    if (auto* shield = rider->GetComponentInChildren<PlayerShield>())
        shield->HelmetBonus = helmet.bonus / 100.0f;
}

} // namespace zorbel
