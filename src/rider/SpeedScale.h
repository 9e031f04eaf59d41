#pragma once

namespace zorbel {

/// Every speed read from an authored table (engine, nitro, traffic, powers, props) is multiplied by this
/// before use. It is deliberately one float step above 2/3 (0.6666667f): the tables were tuned against this
/// value.
inline constexpr float SPEED_SCALE = 0.66666675f;

} // namespace zorbel
