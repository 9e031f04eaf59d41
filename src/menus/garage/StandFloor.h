#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// The garage's round floor pieces, made in code: the stand's turntable and the floor around it.
class StandFloor {
public:
    StandFloor() = delete;

    /// A flat cylinder on y = 0 (its top at `height`): the top in `top`, the side band in `rim`.
    static std::shared_ptr<Mesh> Disc(float radius, float height, int segments, const Color& top,
                                      const Color& rim);
};

} // namespace zorbel
