#pragma once
// Installs the outside services for play and what start-up needs: the local
// services writing into dataDir (analytics lines echoed on stdout when
// logAnalytics), the main thread bound to the caller, and the per-frame
// delivery of service callbacks. Call once from the main thread before the
// first frame.
#include <string>

void InstallServices(const std::string& dataDir, bool logAnalytics);

// Stops the per-frame delivery and puts the harmless services back (tests).
void RemoveServices();
