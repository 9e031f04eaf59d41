#pragma once

#include "engine/Component.h"

namespace zorbel {

/// The desktop's power buttons: key 1 fires the first pre-race slot, key 2 the second, while the race is
/// playing. The giant hand reads clicks and taps itself.
class PowerKeys : public Component {
public:
    void Update() override;
};

} // namespace zorbel
