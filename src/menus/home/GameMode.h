#pragma once

namespace zorbel {

/// The game modes of the home page's carousel; only Normal can be played so far.
enum class GameMode { Normal = 0, Route66 = 1, Route40 = 2 };

} // namespace zorbel
