#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorbel {

/// An image in memory (RGBA8, rows bottom first as GL takes them); the renderer uploads it when it first
/// draws with it. The pixels never change after construction, so an upload is kept for the texture's life.
class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba = {})
        : m_name(std::move(name)), m_width(width), m_height(height), m_pixels(std::move(rgba)) {}

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }

private:
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace zorbel
