#pragma once
// The application's own version text, as shown to stores and remote settings.
#include <string_view>

inline constexpr std::string_view TAMSO_VERSION = "1.0.0";
