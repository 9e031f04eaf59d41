#pragma once

#include "scoring/results/StatsButton.h"

namespace zorbel {

/// The results page's way on to the garage.
class StoreButton : public StatsButton {
public:
    static constexpr const char* NAME = "StoreButton";

    void Press() override {
        if (StatsUI* ui = page.Get()) ui->OnStore();
    }
};

} // namespace zorbel
