#pragma once

#include "app/models/MeshBuilder.h"
#include "app/models/ModelDye.h"
#include "app/models/MotorcycleStyle.h"

namespace zorbel {

/// The frame and bodywork of one motorcycle, and where its lamps sit. The headlight is relative to the
/// steering head unless the bodywork carries it (sport fairings).
struct MotorcycleBodywork {
    Vector3 head, tail;
    bool headOnBody = false;
    /// Where the exhaust ends (the battery's vent on the electric one), on the right.
    Vector3 exhaust;

    /// Builds the frame, engine, tank, seat and the bodywork of the style's kind into `b`; `detailed` adds
    /// the small parts that show close up (chain, pegs, plate, fins, vents).
    static MotorcycleBodywork Build(MeshBuilder& b, const MotorcycleStyle& s, const MotorcycleLayout& l,
                                    const ModelDye& dye, bool detailed);
};

} // namespace zorbel
