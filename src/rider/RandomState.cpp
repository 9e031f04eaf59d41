/*
 * Rolls an animator integer anew on state entry; with no parameter name or a count below 1 it
 * writes nothing.
 */
#include "rider/RandomState.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace zorbel {

void RandomState::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    if (parameterName.empty() || count < 1) return;
    animator.SetInteger(parameterName, Random::Range(0, count));
}

} // namespace zorbel
