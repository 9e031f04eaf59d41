#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/RenderFrame.h"
#include "engine/render/gl/GlProgram.h"

namespace zorbel {

class Material;
class Texture;

/// The surface shader's variants, each built the first time a material needs it: a material is drawn by
/// the cheapest variant that shows everything it uses (see glshaders::LIT_FRAGMENT). Needs a current
/// context for every call.
class GlSurfacePrograms {
public:
    /// What a variant does, one bit each.
    enum Feature : unsigned {
        LIT = 1u << 0,
        TEXTURED = 1u << 1,
        ILLUM = 1u << 2,
        SPECULAR = 1u << 3,
        HOLES = 1u << 4,
        BLENDED = 1u << 5,
        ADDITIVE = 1u << 6,
        CUTOUT = 1u << 7,
    };
    static constexpr unsigned VARIANT_COUNT = 1u << 8;

    /// The uniforms of one built variant (-1 where the variant has none).
    struct Variant {
        GlProgram program;
        bool built = false;
        bool failed = false;
        int model = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1, fog = -1, fogColor = -1,
            fogRange = -1, depthRow = -1, hasLight = -1, lightDirection = -1, lightColor = -1, ambient = -1,
            color = -1, mainTex = -1, illum = -1, specColor = -1, shininess = -1, centerA = -1, centerB = -1,
            radioA = -1, radioB = -1;
        std::uint64_t viewStamp = 0; // the view whose uniforms it holds
    };

    /// How a material is drawn: the features it needs. See-through shaders ("Transparent", "Additive") are
    /// unlit.
    static unsigned FeaturesOf(const Material& material);
    /// True for the shaders drawn after the solid surfaces, blended.
    static bool IsSeeThrough(unsigned features) { return (features & (BLENDED | ADDITIVE)) != 0; }

    explicit GlSurfacePrograms(bool es) : m_es(es) {}
    /// Builds the plain lit variant up front, so a context that can't compile the shaders is found at once.
    bool Init();

    /// Makes the variant current, with the view's uniforms in place; null (logged once) when it does not
    /// build.
    Variant* Use(unsigned features, const RenderFrame& frame, const RenderFrame::View& view,
                 std::uint64_t viewStamp);
    /// Resolves a texture to a GL texture name, or `fallback` when there is none.
    using TextureLookup = std::function<unsigned(const std::shared_ptr<Texture>& texture, unsigned fallback)>;
    /// Sets a material's own uniforms and binds its textures (white and black stand in for missing ones).
    static void SetMaterial(const Variant& v, const Material& m, const TextureLookup& textures,
                            unsigned white, unsigned black);

private:
    Variant* Build(unsigned features);

    bool m_es;
    std::array<std::unique_ptr<Variant>, VARIANT_COUNT> m_variants{};
};

} // namespace zorbel
