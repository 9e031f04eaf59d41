#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorbel {

/// Saves frames as PNG files.
class Screenshot {
public:
    /// Writes `rgba` (width x height RGBA pixels, bottom row first, as read back from GL) to `path` as a PNG
    /// with the top row first. Goes through a temporary file, so a failed write never leaves half an image
    /// behind. False (logged) on bad arguments or when the file cannot be written.
    static bool SavePng(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba);
};

} // namespace zorbel
