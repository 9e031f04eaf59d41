/*
 * Switches the renderers listed in the rider's PlayerSkins on or off, on entry or exit as `state`
 * selects; both callbacks lead to Apply.
 */
#include "rider/AnimatorPlayerSetMesh.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "rider/PlayerSkins.h"

namespace zorbel {

void AnimatorPlayerSetMesh::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (state == State::Enter) Apply(animator);
}

void AnimatorPlayerSetMesh::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    if (state == State::Exit) Apply(animator);
}

void AnimatorPlayerSetMesh::Apply(Animator& animator) const {
    // The skins may sit above or below the animator, and the search upward goes first; with none
    // found nothing changes.
    PlayerSkins* skins = animator.GetComponentInParent<PlayerSkins>();
    if (!skins) skins = animator.GetComponentInChildren<PlayerSkins>();
    if (!skins) return;
    for (const Ref<MeshRenderer>& r : skins->character)
        if (MeshRenderer* renderer = r.Get()) renderer->SetEnabled(active);
}

} // namespace zorbel
