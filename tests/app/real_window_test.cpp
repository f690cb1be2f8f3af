// Drives the program itself, in a window on a display of its own, with the X server's mouse.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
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
    /// The exit status when the process ends within `seconds`; otherwise it is killed, and this is empty.
    std::optional<int> waitWithin(std::chrono::seconds seconds) {
        const auto deadline = std::chrono::steady_clock::now() + seconds;
        while (waitpid(id, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(id, SIGKILL);
                wait();
                return std::nullopt;
            }
            std::this_thread::sleep_for(10ms);
        }
        id = 0;
        return status;
    }
    /// Whether the process, asked to end, ends within `seconds` and with success.
    bool stopsWithin(std::chrono::seconds seconds) {
        kill(id, SIGTERM);
        return waitWithin(seconds) == 0;
    }
    /// The seconds from SIGTERM until the process has ended with success, or by the signal itself
    /// before it could handle it; a minute if it does not.
    double secondsToStop() {
        const auto start = std::chrono::steady_clock::now();
        kill(id, SIGTERM);
        while (waitpid(id, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > 10s) {
                kill(id, SIGKILL);
                wait();
                return 60;
            }
            std::this_thread::sleep_for(1ms);
        }
        id = 0;
        const bool ended = status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        return ended ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : 60;
    }

    /// The resident memory in kilobytes.
    long residentKilobytes() const {
        std::ifstream facts(fmt::format("/proc/{}/status", id));
        for (std::string line; std::getline(facts, line);)
            if (line.starts_with("VmRSS:"))
                return std::stol(line.substr(6));
        return 0;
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

/// Variables of the environment, set for the programs that a test starts and put back after it, so
/// that the tests that run after it in the same process find them as they were.
class Environment {
public:
    Environment() = default;
    Environment(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : former)
            value ? setenv(name.c_str(), value->c_str(), true) : unsetenv(name.c_str());
    }

    void set(const std::string& name, const std::string& value) {
        if (const char* was = std::getenv(name.c_str()); !former.contains(name))
            former[name] = was ? std::optional<std::string>(was) : std::nullopt;
        setenv(name.c_str(), value.c_str(), true);
    }

private:
    std::map<std::string, std::optional<std::string>> former;
};

/// A display of its own, with the game's environment set for it.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(keepTrying([&] { return !displayOf(server).empty(); })) << server.output();
        environment.set("DISPLAY", displayOf(server));
        environment.set("SDL_VIDEODRIVER", "x11");
        environment.set("ALSOFT_DRIVERS", "none");
        std::ofstream("leaks.txt") << "leak:libdbus-1\n"; // It keeps a buffer from the window's opening.
        environment.set("LSAN_OPTIONS", "suppressions=" + fs::absolute("leaks.txt").string());
    }

    static auto logged(const Process& game, const char* text) {
        return [&game, text] { return game.output().find(text) != std::string::npos; };
    }

    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("bramblenuts");
    const Process server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
        "xvfb.log"};
    Environment environment;
};

/// The names, sizes and times of change of what a folder holds.
std::string listing(const fs::path& folder) {
    std::string text;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        text +=
            fmt::format("{} {} {}\n", entry.path().string(), entry.is_regular_file() ? entry.file_size() : 0,
                        entry.last_write_time().time_since_epoch().count());
    return text;
}

TEST_F(RealWindow, TheMouseLeadsFromTheAgeScreenIntoTheFirstLevelWithNoSoundDevice) {
    Process game({program, "--size", "1024x768"}, "game.log");
    const auto logged = [&](const char* text) { return RealWindow::logged(game, text); };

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

TEST_F(RealWindow, ASecondCopyInTheSameFolderSaysSoInALineAndLeavesTheFolderAlone) {
    fs::create_directory("data");
    fs::current_path("data");
    Process first({program, "--size", "1024x768"}, "../first.log");
    ASSERT_TRUE(keepTrying(logged(first, "year from="))) << first.output();
    const std::string before = listing(".");

    Process second({program, "--size", "1024x768"}, "../second.log");
    const auto status = second.waitWithin(10s);
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << second.output();
    EXPECT_THAT(second.output(),
                testing::MatchesRegex("bramblenuts: another copy of the game is already open [^\n]+\n"));
    EXPECT_EQ(listing("."), before);

    // A throw-away account is nobody's progress.
    Process oneScene({program, "--scene", "age", "--size", "1024x768"}, "../scene.log");
    ASSERT_TRUE(keepTrying(logged(oneScene, "year from="))) << oneScene.output();
    EXPECT_EQ(oneScene.stop(), 0) << oneScene.output();
    EXPECT_EQ(first.stop(), 0) << first.output();
}

TEST_F(RealWindow, EndsWithinAFewFramesOfSigtermWhateverItIsDoing) {
#ifdef __SANITIZE_ADDRESS__
    // Its shadow of the memory takes the system longer to take down than the game's whole end.
    constexpr double longestEnd = 3;
#else
    constexpr double longestEnd = 0.3;
#endif
    const auto clicks = [] {
        return std::make_unique<Process>(std::vector<std::string>{"xdotool", "mousemove", "40", "40", "click",
                                                                  "--repeat", "30000", "--delay", "0", "1"},
                                         "hand.log");
    };
    const struct {
        const char* state;
        const char* scene;
        double after; ///< Seconds from the start; below 0 once the age screen is up.
        bool flood;
    } cases[] = {
        // Start-up and a scene's loading are long stretches with no frame between.
        {"starting", "", 0.05, false},
        {"starting", "", 0.15, false},
        {"loading the map", "index", 0.05, false},
        {"loading the map", "index", 0.1, false},
        {"loading a level", "scene-5", 0.1, false},
        {"waiting", "", -1, false},
        {"flooded", "", -1, true},
    };
    for (const auto& c : cases) {
        // A game that is slow to end is slow every time; a busy machine only now and then.
        double fastest = 60;
        std::string output;
        for (int attempt = 0; attempt < 3 && fastest >= longestEnd; ++attempt) {
            std::vector<std::string> arguments{program, "--size", "1024x768"};
            if (*c.scene)
                arguments.insert(arguments.end(), {"--scene", c.scene});
            Process game(arguments, "game.log");
            if (c.after >= 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(c.after));
            else
                ASSERT_TRUE(keepTrying(logged(game, "year from="))) << game.output();
            std::unique_ptr<Process> hand = c.flood ? clicks() : nullptr;
            if (hand)
                std::this_thread::sleep_for(1s);
            fastest = std::min(fastest, game.secondsToStop());
            output = game.output();
        }
        EXPECT_LT(fastest, longestEnd) << c.state << " " << c.after << " s\n" << output;
    }
}

TEST_F(RealWindow, AFloodOfClicksNeitherFillsTheMemoryNorKeepsTheGameFromClosing) {
    // The address sanitizer would keep freed memory aside, where it counts as grown.
    environment.set("ASAN_OPTIONS", "quarantine_size_mb=0");
    Process game({program, "--size", "1024x768"}, "game.log");
    ASSERT_TRUE(keepTrying(logged(game, "year from="))) << game.output();
    const auto flood = [] {
        // Together well over ten thousand clicks a second, on the backdrop.
        const std::vector<std::string> clicks{"xdotool",  "mousemove", "40",      "40", "click",
                                              "--repeat", "30000",     "--delay", "0",  "1"};
        std::vector<std::unique_ptr<Process>> hands;
        for (int hand = 0; hand < 4; ++hand)
            hands.push_back(std::make_unique<Process>(clicks, fmt::format("hand-{}.log", hand)));
        for (const auto& hand : hands)
            hand->wait();
    };
    flood(); // Also while the screen finishes loading.
    // The window system's queues keep the memory of the events that wait in them for reuse, so a
    // game that falls behind under load grows once by what waited at the most. Two floods fill them
    // about as far as a third can.
    flood();
    const long before = game.residentKilobytes();
    flood();
    // A game that kept even 40 bytes of each of these 240000 presses and releases would grow by
    // 10 MB, and one that kept every event by several times that.
    EXPECT_LT(game.residentKilobytes() - before, 8 << 10);
    EXPECT_TRUE(game.stopsWithin(10s)) << game.output();
}

} // namespace
