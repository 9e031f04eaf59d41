#pragma once

#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "ui/FButton.h"

namespace zorbel {

/// A button that unfolds the cross-promotion panel: fires the animator trigger "plus" and tells analytics.
class CrossPromotionPlusButton : public FButton {
public:
    Ref<Animator> animatorControler;
    static int ID_PLUS();

    void Press() override;
};

} // namespace zorbel
