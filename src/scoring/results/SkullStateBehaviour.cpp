/*
 * Copies one result of the last race from GamePrefs to the animator on each update past the
 * threshold, so repeated writes are normal; a type outside the three cases writes nothing.
 */
#include "scoring/results/SkullStateBehaviour.h"

#include "progress/GamePrefs.h"

namespace zorbel {

void SkullStateBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int) {
    if (stateInfo.normalizedTime <= CHANGE_AFTER) return;
    switch (type) {
    case SkullType::Combo:
        animator.SetBool(CHANGE_ID, GamePrefs::LastSkullCombo());
        break;
    case SkullType::Time:
        animator.SetBool(CHANGE_ID, GamePrefs::LastSkullTime());
        break;
    case SkullType::Coin:
        animator.SetBool(CHANGE_ID, GamePrefs::lastSkullCoin());
        break;
    }
}

} // namespace zorbel
