/*
 * Fires one rider effect per visit of an animation state: entry rearms it, and the first update at
 * or past the threshold spends it.
 */
#include "rider/AnimeitorPlayerParticle.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "rider/IPlayerEffects.h"
#include "rider/RiderPart.h"

namespace zorbel {

void AnimeitorPlayerParticle::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    m_played = false;
}

void AnimeitorPlayerParticle::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
    if (m_played || stateInfo.normalizedTime < transcurredTime) return;
    // Set before the search, so a rider without effects is not searched for again on every later
    // update.
    m_played = true;
    // The effects live on the rider, above the animated model.
    RiderPart<IPlayerEffects> effects;
    for (Transform* t = animator.transform(); t && !effects.Get(); t = t->parent())
        effects.Find(t->gameObject());
    if (IPlayerEffects* e = effects.Get()) e->CallAction(action, false);
}

} // namespace zorbel
