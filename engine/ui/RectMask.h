#pragma once
// Clips the element's children to its rectangle: what lies outside is not
// drawn and does not catch the pointer (a scroll view's viewport). Masks
// nest: a child of two masks shows only where both overlap.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
