#pragma once

#include <cstdint>
#include <limits>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Text;

/// The coins the power shop can still spend, grouped ("1.234"), redrawn when they change.
class LoadingMoneyText : public Component {
public:
    Ref<Text> m_text;

    void Start() override;
    void Update() override;

private:
    std::uint64_t m_currentMoney = std::numeric_limits<std::uint64_t>::max();
};

} // namespace zorbel
