#pragma once
// A tester's switches for the local services, read from `services.json` in the
// data folder:
//   {"remote_settings": {"fail": true, "delay_seconds": 3},
//    "dependency_check": {"fail": true},
//    "social": {"fake_user": true}}
// "delay_seconds" counts frames at 60 a second (headless runs step exactly
// that); "dependency_check" also takes {"status": "UnavailableMissing"} with
// any status name. Every section and key is optional. A missing file changes
// nothing; a file that is not valid JSON, or holds an unknown key or a value
// of the wrong kind, is reported on `err` with what and where and ignored as
// a whole.
#include <filesystem>
#include <ostream>

#include "sdk/Services.h"

namespace sdk {

inline constexpr const char* SERVICE_SWITCHES_FILE = "services.json";

LocalOptions ReadServiceSwitches(const std::filesystem::path& dataDir, LocalOptions options, std::ostream& err);

} // namespace sdk
