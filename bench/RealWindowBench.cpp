// The client in a real window of a virtual screen, as on a desktop without a graphics card: what it costs
// with the renderer that it chooses there, against SDL's software renderer asked for by name.

#include "Budget.h"
#include "engine/core/Failure.h"

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace jade::bench {
namespace {

/// A program of its own, whose standard input and output this holds.
class Child {
public:
    /// `extraEnvironment` is added to this process's own.
    Child(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment) {
        int input[2], output[2];
        ensure(pipe2(input, O_CLOEXEC) == 0 && pipe2(output, O_CLOEXEC) == 0, "cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        std::vector<std::string> environment = extraEnvironment;
        for (char** each = environ; *each; ++each) environment.emplace_back(*each);
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> all;
            for (std::string& text : texts) all.push_back(text.data());
            all.push_back(nullptr);
            return all;
        };
        std::vector<char*> argv = pointers(arguments), envp = pointers(environment);
        const int failure = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        in_ = input[1];
        out_ = fdopen(output[0], "r");
        ensure(failure == 0, "cannot start {}: {}", arguments[0], std::strerror(failure));
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        close(in_);
        fclose(out_);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    /// The next line of its output, without the line's end; empty at its end.
    std::string readLine() {
        std::string line;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';) line += static_cast<char>(c);
        return line;
    }

    void write(std::string_view text) const {
        ensure(::write(in_, text.data(), text.size()) == static_cast<ssize_t>(text.size()), "cannot write");
    }

    /// The processor time of all of its threads so far, in seconds.
    double processorSeconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", pid_));
        std::string field;
        std::getline(stat, field, ')'); // The name may hold spaces.
        double user = 0, system = 0;
        for (int number = 3; number < 14 && stat >> field; ++number) {
        }
        stat >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    double residentMegabytes() const {
        double pages = 0;
        std::ifstream(fmt::format("/proc/{}/statm", pid_)) >> pages >> pages;
        return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }

private:
    pid_t pid_ = 0;
    int in_ = -1;
    FILE* out_ = nullptr;
};

/// An X server of its own with a screen in memory, as a remote desktop or a machine without a graphics card
/// has. Its OpenGL rasterises on the processor.
class VirtualScreen {
public:
    VirtualScreen()
        : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-nolisten", "tcp"}, {}) {
        display_ = ":" + server_.readLine();
        ensure(display_ != ":", "Xvfb did not start");
    }
    const std::string& display() const { return display_; }

private:
    Child server_;
    std::string display_;
};

/// The client in a window of that screen, answering drive's commands.
class Windowed {
public:
    Windowed(const VirtualScreen& screen, bool asksForSoftware)
        : client_({DRIVE_PROGRAM, "--window"}, environment(screen, asksForSoftware)) {}

    /// Its answer, which was ok.
    std::string run(std::string_view command) {
        client_.write(fmt::format("{}\n", command));
        std::string answer = client_.readLine();
        ensure(answer.starts_with(R"({"ok":true)"), "{}: {}", command,
               answer.empty() ? "drive ended" : answer);
        return answer;
    }

    struct Cost {
        double seconds = 0; ///< Of processor time.
        double cores = 0;   ///< That time over the time that passed.
    };

    /// What `seconds` of frames cost.
    Cost costOf(int seconds) {
        const auto start = std::chrono::steady_clock::now();
        const double before = client_.processorSeconds();
        run(fmt::format("wait {}", seconds));
        const double spent = client_.processorSeconds() - before;
        return {spent,
                spent / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    }

    double residentMegabytes() const { return client_.residentMegabytes(); }

private:
    static std::vector<std::string> environment(const VirtualScreen& screen, bool asksForSoftware) {
        std::vector<std::string> all{"DISPLAY=" + screen.display()};
        if (asksForSoftware) all.emplace_back("SDL_RENDER_DRIVER=software");
        return all;
    }

    Child client_;
};

constexpr int measuredSeconds = 5;
constexpr double mostCostlier = 1.15;

struct Measured {
    Windowed::Cost login, town;
    double townMegabytes = 0;
};

/// The login screen, then the town, with the practice server.
Measured measure(const VirtualScreen& screen, bool asksForSoftware) {
    Windowed client(screen, asksForSoftware);
    Measured measured;
    client.run("wait 2");
    measured.login = client.costOf(measuredSeconds);
    client.run("enter");
    client.run("say map 2");
    client.run("wait 3");
    const std::string place = client.run("node mainUILayer/MainUI(Clone)/NowPositionView(Clone)/mapName");
    ensure(place.find(R"("text":"龙城")") != std::string::npos, "the hero is not in the town: {}", place);
    measured.town = client.costOf(measuredSeconds);
    measured.townMegabytes = client.residentMegabytes();
    return measured;
}

void realWindow(benchmark::State& state) {
    Measured chosen, software;
    for ([[maybe_unused]] auto each : state) {
        try {
            const VirtualScreen screen;
            chosen = measure(screen, false);
            software = measure(screen, true);
        } catch (const std::exception& failure) {
            return state.SkipWithError(failure.what());
        }
    }
    budget("processor time of the login screen in a real window, against the software renderer's",
           chosen.login.seconds / software.login.seconds, mostCostlier, "times");
    budget("processor time of the town in a real window, against the software renderer's",
           chosen.town.seconds / software.town.seconds, mostCostlier, "times");
    budget("resident memory of the town in a real window", chosen.townMegabytes, 150, "MB");
    state.counters["login cores"] = chosen.login.cores;
    state.counters["login cores, software"] = software.login.cores;
    state.counters["town cores"] = chosen.town.cores;
    state.counters["town cores, software"] = software.town.cores;
}
BENCHMARK(realWindow)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jade::bench
