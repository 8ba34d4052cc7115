/*
 * Shared helpers for the sdk tests: a temporary folder, line splitting, a clock moved by hand and
 * a fixture that resets the main-thread queue. Tests write service files into the folder and hand
 * its path and the clock's function to the service under test.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/MainThread.h"

namespace sdk::testing {

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
        // afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tamso-sdk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code form reports failure without throwing, which matters inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder when it is destroyed, while the first object still uses
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& content) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << content;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A wall clock the test moves by hand.
struct ManualClock {
    std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
    auto Function() {
        // Reads the current value at each call, so the clock object must outlive the service that
        // holds this function.
        return [this]() { return now; };
    }
};

// Every sdk test starts with an empty main-thread queue bound to the test's thread.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::Clear();
        MainThread::BindToCurrentThread();
    }
    void TearDown() override { MainThread::Clear(); }
};

} // namespace sdk::testing
