#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"
#include "ui/art/ArtCanvas.h"

namespace zorbel {

/// The painter of the UI atlas's pictures: lays every sprite out on the sheet and paints it. Kept apart
/// from UiAtlas so the atlas stays about lookup, this about looks.
class UiArt {
public:
    /// One painted sprite: where it sits on the sheet and its nine-slice border (left, bottom, right, top).
    struct Piece {
        std::string name;
        Rect rect;
        Vector4 border;
    };

    /// Paints every sprite into `canvas` and returns where each went.
    static std::vector<Piece> PaintAll(ArtCanvas& canvas);
};

} // namespace zorbel
