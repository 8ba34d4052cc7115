// Outside files that are not plain files (a FIFO, /dev/zero, a directory) or
// are too large: every reader refuses them with a message instead of waiting
// for a writer or reading until memory runs out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/content/TiledMap.h"
#include "engine/core/Resources.h"
#include "player/InputScript.h"
#include "sdk/LocalRemoteSettings.h"

namespace fs = std::filesystem;

namespace {

// Runs `read` in a child process with a memory cap and a time limit, so a
// reader that blocks on a FIFO or streams /dev/zero fails the test instead of
// hanging it or filling the machine. "refused", "accepted", or what went wrong.
std::string RunBounded(const std::function<bool()>& read) {
  pid_t pid = fork();
  if (pid == 0) {
    rlimit cap{};
    if (getrlimit(RLIMIT_AS, &cap) == 0) {
      // Room for what the process already maps plus a little.
      std::ifstream status("/proc/self/status");
      std::string key;
      unsigned long long vmKiB = 0;
      while (status >> key) {
        if (key == "VmSize:") {
          status >> vmKiB;
          break;
        }
      }
      if (vmKiB) {
        cap.rlim_cur = (vmKiB << 10) + (256ull << 20);
        setrlimit(RLIMIT_AS, &cap);
      }
    }
    alarm(3);
    _exit(read() ? 10 : 11);
  }
  int status = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return "hung";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 11) return "refused";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 10) return "accepted";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "hung";
  return "died";
}

// Puts a FIFO, a link to /dev/zero or a directory at path.
void Plant(const fs::path& path, const std::string& what) {
  fs::create_directories(path.parent_path());
  if (what == "fifo") ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  else if (what == "zero") fs::create_symlink("/dev/zero", path);
  else fs::create_directory(path);
}

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tamso-hostile-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    engine::Resources::SetAssetsDir({});
    engine::TiledMap::ClearCache();
    fs::remove_all(dir);
  }
  fs::path dir;
};

// A small map whose one tileset is an outside file.
constexpr const char* MAP_WITH_TILESET = R"({"type":"map","width":1,"height":1,"tilewidth":32,"tileheight":32,
  "orientation":"orthogonal","tilesets":[{"firstgid":1,"source":"tiles.tsj"}],"layers":[]})";

struct Reader {
  const char* name;
  // Plants the hostile file for this reader and returns the read to run.
  std::function<std::function<bool()>(const fs::path& dir, const std::string& what)> prepare;
};

TEST_F(HostileFiles, EveryReaderRefusesPipesDevicesAndDirectories) {
  const Reader readers[] = {
      {"level file",
       [](const fs::path& d, const std::string& what) {
         Plant(d / "Level1.tmj", what);
         return std::function<bool()>([d] {
           std::string error;
           return engine::TiledMap::Load(d / "Level1.tmj", &error) != nullptr;
         });
       }},
      {"tileset",
       [](const fs::path& d, const std::string& what) {
         std::ofstream(d / "map.tmj") << MAP_WITH_TILESET;
         Plant(d / "tiles.tsj", what);
         return std::function<bool()>([d] {
           std::string error;
           return engine::TiledMap::Load(d / "map.tmj", &error) != nullptr;
         });
       }},
      {"remote settings",
       [](const fs::path& d, const std::string& what) {
         Plant(d / sdk::LocalRemoteSettings::FILE_NAME, what);
         return std::function<bool()>([d] {
           sdk::LocalRemoteSettings rs(d);
           sdk::RemoteSettingsStore::ValueMap values;
           return rs.ReadServerAnswer(values) == sdk::FetchStatus::Success;
         });
       }},
      {"text asset",
       [](const fs::path& d, const std::string& what) {
         Plant(d / "Mission.json", what);
         engine::Resources::SetAssetsDir(d);
         return std::function<bool()>([] { return engine::Resources::LoadText("Mission").has_value(); });
       }},
      {"input script",
       [](const fs::path& d, const std::string& what) {
         Plant(d / "script.txt", what);
         return std::function<bool()>([d] {
           std::string error;
           bool ok = LoadInputScript(d / "script.txt", error);
           ClearInputScript();
           return ok;
         });
       }},
  };
  for (const Reader& r : readers) {
    for (const std::string what : {"fifo", "zero", "directory"}) {
      SCOPED_TRACE(std::string(r.name) + " as " + what);
      SetUp();
      std::function<bool()> read = r.prepare(dir, what);
      EXPECT_EQ(RunBounded(read), "refused");
    }
  }
}

}  // namespace
