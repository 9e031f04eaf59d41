#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Marks a page's main action: put it on the selectable that takes the focus when the page comes on top.
/// A page without one (or whose marked control can't take the focus) starts on its top-left control.
class FirstSelected : public Component {};

} // namespace zorbel
