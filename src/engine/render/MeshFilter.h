#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Holds the mesh that the object's MeshRenderer draws (shared between copies of a template).
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

} // namespace zorbel
