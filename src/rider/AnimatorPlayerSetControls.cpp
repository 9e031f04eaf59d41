#include "rider/AnimatorPlayerSetControls.h"

#include "rider/Player.h"

namespace zorbel {

void AnimatorPlayerSetControls::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    Player::controlsEnable = controls;
}

} // namespace zorbel
