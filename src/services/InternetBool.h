#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Hides its object when the machine has no network at all, or on the very first start of the game (the
/// home page's counter "application_opens" still 0).
class InternetBool : public Component {
public:
    static constexpr const char* OPENS_KEY = "application_opens";
    void Awake() override;
};

} // namespace zorbel
