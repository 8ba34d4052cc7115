#pragma once
// Installs the outside services for play and what start-up needs: the local
// services writing into dataDir (analytics lines echoed on stdout when
// logAnalytics), the main thread bound to the caller, and the per-frame
// delivery of service callbacks. Call once from the main thread before the
// first frame.
#include <string>

// In a window a stand-in ad waits for the player's close; headless it closes
// by itself when its countdown ends.
void InstallServices(const std::string& dataDir, bool logAnalytics, bool windowed = false);

// Stops the per-frame delivery and puts the harmless services back (tests).
void RemoveServices();
