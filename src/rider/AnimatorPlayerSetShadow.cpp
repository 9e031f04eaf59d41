#include "rider/AnimatorPlayerSetShadow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "rider/PlayerShadow.h"

namespace zorbel {

void AnimatorPlayerSetShadow::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // The shadow hangs under the rider, not under the animated model: look up the tree, then below it.
    PlayerShadow* shadow = animator.GetComponentInParent<PlayerShadow>();
    for (Transform* t = animator.transform(); !shadow && t; t = t->parent())
        shadow = t->gameObject()->GetComponentInChildren<PlayerShadow>(true);
    if (shadow) shadow->SetShadowActive(active);
}

} // namespace zorbel
