#pragma once

#include "engine/Ref.h"
#include "scoring/results/StatsUI.h"
#include "ui/FButton.h"

namespace zorbel {

/// A menu button of the results page: it bounces, then hands its press to the page.
class StatsButton : public FButton {
public:
    Ref<StatsUI> page;
};

} // namespace zorbel
