#pragma once

#include "scoring/results/StatsButton.h"

namespace zorbel {

/// The results page's way on to the next level.
class NextLevelButton : public StatsButton {
public:
    static constexpr const char* NAME = "NextLevelButton";

    void Press() override {
        if (StatsUI* ui = page.Get()) ui->OnNextLevel();
    }
};

} // namespace zorbel
