#pragma once
// One reset of every piece of engine state a test can change, so each test
// starts from the same engine whatever ran before it in the process.

namespace engine::testing {

// Destroys the world (kept-alive objects too) and cancels an asynchronous
// load; time, time scale and the asynchronous step back at their defaults;
// tweens killed; input, UI pointer state, application callbacks and links
// cleared; the screen at 1280 x 720; the random seed fixed; gravity, the
// layer matrix and the log switch back at their defaults; reported errors
// forgotten; the level-file cache emptied; the assets folder found afresh; the
// registered templates and scenes back to the game's own (those registered
// before the first reset: make scoped registrations after the reset); the
// settings store, clocks and outside services uninstalled, and queued service
// callbacks dropped. Stage hooks and template providers stay: they are the
// extensions' one-time installs.
void ResetEngine();

}  // namespace engine::testing
