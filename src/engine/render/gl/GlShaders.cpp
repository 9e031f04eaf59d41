#include "engine/render/gl/GlShaders.h"

namespace zorbel::glshaders {

// Sources in the GLSL ES 3.0 subset; GlProgram puts the version header in front.

const char* const LIT_VERTEX = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * world;
}
)";

const char* const LIT_FRAGMENT = R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform sampler2D u_illum;
uniform vec4 u_specColor;
uniform float u_shininess;
uniform int u_lit;
uniform int u_hasLight;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;
uniform int u_holes;
uniform int u_cutout;
uniform vec4 u_centerA;
uniform vec4 u_centerB;
uniform vec4 u_radioA;
uniform vec4 u_radioB;
out vec4 o_color;
// Inside the ellipsoid of radii r around c; a hole slot with no radius cuts nothing.
bool InHole(vec3 p, vec4 c, vec4 r) {
    if (r.x <= 0.0 || r.y <= 0.0 || r.z <= 0.0) return false;
    vec3 d = (p - c.xyz) / r.xyz;
    return dot(d, d) < 1.0;
}
void main() {
    if (u_holes == 1 && (InHole(v_worldPosition, u_centerA, u_radioA) || InHole(v_worldPosition, u_centerB, u_radioB)))
        discard;
    vec4 albedo = u_color * v_color * texture(u_mainTex, v_uv);
    if (u_cutout == 1 && albedo.a < 0.5) discard;
    vec3 rgb = albedo.rgb;
    if (u_lit == 1) {
        vec3 lighting = u_ambient;
        vec3 specular = vec3(0.0);
        if (u_hasLight == 1) {
            vec3 n = normalize(v_normal);
            vec3 toLight = -u_lightDirection;
            float diffuse = max(dot(n, toLight), 0.0);
            lighting += u_lightColor * diffuse;
            if (diffuse > 0.0) {
                vec3 toEye = normalize(u_cameraPosition - v_worldPosition);
                vec3 halfway = normalize(toLight + toEye);
                float power = max(u_shininess * 128.0, 1.0);
                specular = u_specColor.rgb * u_lightColor * pow(max(dot(n, halfway), 0.0), power);
            }
        }
        vec4 illum = texture(u_illum, v_uv);
        rgb = albedo.rgb * lighting + specular + albedo.rgb * illum.rgb * illum.a;
    }
    if (u_fog == 1) {
        float distance = length(v_worldPosition - u_cameraPosition);
        float span = max(u_fogRange.y - u_fogRange.x, 1e-4);
        float clearness = clamp((u_fogRange.y - distance) / span, 0.0, 1.0);
        rgb = mix(u_fogColor, rgb, clearness);
    }
    o_color = vec4(rgb, 1.0);
}
)";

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
