#pragma once

namespace zorbel {

/// The two riders; the number indexes `GameData::characters`.
enum class PlayerCharacter : int { Otto = 0, Lola = 1 };

} // namespace zorbel
