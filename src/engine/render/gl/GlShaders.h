#pragma once

namespace zorbel::glshaders {

/// The lit surface: "_Color" x vertex colour x "_MainTex", one directional light plus ambient, Blinn-Phong
/// specular from "_SpecColor" and "_Shininess", the "_Illum" map as self-illumination, linear fog.
extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
/// Screen-space quads of the overlay: texture x vertex colour.
extern const char* const SPRITE_VERTEX;
extern const char* const SPRITE_FRAGMENT;

} // namespace zorbel::glshaders
