// The local picture loader: local files only, within the size limits, with a
// cache by address; and the local review flow.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "sdk/LocalImageDownload.h"
#include "sdk/LocalReview.h"
#include "tests/sdk/sdk_test_support.h"

namespace {

using engine::Color32;
using engine::PixelImage;
using sdk::LocalImageDownload;

// Shares a loader and a folder for its pictures. Members are destroyed in reverse order, so the
// loader goes before the folder it reads from.
class LocalImageDownloadTest : public sdk::testing::SdkTest {
 protected:
  // Loads and pumps; nullopt when the answer said so, and fails when none came.
  std::optional<PixelImage> Load(const std::string& url, bool useCache = true) {
    // Kept apart from got, because nullopt is itself a valid answer, meaning the load failed.
    bool answered = false;
    std::optional<PixelImage> got;
    // The callback captures locals by reference, which works because the pump below runs it before
    // this helper returns.
    loader.Load(url, useCache, [&](std::optional<PixelImage> p) {
      answered = true;
      got = std::move(p);
    });
    EXPECT_FALSE(answered) << "answers come at a later pump";
    sdk::MainThread::Pump();
    EXPECT_TRUE(answered);
    return got;
  }
  std::string SavePicture(const std::string& name, int w, int h) {
    const std::filesystem::path file = dir.Path() / name;
    // One flat colour, so any pixel can be checked; the green value of 200 is the one looked up
    // later.
    PixelImage(w, h, Color32{10, 200, 30, 255}).SavePng(file);
    return file.string();
  }
  sdk::testing::TempDir dir;
  LocalImageDownload loader;
};

TEST_F(LocalImageDownloadTest, LocalPicturesLoadByPathOrFileLink) {
  const std::string path = SavePicture("a.png", 5, 3);
  // The cache is off, so each form of the address has to find and decode the file itself.
  for (const std::string& url : {path, "file://" + path}) {
    std::optional<PixelImage> p = Load(url, false);
    ASSERT_TRUE(p) << url;
    EXPECT_EQ(p->Width(), 5);
    EXPECT_EQ(p->Height(), 3);
    EXPECT_EQ(p->Get(2, 1).g, 200);
  }
}

TEST_F(LocalImageDownloadTest, RemoteMissingOversizedAndBrokenPicturesFail) {
  // One pixel over the allowed side, in a file that is otherwise a valid picture.
  const std::string tooWide = SavePicture("wide.png", LocalImageDownload::MAX_SIDE + 1, 2);
  dir.Write("broken.png", "not a picture");
  // Beside the named files, the rows cover an empty address, two remote schemes, a file link
  // without a path, and a folder given as a picture.
  const std::string cases[] = {"",
                               "https://example.org/me.png",
                               "ftp://example.org/me.png",
                               "file://",
                               (dir.Path() / "missing.png").string(),
                               dir.Path().string(),
                               tooWide,
                               (dir.Path() / "broken.png").string()};
  for (const std::string& url : cases) EXPECT_FALSE(Load(url)) << url;
  // One byte over the allowed file size.
  dir.Write("huge.png", std::string(LocalImageDownload::MAX_FILE_BYTES + 1, 'x'));
  EXPECT_FALSE(Load((dir.Path() / "huge.png").string()));
}

// The first load reads the file and fills the cache. Once the file is deleted, the second can only
// succeed from memory, and the third, with the cache refused, goes back to the disk and fails.
TEST_F(LocalImageDownloadTest, CachedAddressesAnswerFromMemoryOnlyWhenAsked) {
  const std::string path = SavePicture("c.png", 2, 2);
  ASSERT_TRUE(Load(path, true));
  std::filesystem::remove(path);
  EXPECT_TRUE(Load(path, true));
  EXPECT_FALSE(Load(path, false));
}

TEST_F(LocalImageDownloadTest, AnswersOfAReplacedLoaderAreDropped) {
  auto other = std::make_unique<LocalImageDownload>();
  bool answered = false;
  other->Load(SavePicture("d.png", 2, 2), false, [&](std::optional<PixelImage>) { answered = true; });
  // The loader is destroyed between the request and the pump, with its answer still due. The
  // callback must then not run, as its owner may be gone too.
  other.reset();
  sdk::MainThread::Pump();
  EXPECT_FALSE(answered);
}

TEST_F(LocalImageDownloadTest, LocalReviewRequestsAndLaunchesWithoutErrors) {
  sdk::LocalReview review;
  // Starting at -1 makes the later 0 prove that the callback ran, not just that no error was
  // stored.
  int requestError = -1, launchError = -1;
  sdk::ReviewInfo info;
  review.RequestReviewFlow([&](int e, sdk::ReviewInfo i) {
    requestError = e;
    info = i;
  });
  // The info needed for the launch arrives only in this pump, so the request must be pumped before
  // LaunchReviewFlow is called.
  sdk::MainThread::Pump();
  EXPECT_EQ(requestError, 0);
  EXPECT_FALSE(info.token.empty());
  review.LaunchReviewFlow(info, [&](int e) { launchError = e; });
  sdk::MainThread::Pump();
  EXPECT_EQ(launchError, 0);
  EXPECT_EQ(review.launches(), 1);
}

}  // namespace
