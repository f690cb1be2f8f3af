// Drives the program itself, in a window on a display of its own, with the X server's mouse.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

/// A child process that writes into a file, and ends with this object or with the test.
class Process {
public:
    Process(std::vector<std::string> arguments, fs::path outputFile) : file(std::move(outputFile)) {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        const int output = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        id = fork();
        if (id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(output, STDOUT_FILENO);
            dup2(output, STDERR_FILENO);
            execvp(pointers[0], pointers.data());
            _exit(127);
        }
        close(output);
    }
    Process(const Process&) = delete;
    ~Process() { stop(); }

    /// The exit status, which is 0 for success.
    int wait() {
        if (id > 0)
            waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }
    int stop() {
        if (id > 0)
            kill(id, SIGTERM);
        return wait();
    }

    std::string output() const { return (std::stringstream() << std::ifstream(file).rdbuf()).str(); }

private:
    fs::path file;
    pid_t id = 0;
    int status = 0;
};

/// Repeats `attempt` until `done`. How long a busy machine takes over anything cannot be known.
bool keepTrying(
    const std::function<bool()>& done, const std::function<void()>& attempt = [] {}) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        attempt();
        std::this_thread::sleep_for(200ms);
    }
    return true;
}

/// The number that Xvfb writes on a line of its own once it listens; empty until then.
std::string displayOf(const Process& server) {
    std::istringstream lines(server.output());
    for (std::string line; std::getline(lines, line) && !lines.eof();)
        if (!line.empty() && line.find_first_not_of("0123456789") == line.npos)
            return ":" + line;
    return "";
}

/// The window fills the display. Points are in the scene.
void dragMouse(int x, int y, int down) {
    const std::string column = std::to_string(512 + x);
    Process({"xdotool", "mousemove", column, std::to_string(384 - y), "mousedown", "1", "mousemove", column,
             std::to_string(384 - y + down), "mouseup", "1"},
            "xdotool.log")
        .wait();
}

void click(int x, int y) {
    dragMouse(x, y, 0);
}

TEST(RealWindow, TheMouseLeadsFromTheAgeScreenIntoTheFirstLevelWithNoSoundDevice) {
    const Process server(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
        "xvfb.log");
    ASSERT_TRUE(keepTrying([&] { return !displayOf(server).empty(); })) << server.output();
    setenv("DISPLAY", displayOf(server).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("ALSOFT_DRIVERS", "none", true);
    std::ofstream("leaks.txt") << "leak:libdbus-1\n"; // It keeps a buffer from the window's opening.
    setenv("LSAN_OPTIONS", "suppressions=leaks.txt", true);

    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("bramblenuts");
    Process game({program, "--size", "1024x768"}, "game.log");
    const auto logged = [&](const char* text) {
        return [&game, text] { return game.output().find(text) != std::string::npos; };
    };

    ASSERT_TRUE(keepTrying(logged("year from="))) << game.output();
    ASSERT_TRUE(keepTrying(logged("gdpr awake"), [] {
        dragMouse(196, 100, 110);
        click(0, -244);
    })) << game.output();
    // The accept button and the start button lie under one point.
    ASSERT_TRUE(keepTrying(logged("GameStart"), [] { click(0, -244); })) << game.output();
    ASSERT_TRUE(keepTrying(logged("main destroyed"), [] { click(0, -244); })) << game.output();
    ASSERT_TRUE(keepTrying(logged("scene-1 started"), [] { click(0, -244); })) << game.output();

    EXPECT_EQ(game.stop(), 0) << game.output();
    EXPECT_THAT(game.output(), testing::Not(testing::HasSubstr("error:")));
    EXPECT_THAT(game.output(), testing::HasSubstr("There is no sound device"));
    EXPECT_TRUE(fs::exists("account.save"));
}

} // namespace
