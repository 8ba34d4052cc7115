#pragma once
// Registers the game's generated art and sound and hands the art to the
// renderer. Safe to call more than once; tests call it too.
struct GameContentOptions {
  bool pixels = true;   // draw sprite pixels (a window or a screenshot needs them)
  bool samples = true;  // render clip samples (an audio device needs them)
};
void RegisterGameContent(const GameContentOptions& options);
