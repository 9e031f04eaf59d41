#pragma once

#include "engine/Component.h"

namespace zorbel {

/// The not-enough-coins prompt ("Prompt"): cancel or the back key close it; while it is open the free
/// coins' rest counts down on it.
class PrompNotCoins : public Component {
public:
    void Cancel();
    void Update() override;

private:
    bool m_closing = false;
};

} // namespace zorbel
