/*
 * Turns values and parameter lists into JSON, appends JSON lines to a growing file, and reads or
 * replaces whole files. Append formats through DumpLine and returns the text even when nothing
 * could be written. Write failures go to stderr instead of stopping the caller.
 */
#include "sdk/DataFiles.h"

#include <iostream>
#include <system_error>

#include "engine/core/FileRead.h"

namespace sdk {

// Indent -1 puts everything on one line, and line breaks inside texts are escaped, so one value
// never spans two lines.
std::string DumpLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// Serves both parameter types, which need only a name and a variant value. A level of 3 gives
// [{"name":"level","value":3}]; an empty list gives [], not null.
template <typename P>
nlohmann::ordered_json ParamsToJsonImpl(const std::vector<P>& params) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const P& p : params) {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        item["name"] = p.name;
        std::visit([&item](const auto& v) { item["value"] = v; }, p.value);
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace

nlohmann::ordered_json ParamsToJson(const std::vector<Param>& params) { return ParamsToJsonImpl(params); }
nlohmann::ordered_json ParamsToJson(const std::vector<AppEventParam>& params) {
    return ParamsToJsonImpl(params);
}

// An empty folder leaves path_ empty, which HasFile and Append take as "no file".
JsonLinesFile::JsonLinesFile(const std::filesystem::path& dataDir, const std::string& fileName) {
    if (!dataDir.empty()) path_ = dataDir / fileName;
}

std::string JsonLinesFile::Append(const nlohmann::ordered_json& value) {
    std::string line = DumpLine(value);
    if (path_.empty()) return line;
    // Opened on the first Append, and again on the next one after a failure.
    if (!out_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        out_.open(path_, std::ios::out | std::ios::app | std::ios::binary);
    }
    if (out_.is_open()) {
        out_ << line << '\n';
        out_.flush();
    }
    // Reported once per object, so a full disk does not flood stderr.
    if ((!out_.is_open() || !out_) && !reportedError_) {
        reportedError_ = true;
        std::cerr << "sdk: cannot write " << path_.string() << "; its lines are dropped\n";
    }
    // Close comes before clear because close can itself set the fail state, which would outlast an
    // earlier clear.
    if (!out_) {
        out_.close();
        out_.clear();
    }
    return line;
}

bool ReadDataFile(const std::filesystem::path& path, std::string& text, std::string& why) {
    return engine::ReadRegularFile(path, engine::MAX_SETTINGS_FILE_BYTES, text, why);
}

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& content) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temp, std::ios::out | std::ios::trunc | std::ios::binary);
        out << content;
        out.flush();
        if (!out) {
            std::cerr << "sdk: cannot write " << temp.string() << '\n';
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::cerr << "sdk: cannot replace " << path.string() << ": " << ec.message() << '\n';
        // Reuses ec, so the rename's message has to be printed first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace sdk
