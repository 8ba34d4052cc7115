/*
 * Silences the engine's log as soon as this component starts.
 */
#include "player/MrPellDebug.h"

#include "engine/core/Log.h"

void MrPellDebug::Start() { engine::Log::SetEnabled(false); }
