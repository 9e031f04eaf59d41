#pragma once

namespace zorbel {

/// The pre-race power slots: the primary one the shop fills, and the spare one it only shows.
enum class LoadingSlotType { Primary = 0, Secundary = 1 };

} // namespace zorbel
