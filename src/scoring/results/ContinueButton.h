#pragma once

#include "scoring/results/StatsButton.h"

namespace zorbel {

/// The results page's way on to the level map.
class ContinueButton : public StatsButton {
public:
    static constexpr const char* NAME = "ContinueButton";

    void Press() override {
        if (StatsUI* ui = page.Get()) ui->OnContinue();
    }
};

} // namespace zorbel
