// Start-up: the whole process, from exec to the first painted frame of the main window,
// against a Qt Widgets window with one line of text built the same way, and for reference an
// empty one; and the peak resident memory of each, the workbench's with every page built.
#include "harness.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

extern char** environ;

namespace {

struct Run {
    double ms;      // until the first frame
    double readyMs; // until every page is built and the event loop idle
    double peakMb;
};

// Starts `program`, times it until it reports its first frame and until it reports itself
// ready, and collects its peak memory.
std::optional<Run> run(const std::filesystem::path& program)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};

    const bench::Stopwatch time;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }

    // Reads until `line` has come, within ten seconds of the last output; the time it came.
    std::string said;
    const auto until = [&](const std::string& line) -> std::optional<double> {
        pollfd readable{out[0], POLLIN, 0};
        while (said.find(line) == std::string::npos && poll(&readable, 1, 10000) > 0) {
            char buffer[64];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            said.append(buffer, static_cast<std::size_t>(n));
        }
        return said.find(line) == std::string::npos ? std::nullopt : std::optional(time.ms());
    };
    const std::optional<double> firstFrame = until("first frame\n");
    const std::optional<double> ready = firstFrame ? until("ready\n") : std::nullopt;
    close(out[0]);
    const bool framed = said.starts_with("first frame\n") && ready;
    if (!framed)
        kill(child, SIGKILL);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!framed)
        return std::nullopt;
    return Run{*firstFrame, *ready, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

} // namespace

int main()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto workbench = here / "startup_workbench";
    const auto empty = here / "startup_empty_window";
    const auto label = here / "startup_label_window";
    const auto whole = here / "startup_workbench_whole";

    // One untimed start of each fills the file and font caches.
    run(workbench);
    run(empty);
    run(label);
    run(whole);

    constexpr int kRuns = 31;
    std::vector<double> time, ready, memory, labelTime, labelReady, labelMemory, emptyTime,
        emptyMemory, wholeTime;
    for (int i = 0; i < kRuns; ++i) {
        if (const auto r = run(workbench)) {
            time.push_back(r->ms);
            ready.push_back(r->readyMs);
            memory.push_back(r->peakMb);
        }
        if (const auto r = run(label)) {
            labelTime.push_back(r->ms);
            labelReady.push_back(r->readyMs);
            labelMemory.push_back(r->peakMb);
        }
        if (const auto r = run(empty)) {
            emptyTime.push_back(r->ms);
            emptyMemory.push_back(r->peakMb);
        }
        if (const auto r = run(whole))
            wholeTime.push_back(r->ms);
    }
    // Held against the window with one line of text: an empty window never starts the font
    // system before its frame, which no window with text can avoid.
    bench::report(QStringLiteral("startup: exec to first frame"), time, labelTime, "ms",
                  "ratio<=1.2");
    bench::report(QStringLiteral("startup: against an empty window"), time, emptyTime, "ms", "-");
    bench::report(QStringLiteral("startup: every page built before the first frame"), wholeTime,
                  labelTime, "ms", "-");
    // Ready: every page built and nothing left queued; the window is ready as it is shown.
    bench::report(QStringLiteral("startup: exec to ready, every page built, loop idle"), ready,
                  labelReady, "ms", "-");
    bench::report(QStringLiteral("startup: peak resident memory, every page built"), memory,
                  labelMemory, "MB", "delta<=8");
    bench::report(QStringLiteral("startup: peak resident memory against an empty window"), memory,
                  emptyMemory, "MB", "-");
    return 0;
}
