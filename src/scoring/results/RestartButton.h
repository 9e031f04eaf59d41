#pragma once

#include "scoring/results/StatsButton.h"

namespace zorbel {

/// The results page's way on to a restart of the level.
class RestartButton : public StatsButton {
public:
    static constexpr const char* NAME = "RestartButton";

    void Press() override {
        if (StatsUI* ui = page.Get()) ui->OnRestart();
    }
};

} // namespace zorbel
