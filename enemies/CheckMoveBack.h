#pragma once
// Marks an Enemy's "checkMoveBack" point: the probe from the enemy to it
// finds the ground ahead and below. No behaviour of its own.
#include "engine/core/Behaviour.h"

class CheckMoveBack : public engine::Behaviour {};
