#pragma once

#include "engine/render/Renderer.h"

namespace zorbel {

/// Draws a mesh with its material.
class MeshRenderer : public Renderer {};

} // namespace zorbel
