// The input script: good lines, and each kind of malformed line reported
// with its line number.
#include <gtest/gtest.h>
#include <ostream>

#include <cstdio>
#include <fstream>

#include "player/InputScript.h"

namespace {

using Button = TamsoControls::Button;

// Feeds text to the input script parser and compares the resulting events or the exact error
// message. ParseInputScript fills a caller's vector and takes the name to print in messages, so
// most cases need no file. LoadInputScript reads a path and keeps its events in shared storage,
// which LoadedInputScript reads and ClearInputScript empties. In both, a failure returns false and
// leaves its reason in the error string.
TEST(InputScriptParser, ReadsEventsCommentsAndBlankLines) {
  const char* text =
      "# a run and a jump\n"
      "\n"
      "0 press right\n"
      "  0.5   press jump   # held for a moment\n"
      "0.5 release jump\r\n"
      "2 release right\n"
      "3.25 press down\n"
      "4 press left\n"
      "4 press shoot\n";
  std::vector<ScriptedInput> ev;
  std::string error;
  ASSERT_TRUE(ParseInputScript(text, "run.txt", ev, error)) << error;
  ASSERT_EQ(ev.size(), 7u);
  EXPECT_EQ(ev[0].button, Button::Right);
  EXPECT_TRUE(ev[0].press);
  EXPECT_EQ(ev[0].line, 3);
  EXPECT_FLOAT_EQ(ev[1].time, 0.5f);
  EXPECT_EQ(ev[1].button, Button::Jump);
  EXPECT_FALSE(ev[2].press);
  // This line ends in \r\n: the carriage return must not become part of the button name. Its time
  // equals that of the line above, which is allowed.
  EXPECT_EQ(ev[2].line, 5);
  EXPECT_EQ(ev[4].button, Button::Down);
  EXPECT_FLOAT_EQ(ev[4].time, 3.25f);
  EXPECT_EQ(ev[5].button, Button::Left);
  EXPECT_EQ(ev[6].button, Button::Shoot);
}

// The text is parsed under the name s.txt, which therefore opens the location part of each
// expected message.
struct BadLine {
  const char* name;
  const char* text;
  const char* error;  // the whole message
};
// Failure messages name the case.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class InputScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrors, NameTheFileAndTheLine) {
  std::vector<ScriptedInput> ev;
  std::string error;
  EXPECT_FALSE(ParseInputScript(GetParam().text, "s.txt", ev, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptErrors,
    ::testing::Values(
        BadLine{"missing_button", "0 press right\n1 press\n", "tamso: s.txt:2: expected \"<seconds> press|release <button>\""},
        BadLine{"extra_word", "# c\n1 press jump now\n", "tamso: s.txt:2: unexpected \"now\" after the button"},
        BadLine{"bad_time", "\n\nsoon press jump\n", "tamso: s.txt:3: \"soon\" is not a time in seconds"},
        BadLine{"negative_time", "-1 press jump\n", "tamso: s.txt:1: \"-1\" is not a time in seconds"},
        BadLine{"time_with_junk", "1s press jump\n", "tamso: s.txt:1: \"1s\" is not a time in seconds"},
        BadLine{"not_finite", "inf press jump\n", "tamso: s.txt:1: \"inf\" is not a time in seconds"},
        BadLine{"bad_action", "1 hold jump\n", "tamso: s.txt:1: unknown action \"hold\" (press, release or tap)"},
        BadLine{"bad_button", "1 press up\n", "tamso: s.txt:1: unknown button \"up\" (left, right, down, jump or shoot)"},
        BadLine{"going_back", "2 press jump\n1 release jump\n", "tamso: s.txt:2: time 1 is before the line above"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptFile, LoadsAFileAndReportsAMissingOne) {
  std::string error;
  // The bracketed end of the message is the system's own text for a missing file.
  EXPECT_FALSE(LoadInputScript("/nonexistent/dir/script.txt", error));
  EXPECT_EQ(error, "tamso: /nonexistent/dir/script.txt: cannot open the file (No such file or directory)");
  // A directory is no script, not an empty one.
  EXPECT_FALSE(LoadInputScript(::testing::TempDir(), error));
  EXPECT_EQ(error, "tamso: " + ::testing::TempDir() + ": is a directory, not a file");

  const std::string path = ::testing::TempDir() + "hero_input_script.txt";
  {
    // The inner block closes the stream, so the text is on disk before the script is loaded.
    std::ofstream f(path);
    f << "0.1 press right\n0.2 release right\nbad\n";
  }
  EXPECT_FALSE(LoadInputScript(path, error));
  EXPECT_EQ(error, "tamso: " + path + ":3: expected \"<seconds> press|release <button>\"");
  {
    // Opening the stream again truncates the file, so the bad third line is gone and the same path
    // now loads.
    std::ofstream f(path);
    f << "0.1 press right\n0.2 release right\n";
  }
  ASSERT_TRUE(LoadInputScript(path, error)) << error;
  EXPECT_EQ(LoadedInputScript().size(), 2u);
  // The loaded events outlive this test, so they are cleared to keep them from reaching whatever
  // runs next in the process.
  ClearInputScript();
  std::remove(path.c_str());
}

}  // namespace
