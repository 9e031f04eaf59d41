/*
 * Checks the pixel buffer against the stated size, copies it with the rows in reverse order,
 * writes the copy as a PNG under a temporary name and renames it to the final path. Each failure
 * is logged and returns false, and the temporary file is removed if it had been started.
 */
#include "engine/render/Screenshot.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <stb_image_write.h>

#include "engine/Log.h"

namespace zorbel {

bool Screenshot::SavePng(const std::string& path, int width, int height,
                         const std::vector<std::uint8_t>& rgba) {
    // The sign test comes first, so a negative size is not cast to a huge unsigned one. A 2x3
    // image needs exactly 24 bytes.
    if (width < 1 || height < 1 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error(Log::Cat("Screenshot \"", path, "\" not written: ", width, "x", height, " does not match ",
                            rgba.size(), " bytes of pixels"));
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(rgba.size());
    // With height 3, output rows 0, 1, 2 come from input rows 2, 1, 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + static_cast<std::size_t>(y) * row,
                    rgba.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    const std::string temporary = path + ".part";
    if (!stbi_write_png(temporary.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        std::remove(temporary.c_str());
        Log::Error(Log::Cat("Screenshot \"", path, "\" could not be written"));
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        Log::Error(Log::Cat("Screenshot \"", path, "\" could not be written: ", error.message()));
        return false;
    }
    Log::Info(Log::Cat("Screenshot saved to ", path, " (", width, "x", height, ")"));
    return true;
}

} // namespace zorbel
