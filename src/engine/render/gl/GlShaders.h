#pragma once

namespace zorbel::glshaders {

/// The surface shader, built in variants by defines: LIT (ambient plus one directional light, per vertex),
/// TEXTURED ("_MainTex"), ILLUM (the "_Illum" map as self-illumination), SPECULAR (Blinn-Phong from
/// "_SpecColor" and "_Shininess", per pixel), HOLES (the road's two ellipsoid holes, discarded), and for see-
/// through surfaces BLENDED (alpha) or ADDITIVE. Linear fog by depth along the view.
extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
/// The sky: a screen grid of vertex colours on the far plane.
extern const char* const SKY_VERTEX;
extern const char* const SKY_FRAGMENT;
/// The scene picture onto the screen: a plain (scaled) copy, or with LIGHT or FXAA defined, with smoothed
/// edges (with SCALED too, from a picture of another size than the screen's).
extern const char* const POST_VERTEX;
extern const char* const POST_FRAGMENT;
/// Screen-space quads of the overlay: texture x vertex colour.
extern const char* const SPRITE_VERTEX;
extern const char* const SPRITE_FRAGMENT;

} // namespace zorbel::glshaders
