/*
 * Holds the GLSL text of four vertex and fragment pairs: surfaces, sky, scene copy and overlay
 * sprites. The two halves of a pair meet by name, so each `in` of a fragment shader needs the same
 * `out` in its vertex shader under the same defines. The C++ side meets them by name and number
 * too: uniforms are looked up by the names written here, and the attribute locations must match
 * the vertex layouts, as GlSkyRenderer::Init does for the sky with 0 and 1.
 */
#include "engine/render/gl/GlShaders.h"

namespace zorbel::glshaders {

// Sources in the GLSL ES 3.0 subset; GlProgram puts the version header and the variant's defines in front.
//
// Software GL pays for every pixel it shades, so the surface shader is built in variants that leave out what
// a material does not use: the light is worked out per vertex (the models are flat-shaded, so
// per vertex is per face), texture reads happen only for materials with textures, the per-pixel highlight
// only where there is a specular colour, and only the road's hole variant can discard (a shader that may
// discard keeps the rasteriser from rejecting hidden pixels before shading them).

const char* const LIT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform int u_fog;
uniform vec2 u_fogRange;
uniform vec4 u_depthRow;
out vec4 v_color;
out float v_fog;
#if defined(TEXTURED) || defined(ILLUM)
out vec2 v_uv;
#endif
#if defined(SPECULAR) || defined(HOLES)
out vec3 v_worldPosition;
#endif
#ifdef LIT
uniform int u_hasLight;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec3 v_lighting;
#endif
#ifdef SPECULAR
out vec3 v_normal;
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_color = a_color;
#if defined(TEXTURED) || defined(ILLUM)
    v_uv = a_uv;
#endif
#if defined(SPECULAR) || defined(HOLES)
    v_worldPosition = world.xyz;
#endif
#ifdef LIT
    vec3 n = normalize(u_normalMatrix * a_normal);
    v_lighting = u_ambient;
    if (u_hasLight == 1) v_lighting += u_lightColor * max(dot(n, -u_lightDirection), 0.0);
#endif
#ifdef SPECULAR
    v_normal = n;
#endif
    // Fog by depth along the view: an affine function of the position, so interpolating it unclamped
    // is exact at every pixel however big the triangle, and the pixel only clamps it.
    v_fog = 1.0;
    if (u_fog == 1) v_fog = (u_fogRange.y - dot(u_depthRow, world)) / max(u_fogRange.y - u_fogRange.x, 1e-4);
    gl_Position = u_viewProjection * world;
}
)";

// Holes are cut first, then the colour is built up: tint times vertex colour times texture, light,
// highlight, self-illumination, and fog last so that it covers them all. SPECULAR and ILLUM only
// add light inside the LIT block. The highlight is not multiplied by the albedo, so a dark surface
// still shines. With fog from 20 to 100, depth 60 gives a clearness of 0.5, and depth 120 gives
// -0.25, clamped to 0. Blended surfaces lose alpha as well as colour in the fog, so they vanish;
// solid ones write alpha 1.
const char* const LIT_FRAGMENT = R"(
in vec4 v_color;
in float v_fog;
#if defined(TEXTURED) || defined(ILLUM)
in vec2 v_uv;
#endif
#if defined(SPECULAR) || defined(HOLES)
in vec3 v_worldPosition;
#endif
#ifdef LIT
in vec3 v_lighting;
#endif
#ifdef SPECULAR
in vec3 v_normal;
uniform vec3 u_cameraPosition;
uniform int u_hasLight;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec4 u_specColor;
uniform float u_shininess;
#endif
uniform vec4 u_color;
#ifdef TEXTURED
uniform sampler2D u_mainTex;
#endif
#ifdef ILLUM
uniform sampler2D u_illum;
#endif
uniform vec3 u_fogColor;
#ifdef HOLES
uniform vec4 u_centerA;
uniform vec4 u_centerB;
uniform vec4 u_radioA;
uniform vec4 u_radioB;
// Inside the ellipsoid of radii r around c; a hole slot with no radius cuts nothing.
bool InHole(vec3 p, vec4 c, vec4 r) {
    if (r.x <= 0.0 || r.y <= 0.0 || r.z <= 0.0) return false;
    vec3 d = (p - c.xyz) / r.xyz;
    return dot(d, d) < 1.0;
}
#endif
out vec4 o_color;
void main() {
#ifdef HOLES
    if (InHole(v_worldPosition, u_centerA, u_radioA) || InHole(v_worldPosition, u_centerB, u_radioB)) discard;
#endif
    float clearness = clamp(v_fog, 0.0, 1.0);
    vec4 albedo = u_color * v_color;
#ifdef TEXTURED
    albedo *= texture(u_mainTex, v_uv);
#endif
#ifdef CUTOUT
    if (albedo.a < 0.5) discard; // a picture with holes: sprites drawn in the world
#endif
    vec3 rgb = albedo.rgb;
#ifdef LIT
    rgb *= v_lighting;
#ifdef SPECULAR
    if (u_hasLight == 1) {
        vec3 n = normalize(v_normal);
        vec3 toLight = -u_lightDirection;
        if (dot(n, toLight) > 0.0) {
            vec3 halfway = normalize(toLight + normalize(u_cameraPosition - v_worldPosition));
            float power = max(u_shininess * 128.0, 1.0);
            rgb += u_specColor.rgb * u_lightColor * pow(max(dot(n, halfway), 0.0), power);
        }
    }
#endif
#ifdef ILLUM
    vec4 illum = texture(u_illum, v_uv);
    rgb += albedo.rgb * illum.rgb * illum.a;
#endif
#endif
#ifdef ADDITIVE
    // Added light fades out into the fog.
    o_color = vec4(rgb * clearness, albedo.a);
#elif defined(BLENDED)
    o_color = vec4(mix(u_fogColor, rgb, clearness), albedo.a * clearness);
#else
    o_color = vec4(mix(u_fogColor, rgb, clearness), 1.0);
#endif
}
)";

// Positions arrive already in clip units from -1 to 1, for the grid and the sun alike, so no
// matrix is needed. With z equal to w the depth comes out as exactly 1.0. That ties with a depth
// buffer cleared to 1.0, which is why GlSkyRenderer::Draw sets GL_LEQUAL: under GL_LESS the sky
// would fail the test wherever nothing was drawn.
const char* const SKY_VERTEX = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
out vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = vec4(a_position, 1.0, 1.0); // on the far plane: only where nothing else was drawn
}
)";

// Serves both the grid and the sun; only the blend state differs between the two draws. The sun is
// added with GL_ONE, GL_ONE, so the black outer ring of its glow adds nothing and the light fades
// out smoothly from the disc's edge. The blend function leaves the target's alpha alone there,
// whatever alpha is written here.
const char* const SKY_FRAGMENT = R"(
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = v_color;
}
)";

// Makes its corners from gl_VertexID alone, so it reads no vertex attributes and expects a draw of
// three vertices. Ids 0, 1 and 2 give corners (0,0), (2,0) and (0,2), which land at (-1,-1),
// (3,-1) and (-1,3). The part inside the screen spans exactly 0 to 1 in v_uv, and the rest is
// clipped. A single triangle has no diagonal seam where two would meet.
const char* const POST_VERTEX = R"(
out vec2 v_uv;
void main() {
    // One triangle over the whole screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// FXAA in its small form: the corners' luma tell whether a pixel sits on an edge and which way it runs;
// on an edge the pixel is blended with samples along it. Five reads where the picture is flat, nine on edges.
const char* const POST_FRAGMENT = R"(
in vec2 v_uv;
uniform sampler2D u_scene;
uniform vec2 u_texel;
out vec4 o_color;
#ifdef FXAA
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 uv) { return texture(u_scene, uv).rgb; }
#endif
void main() {
#ifdef LIGHT
    // The cheapest smoothing that shows: where a pixel differs clearly from its neighbours to the right and
    // above, it takes up to a third of their colour. Stair steps soften; flat parts are left alone.
#ifdef SCALED
    vec3 c = texture(u_scene, v_uv).rgb;
    vec3 e = texture(u_scene, v_uv + vec2(u_texel.x, 0.0)).rgb;
    vec3 n = texture(u_scene, v_uv + vec2(0.0, u_texel.y)).rgb;
#else
    ivec2 size = textureSize(u_scene, 0);
    ivec2 p = clamp(ivec2(v_uv * vec2(size)), ivec2(0), size - 2);
    vec3 c = texelFetch(u_scene, p, 0).rgb;
    vec3 e = texelFetchOffset(u_scene, p, 0, ivec2(1, 0)).rgb;
    vec3 n = texelFetchOffset(u_scene, p, 0, ivec2(0, 1)).rgb;
#endif
    vec3 k = vec3(0.299, 0.587, 0.114);
    float lc = dot(c, k);
    float contrast = max(abs(dot(e, k) - lc), abs(dot(n, k) - lc));
    o_color = vec4(mix(c, (e + n) * 0.5, clamp((contrast - 0.06) * 3.0, 0.0, 0.35)), 1.0);
#elif defined(FXAA)
    // The neighbourhood by plain reads of whole pixels, which cost a software rasteriser far less than
    // filtered ones; only pixels on an edge read between pixels.
    ivec2 size = textureSize(u_scene, 0);
    ivec2 p = clamp(ivec2(v_uv * vec2(size)), ivec2(1), size - 2);
#ifdef SCALED
    // Scaled up, the flat parts of the picture are read filtered, so they stay smooth.
    vec3 centre = texture(u_scene, v_uv).rgb;
#else
    vec3 centre = texelFetch(u_scene, p, 0).rgb;
#endif
    float m = Luma(centre);
    float nw = Luma(texelFetchOffset(u_scene, p, 0, ivec2(-1, 1)).rgb);
    float ne = Luma(texelFetchOffset(u_scene, p, 0, ivec2(1, 1)).rgb);
    float sw = Luma(texelFetchOffset(u_scene, p, 0, ivec2(-1, -1)).rgb);
    float se = Luma(texelFetchOffset(u_scene, p, 0, ivec2(1, -1)).rgb);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.0312, hi * 0.125)) {
        o_color = vec4(centre, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
    vec2 uv = v_uv;
    vec3 inner = 0.5 * (At(uv - dir * (1.0 / 6.0)) + At(uv + dir * (1.0 / 6.0)));
    vec3 outer = inner * 0.5 + 0.25 * (At(uv - dir * 0.5) + At(uv + dir * 0.5));
    float lb = Luma(outer);
    o_color = vec4(lb < lo || lb > hi ? inner : outer, 1.0);
#else
    o_color = vec4(texture(u_scene, v_uv).rgb, 1.0);
#endif
}
)";

// Positions are in the units of u_screen, counted from the bottom left with y upwards. On a screen
// of 800 by 600, (0,0) becomes (-1,-1), (400,300) becomes the centre (0,0) and (800,600) becomes
// (1,1). Both sizes must be above zero, since they are divisors. Depth is the same for all
// sprites, so it cannot order them.
const char* const SPRITE_VERTEX = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A plain white, opaque texture leaves the vertex colour as it is, so untextured quads can use the
// same program. The colour is not multiplied by its alpha here; the blend state has to account for
// that.
const char* const SPRITE_FRAGMENT = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)";

} // namespace zorbel::glshaders
