// The one reader of outside files: plain files only, up to a size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/FileRead.h"

namespace fs = std::filesystem;

namespace {

// Probes both sides of the limit: 16 bytes are accepted with a limit of 16, and 17 are refused
// with a message.
TEST(FileRead, ReadsPlainFilesUpToItsLimit) {
  const fs::path dir = fs::temp_directory_path() / ("tamso-file-read-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t limit;
    bool read;
  };
  const Case cases[] = {
      {"empty", 0, 16, true},
      {"at the limit", 16, 16, true},
      {"one byte over", 17, 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir / "f.txt", std::ios::binary | std::ios::trunc) << std::string(c.size, 'x');
    // Starts with old content, so the empty file proves that a read replaces the text rather than
    // leaving or extending it.
    std::string text = "old", why;
    EXPECT_EQ(engine::ReadRegularFile(dir / "f.txt", c.limit, text, why), c.read) << why;
    if (c.read) EXPECT_EQ(text, std::string(c.size, 'x'));
    else EXPECT_NE(why.find("allowed"), std::string::npos) << why;
  }
  std::string text, why;
  EXPECT_FALSE(engine::ReadRegularFile(dir / "missing.txt", 16, text, why));
  // The full message is compared, including the system's wording for a missing file, so rewording
  // the reader's message means changing this line too.
  EXPECT_EQ(why, "cannot open the file (No such file or directory)");
  fs::remove_all(dir);
}

}  // namespace
