#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Keeps the mesh a display model's part was built with, so each new colour starts from it rather than from
/// the last one.
class RecolouredMesh : public Component {
public:
    std::shared_ptr<Mesh> original;
};

} // namespace zorbel
