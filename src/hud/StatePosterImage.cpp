#include "hud/StatePosterImage.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace zorbel {

void StatePosterImage::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // The poster sits beside the animator or above it.
    m_poster = animator.gameObject()->GetComponentInParent<PosterDisplay>();
}

void StatePosterImage::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {
    if (PosterDisplay* poster = m_poster.Get()) poster->ShowImage(image, status);
}

} // namespace zorbel
