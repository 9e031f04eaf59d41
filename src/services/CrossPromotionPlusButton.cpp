/*
 * Fires the "plus" trigger if an animator is set, and reports the press to analytics either way.
 */
#include "services/CrossPromotionPlusButton.h"

#include "services/Analytics.h"

namespace zorbel {

int CrossPromotionPlusButton::ID_PLUS() {
    return Animator::StringToHash("plus");
}

void CrossPromotionPlusButton::Press() {
    if (Animator* animator = animatorControler.Get()) animator->SetTrigger(ID_PLUS());
    Analytics::OpenCrossPromotion();
}

} // namespace zorbel
