#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"

namespace zorbel {

class Text;

/// The error page: a message, and a continue button that runs the action the level flow gave it (none: the
/// page only stays on screen).
class Error : public Component {
public:
    static constexpr InstanceSlot<Error> instance{};

    Ref<Text> text;
    std::function<void()> onContinue;

    void SetMessage(const std::string& message);
    void Continue();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace zorbel
