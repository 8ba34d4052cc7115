#pragma once
// Sits on the map's canvas and does nothing.
#include "engine/core/Behaviour.h"

class UIMapController : public engine::Behaviour {};
