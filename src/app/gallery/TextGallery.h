#pragma once

namespace zorbel {

class Transform;

/// The gallery's bitmap-text section: the atlas fonts in every write mode with live values (a ticking clock,
/// a counting coin total, a speed), the accented letters, and an outlined engine label.
class TextGallery {
public:
    TextGallery() = delete;

    /// The panel's size in canvas units; it sits at the bottom centre of `root`.
    static constexpr float WIDTH = 780.0f;
    static constexpr float HEIGHT = 236.0f;

    /// Builds the section under `root` (the gallery's safe area), in the scene being loaded.
    static void Build(Transform* root);
};

} // namespace zorbel
