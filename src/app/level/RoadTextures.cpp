#include "app/level/RoadTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/level/WorldPalette.h"
#include "engine/math/Mathf.h"
#include "engine/math/RandomGenerator.h"

namespace zorbel {

namespace {

// Value noise on a lattice that wraps at `period` cells each way, so the picture tiles.
class TiledNoise {
public:
    TiledNoise(RandomGenerator& random, int period)
        : m_period(period), m_values(static_cast<std::size_t>(period * period)) {
        for (float& v : m_values)
            v = random.Value();
    }
    /// 0..1 at (u, v), each 0..1 across the picture.
    float At(float u, float v) const {
        const float fx = u * static_cast<float>(m_period), fy = v * static_cast<float>(m_period);
        const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        const float tx = Smooth(fx - static_cast<float>(x0)), ty = Smooth(fy - static_cast<float>(y0));
        const float a = Value(x0, y0), b = Value(x0 + 1, y0), c = Value(x0, y0 + 1),
                    d = Value(x0 + 1, y0 + 1);
        return Mathf::Lerp(Mathf::Lerp(a, b, tx), Mathf::Lerp(c, d, tx), ty);
    }

private:
    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    float Value(int x, int y) const {
        const int wx = ((x % m_period) + m_period) % m_period, wy = ((y % m_period) + m_period) % m_period;
        return m_values[static_cast<std::size_t>(wy * m_period + wx)];
    }
    int m_period;
    std::vector<float> m_values;
};

// A few octaves of noise, 0..1, mostly near the middle.
class Grain {
public:
    explicit Grain(std::uint32_t seed) : m_random(seed, 0x726f6164ULL) {
        for (int period : {4, 8, 16, 32, 64, 128})
            m_octaves.emplace_back(m_random, period);
    }
    /// Soft, large blotches.
    float Blotch(float x, float y) const {
        return 0.55f * m_octaves[0].At(x, y) + 0.3f * m_octaves[1].At(x, y) + 0.15f * m_octaves[2].At(x, y);
    }
    /// Fine speckle, the aggregate of asphalt or gravel.
    float Speckle(float x, float y) const {
        return 0.5f * m_octaves[5].At(x, y) + 0.3f * m_octaves[4].At(x, y) + 0.2f * m_octaves[3].At(x, y);
    }
    /// A per-pixel draw, 0..1.
    float Pixel() { return m_random.Value(); }

private:
    RandomGenerator m_random;
    std::vector<TiledNoise> m_octaves;
};

class Canvas {
public:
    Canvas(int width, int height)
        : m_width(width), m_height(height), m_rgba(static_cast<std::size_t>(width * height * 4)) {}
    int width() const { return m_width; }
    int height() const { return m_height; }
    void Set(int x, int y, const Color& c) {
        const std::size_t i = static_cast<std::size_t>(y * m_width + x) * 4;
        m_rgba[i] = Byte(c.r);
        m_rgba[i + 1] = Byte(c.g);
        m_rgba[i + 2] = Byte(c.b);
        m_rgba[i + 3] = 255;
    }
    std::shared_ptr<Texture> Take(const char* name) {
        return std::make_shared<Texture>(name, m_width, m_height, std::move(m_rgba));
    }

private:
    static std::uint8_t Byte(float v) {
        return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    }
    int m_width, m_height;
    std::vector<std::uint8_t> m_rgba;
};

// How much of the pixel centred at `at` (in picture units, 0..1, `pixels` across) a band from `from` to `to`
// covers.
float Cover(float at, float from, float to, int pixels) {
    const float half = 0.5f / static_cast<float>(pixels);
    return Mathf::Clamp01((std::min(at + half, to) - std::max(at - half, from)) / (2.0f * half));
}

// Distance to the nearest multiple of `step`, wrapping.
float ToGrid(float at, float step) {
    const float r = std::fmod(at, step);
    return std::min(r, step - r);
}

Color Scaled(const Color& c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// The kerb's two colours by world (the city's is one stone colour, joined every block).
struct Kerb {
    Color a, b;
    bool striped;
};

Kerb KerbOf(World world) {
    switch (world) {
    case World::Desert:
    case World::Snow:
        return {Color::FromBytes(214, 46, 40), Color::FromBytes(238, 238, 232), true};
    case World::Ocean:
        return {Color::FromBytes(30, 150, 190), Color::FromBytes(240, 240, 236), true};
    case World::City:
    case World::CityNight:
        break;
    }
    return {Color::FromBytes(196, 196, 200), Color::FromBytes(150, 150, 156), false};
}

} // namespace

std::shared_ptr<Texture> RoadTextures::Road(const WorldPalette& palette, const ModelLook& look,
                                            std::uint32_t seed) {
    Grain grain(seed);
    Canvas canvas(ACROSS, ALONG);
    const Color paint = look.night ? Color(1.0f, 0.98f, 0.9f) : Color(0.96f, 0.96f, 0.93f);
    const float lane = 1.0f / 3.0f;
    for (int y = 0; y < ALONG; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(ALONG);
        for (int x = 0; x < ACROSS; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(ACROSS);
            float k = 0.86f + 0.2f * grain.Blotch(u, v) + 0.16f * (grain.Speckle(u, v) - 0.5f) +
                      0.08f * (grain.Pixel() - 0.5f);
            // Wheel tracks: darker, smoother bands either side of each lane's centre.
            const float inLane = std::fmod(u, lane) / lane;
            const float track = std::min(std::abs(inLane - 0.27f), std::abs(inLane - 0.73f));
            k *= 1.0f - 0.09f * Mathf::Clamp01(1.0f - track / 0.08f);
            Color c = Scaled(palette.road, k);
            // The markings, worn a little.
            float line = 0.0f;
            const float dash = Cover(v, 0.0f, DASH, ALONG);
            for (float at : LANE_LINES)
                line = std::max(line, Cover(u, at - LANE_LINE_HALF, at + LANE_LINE_HALF, ACROSS) * dash);
            for (float at : {EDGE_LINE, 1.0f - EDGE_LINE})
                line = std::max(line, Cover(u, at - EDGE_LINE_HALF, at + EDGE_LINE_HALF, ACROSS));
            const float wear = 0.88f + 0.12f * grain.Speckle(u + 0.37f, v);
            c = Color::Lerp(c, Scaled(paint, wear), line);
            canvas.Set(x, y, c);
        }
    }
    return canvas.Take("road-asphalt");
}

std::shared_ptr<Texture> RoadTextures::Verge(const WorldPalette& palette, const ModelLook& look,
                                             std::uint32_t seed) {
    Grain grain(seed ^ 0x9e3779b9u);
    Canvas canvas(VERGE_ACROSS, VERGE_ALONG);
    const Kerb kerb = KerbOf(look.world);
    // The picture spans the verge's width along the road; blocks and slabs come in whole numbers of it.
    const float kerbWidth = 0.12f;
    const float block = 0.25f; // a kerb block, a quarter of the picture along
    const float slab = 0.125f; // pavement slabs in the city
    const float pixelU = 1.0f / static_cast<float>(VERGE_ACROSS),
                pixelV = 1.0f / static_cast<float>(VERGE_ALONG);
    for (int y = 0; y < VERGE_ALONG; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) * pixelV;
        for (int x = 0; x < VERGE_ACROSS; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) * pixelU;
            const float blotch = grain.Blotch(u, v), speckle = grain.Speckle(u, v), dot = grain.Pixel();
            Color c;
            switch (look.world) {
            case World::Desert: // sand and gravel, pebbles dark and light
                c = Scaled(palette.verge, 0.84f + 0.26f * blotch + 0.3f * (speckle - 0.5f));
                if (dot > 0.93f) c = Scaled(c, 0.72f);
                if (dot < 0.05f) c = Scaled(c, 1.15f);
                break;
            case World::Ocean: // fine pale sand with ripples along the road
                c = Scaled(palette.verge, 0.9f + 0.14f * blotch +
                                              0.06f * std::sin((v * 8.0f + blotch) * 2.0f * Mathf::PI) +
                                              0.08f * (speckle - 0.5f));
                break;
            case World::Snow: // packed snow, blue in its hollows
                c = Color::Lerp(Color::FromBytes(200, 214, 238), palette.verge, 0.55f + 0.45f * blotch);
                c = Scaled(c, 0.97f + 0.06f * (speckle - 0.5f));
                break;
            case World::City:
            case World::CityNight: { // slabs with darker joints
                const float joint = std::min(ToGrid(u - kerbWidth, slab) / pixelU, ToGrid(v, slab) / pixelV);
                c = Scaled(palette.verge, 0.93f + 0.1f * blotch + 0.08f * (speckle - 0.5f));
                c = Color::Lerp(Scaled(c, 0.72f), c, Mathf::Clamp01(joint - 0.5f));
                break;
            }
            }
            // A thin shadow on the verge just past the kerb's lip.
            if (u >= kerbWidth)
                c = Color::Lerp(Scaled(c, 0.78f), c, Mathf::Clamp01((u - kerbWidth) / (3.0f * pixelU)));
            // The kerb along the road's edge: blocks in two colours, or one stone with thin joints.
            const float onKerb = Cover(u, 0.0f, kerbWidth, VERGE_ACROSS);
            if (onKerb > 0.0f) {
                const bool first = std::fmod(v, 2.0f * block) < block;
                Color k = kerb.striped && !first ? kerb.b : kerb.a;
                if (!kerb.striped && ToGrid(v, block) < pixelV) k = kerb.b;
                c = Color::Lerp(c, Scaled(k, 0.94f + 0.1f * (speckle - 0.5f)), onKerb);
            }
            canvas.Set(x, y, c);
        }
    }
    return canvas.Take("road-verge");
}

} // namespace zorbel
