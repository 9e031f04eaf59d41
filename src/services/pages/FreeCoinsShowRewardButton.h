#pragma once

#include <string>

#include "ui/FButton.h"

namespace zorbel {

/// The free-coins prompt's watch button: shows the sponsor card when one is ready and the rest is over;
/// its result pays the coins (when earned), is reported to analytics, and closes the prompt.
class FreeCoinsShowRewardButton : public FButton {
public:
    /// The sound event played on the result (for the audio system to post).
    std::string rewardResultAudio = "FreeCoinsResult";

    void Press() override;
    /// The result of the card shown (the ads controller calls it).
    static void OnRewardResult(bool status);
};

} // namespace zorbel
