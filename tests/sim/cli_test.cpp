// rt1052-sim as a user meets it with wrong or hostile input: each refusal names its reason and
// ends with its exit status, and no output file harms what stood at its path.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/csv_fields.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string output;  // standard output and standard error
};

// Where the simulator's standard output goes: the log with its standard error, a full disk, or
// nowhere (closed).
enum class Stdout { Log, Full, Closed };

// How the simulator is started, beside its arguments.
struct Launch {
  std::vector<std::string> env = {};  // NAME=VALUE
  Stdout out = Stdout::Log;
  rlim_t file_size_limit = 0;  // when positive, caps the size of any file written, as a full disk would
};

// Runs the simulator with `args`, without a display unless `launch` names one.
Result run_sim(const std::vector<std::string>& args, const fs::path& log, const Launch& launch = {}) {
  std::vector<char*> argv{const_cast<char*>(RT1052_SIM)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 2);
    if (launch.out == Stdout::Log) ::dup2(out, 1);
    if (launch.out == Stdout::Full) ::dup2(::open("/dev/full", O_WRONLY), 1);
    if (launch.out == Stdout::Closed) ::close(1);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) ::unsetenv(name);
    for (const std::string& setting : launch.env) ::putenv(const_cast<char*>(setting.c_str()));
    if (launch.file_size_limit > 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{launch.file_size_limit, launch.file_size_limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  std::ifstream in(log);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}

class SimCommandLine : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "folder");
    std::ofstream(dir_ / "empty.txt");
    ::mkfifo((dir_ / "pipe").c_str(), 0600);
    fs::create_directories(dir_ / "programs" / "boot.elf");  // a folder where an ELF file belongs
    std::ofstream(dir_ / "programs" / "flash.bin");
    // A press on the carousel long after the start screen came up: it switches the panel again.
    std::ofstream(dir_ / "late_touch.txt") << "30000 press 283 422\n30100 release\n";
  }
  // Every "@" in an argument stands for the test's own directory.
  std::vector<std::string> in_dir(std::vector<std::string> args) const {
    for (std::string& arg : args) {
      for (std::size_t at = arg.find('@'); at != std::string::npos; at = arg.find('@', at)) {
        arg.replace(at, 1, dir_.string());
        at += dir_.string().size();
      }
    }
    return args;
  }

  test_support::ScratchFolder folder_{"sim_cli"};
  const fs::path dir_ = folder_.path();
};

TEST_F(SimCommandLine, WrongInputIsRefusedWithItsReasonAndStatus) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
    Launch launch = {};
    std::string absent = {};  // what the output must not hold
  };
  const std::string long_value(100000, 'x');
  const std::string shown = std::string(64, 'x') + "... (100000 bytes)";
  const std::string summary_unwritten = "cannot write the summary to standard output: ";
  const Case cases[] = {
      {{"--until", "ms:30744573456183"}, 64, "--until: ms:30744573456183 is past the last moment virtual time can count"},
      {{"--until", "ms:18446744073709551615"}, 64, "--until: ms:18446744073709551615 is past the last moment"},
      {{"--until", "frame:0"}, 64, "--until: frame:0 never comes"},
      {{"--screenshot", "frame:0:@/a.png"}, 64, "--screenshot: frame:0 never comes"},
      {{"--screenshot", "ms:30744573456183:@/a.png"}, 64, "--screenshot: ms:30744573456183 is past the last moment"},
      {{"--until", "\x1b]2;owned\x07"}, 64, "--until: not a moment of the run: \\x1B]2;owned\\x07"},
      {{"--until", long_value}, 64, "--until: not a moment of the run: " + shown + "\n", {}, long_value.substr(0, 65)},
      {{long_value}, 64, "unknown option " + shown + "\n"},
      // An empty value names nothing, whatever the option.
      {{"--touch-script", ""}, 64, "--touch-script was given an empty value"},
      {{"--bus-trace", ""}, 64, "--bus-trace was given an empty value"},
      {{"--frames", ""}, 64, "--frames was given an empty value"},
      {{"--screenshot", ""}, 64, "--screenshot was given an empty value"},
      {{"--until", ""}, 64, "--until was given an empty value"},
      {{"--arm", ""}, 64, "--arm was given an empty value"},
      {{"--touch-script", "@/folder"}, 64, "@/folder: not a regular file, so not a touch script"},
      {{"--touch-script", "/dev/zero"}, 64, "/dev/zero: not a regular file, so not a touch script"},
      {{"--touch-script", "@/empty.txt", "--until", "main"}, 0, "stopped: reached main"},
      // Any output that cannot be created or written ends the run with 1, before it or during it.
      {{"--bus-trace", "@/folder/none/t.csv"}, 1, "--bus-trace: cannot create @/folder/none/t.csv: No such file"},
      {{"--frames", "@/empty.txt/frames"}, 1, "--frames: cannot make @/empty.txt/frames: Not a directory"},
      {{"--bus-trace", "/dev/full", "--until", "main"}, 1, "--bus-trace: cannot write /dev/full: No space left on device"},
      {{"--bus-trace", "@/t.csv", "--until", "main"}, 0, "stopped: reached main"},
      {{"--screenshot", "main:@/folder"}, 1, "cannot write @/folder: it exists and is not a regular file"},
      {{"--screenshot", "main:@/none/s.png"}, 1, "cannot write @/none/s.png: cannot create a file beside it"},
      {{"--until", "ms:100", "--screenshot", "ms:101:@/late.png"}, 1, "no screenshot @/late.png: the run stopped before"},
      {{"--until", "main"}, 1, summary_unwritten + "No space left on device", {{}, Stdout::Full}},
      {{"--until", "main"}, 1, summary_unwritten + "Bad file descriptor", {{}, Stdout::Closed}},
      {{"--arm", "@/folder"}, 64, "the flash image @/folder is not a regular file"},
      {{"--arm", "@/pipe"}, 64, "the flash image @/pipe is not a regular file"},
      {{"--arm", "/dev/zero"}, 64, "the flash image /dev/zero is not a regular file"},
      {{"--arm", "@/none.bin"}, 64, "cannot read the flash image @/none.bin: No such file"},
      {{"--arm", "@/programs/flash.bin"}, 64, "@/programs/boot.elf is not a regular file"},
      // Without a display the refusal is ours alone; a display that does not answer is named.
      {{"--window", "--until", "main"}, 64, "rt1052-sim: --window: no display to open the window on", {},
       "XDG_RUNTIME_DIR"},
      {{"--window", "--until", "main"}, 64, "--window: no display answers at DISPLAY=:9999;", {{"DISPLAY=:9999"}}},
      {{"--help"}, 0, "usage: rt1052-sim [--arm [FLASH_BIN]]"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> args = in_dir(c.args);
    SCOPED_TRACE(args.empty() ? "" : args.back().substr(0, 80));
    const Result result = run_sim(args, dir_ / "log", c.launch);
    EXPECT_EQ(result.status, c.status) << result.output;
    EXPECT_NE(result.output.find(in_dir({c.message})[0]), std::string::npos) << result.output;
    if (!c.absent.empty()) {
      EXPECT_EQ(result.output.find(c.absent), std::string::npos) << result.output;
    }
    EXPECT_EQ(result.output.find('\x1b'), std::string::npos) << "a raw control byte reached the terminal";
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// The firmware shows three frames by itself: a fourth comes only from a touch, and without one
// the run gives up 20 s after the last frame or the touch script's end, in either mode.
TEST_F(SimCommandLine, AFrameNothingCanBringAnyMoreEndsTheRun) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string summary;
  };
  const std::string quiet = "did not come: no frame for 20 s of virtual time, with nothing left in the touch script";
  const Case cases[] = {
      {{"--until", "frame:4"}, 1, "3 frames shown, stopped: frame:4 " + quiet},
      {{"--until", "frame:3"}, 0, "3 frames shown, stopped: reached frame:3"},
      {{"--until", "frame:4", "--touch-script", "@/late_touch.txt"}, 0, "4 frames shown, stopped: reached frame:4"},
      {{"--arm", "--until", "frame:4"}, 1, "3 frames shown, stopped: frame:4 " + quiet},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> args = in_dir(c.args);
    std::string command;
    for (const std::string& arg : args) command += arg + " ";
    SCOPED_TRACE(command);
    const Result result = run_sim(args, dir_ / "log");
    EXPECT_EQ(result.status, c.status) << result.output;
    EXPECT_NE(result.output.find(c.summary), std::string::npos) << result.output;
  }
}

TEST_F(SimCommandLine, APictureThatCannotBeWrittenLeavesWhatWasThere) {
  std::ofstream(dir_ / "kept.png") << "the picture of an earlier run";
  fs::create_symlink(dir_ / "kept.png", dir_ / "link.png");
  struct Case {
    const char* target;
    rlim_t file_size_limit;
    const char* reason;
  };
  const Case cases[] = {
      {"kept.png", 200, "File too large"},  // the disk fills up in the middle of the picture
      {"link.png", 0, "it exists and is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const fs::path target = dir_ / c.target;
    const Result result = run_sim({"--until", "main", "--screenshot", "main:" + target.string()}, dir_ / "log",
                                  {{}, Stdout::Log, c.file_size_limit});
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("cannot write " + target.string() + ": " + c.reason), std::string::npos)
        << result.output;
    std::ifstream kept(dir_ / "kept.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the picture of an earlier run");
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
    for (const auto& entry : fs::directory_iterator(dir_)) {
      EXPECT_NE(entry.path().filename().string().front(), '.') << "left behind: " << entry.path();
    }
  }

  // A picture that can be written replaces the earlier one, and leaves the link alone.
  const Result result = run_sim({"--until", "main", "--screenshot", "main:" + (dir_ / "kept.png").string()},
                                dir_ / "log");
  EXPECT_EQ(result.status, 0) << result.output;
  std::ifstream png(dir_ / "kept.png", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(png), {}).substr(0, 4), "\x89PNG");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
}

// The flash image's task names come from target memory: a damaged image names its GUI task as
// it likes, and the summary and the bus trace show the name escaped, and quoted where a comma
// or a double quote would split it.
TEST_F(SimCommandLine, TaskNamesFromTheImageAreShownEscapedAndQuoted) {
  const fs::path build = TARGET_BUILD_DIR;
  std::ifstream in(build / "flash.bin", std::ios::binary);
  const std::string original(std::istreambuf_iterator<char>(in), {});
  const std::size_t at = original.find(std::string("GUI_TASK\0", 9));
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(original.find(std::string("GUI_TASK\0", 9), at + 1), std::string::npos);
  for (const char* elf : {"boot.elf", "app.elf"}) fs::copy_file(build / elf, dir_ / elf);

  struct Case {
    std::string name;  // 8 bytes, in place of GUI_TASK
    std::string shown;
  };
  const Case cases[] = {
      {"GUI TASK", "GUI TASK"},
      {"A,B\"\x1b[2J", "\"A,B\"\"\\x1B[2J\""},
      {"\xff\xfe_TASK\x07", "\\xFF\\xFE_TASK\\x07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    std::string image = original;
    image.replace(at, 8, c.name);
    std::ofstream(dir_ / "flash.bin", std::ios::binary) << image;
    const Result result = run_sim(
        {"--arm", (dir_ / "flash.bin").string(), "--until", "frame:2", "--bus-trace", (dir_ / "t.csv").string()},
        dir_ / "log");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("; run time: " + c.shown + " "), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find('\x1b'), std::string::npos) << "a raw control byte reached the terminal";

    std::ifstream trace(dir_ / "t.csv");
    std::size_t named = 0;
    for (std::string line; std::getline(trace, line);) {
      const std::vector<std::string> fields = test_support::csv_fields(line);
      ASSERT_EQ(fields.size(), 6u) << line;
      if (line.size() >= c.shown.size() && line.compare(line.size() - c.shown.size(), c.shown.size(), c.shown) == 0) {
        ++named;
      }
    }
    EXPECT_GT(named, 0u) << "no access of the GUI task in the trace";
  }
}

}  // namespace
