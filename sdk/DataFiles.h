#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/Param.h"

namespace sdk {

// Serialises a value as one line of JSON; invalid UTF-8 in texts is replaced
// rather than thrown about, since texts come from anywhere in the game.
std::string DumpLine(const nlohmann::ordered_json& value);

nlohmann::ordered_json ParamsToJson(const std::vector<Param>& params);
nlohmann::ordered_json ParamsToJson(const std::vector<AppEventParam>& params);

// A file in the data folder that grows by one JSON object per line. Each line
// is flushed at once so a killed process keeps everything logged before it.
// Without a folder nothing is written.
class JsonLinesFile {
public:
    JsonLinesFile(const std::filesystem::path& dataDir, const std::string& fileName);

    // Writes the line (when there is a folder) and returns its text.
    std::string Append(const nlohmann::ordered_json& value);

    bool HasFile() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::ofstream out_;
    bool reportedError_ = false;
};

// Reads a file of the data folder (settings the player or a tool put there):
// a regular file of at most 1 MiB. False with why (no file name) otherwise.
bool ReadDataFile(const std::filesystem::path& path, std::string& text, std::string& why);

// Replaces a file's content through a temporary file, so a crash leaves either
// the old or the new content. Reports a failure on stderr and returns false.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content);

} // namespace sdk
