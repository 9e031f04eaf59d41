#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace zorbel {

/// Mirrors another label: each frame copies the string of `baseText` into the text on the same object when
/// they differ.
class AutoUpdateText : public Component {
public:
    void Update() override;

    Ref<Text> baseText;
};

} // namespace zorbel
