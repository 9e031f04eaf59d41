#pragma once

#include <cstdint>

namespace zorbel {

/// Which of the rider's two floating texts a gain goes to.
enum class HeaderTextType : std::int32_t {
    Combo = 0,
    Money = 1,
};

} // namespace zorbel
