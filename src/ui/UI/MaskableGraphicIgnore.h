#pragma once

#include "engine/Component.h"

namespace zorbel::UI {

/// Marks an object whose graphics a MaskableGraphicControler above it leaves alone.
class MaskableGraphicIgnore : public Component {};

} // namespace zorbel::UI
