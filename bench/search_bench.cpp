// The first run's drive search over a large tree without the soundbank, against `find` over the same
// tree. The tree is generated once: 20 x 20 x 49 directories (20,020) with 10 files each (200,200),
// half of them of the kinds the search's file list shows.
#include "apps/Host.h"
#include "apps/KvxProgram.h"
#include "panel/Main.h"
#include "platform/Machine.h"
#include "platform/MachineLayout.h"
#include "setup/Installer.h"
#include "setup/Splashscreen.h"
#include "toolkit/Application.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. BM_Find passes it on so that the child runs with
// the benchmark's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Files go into all three levels: 19,600 leaf, 400 middle and 20 top directories make 20,020, and
// ten files in each make 200,200.
constexpr int top_directories = 20;
constexpr int middle_directories = 20;
constexpr int leaf_directories = 49;
constexpr int files_per_directory = 10;

// Pads the number to at least five digits, so ("F", 12, ".DAT") gives F00012.DAT and 200199 keeps
// all six of its digits. Anything beyond 31 characters would be cut off by snprintf.
std::string numbered(const char* prefix, int n, const char* extension = "")
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%05d%s", prefix, n, extension);
    return name;
}

// The counter belongs to the caller and runs on from one directory to the next, so no two files in
// the tree share a name. Even positions become .DAT and odd ones .TXT, and the files stay empty
// because each stream is closed as soon as it is made.
void add_files(const fs::path& directory, int& counter)
{
    for (int f = 0; f < files_per_directory; ++f, ++counter)
        std::ofstream(directory / numbered("F", counter, f % 2 == 0 ? ".DAT" : ".TXT"));
}

// The machine's root with drive C holding the tree; removed at the end.
struct Tree {
    Tree()
    {
        // A memory file system, where there is one, makes the 200,000 files quick to make and remove.
        std::error_code ec;
        // The overload with an error code keeps a system without /dev/shm from throwing here; it
        // falls back to the temporary directory.
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // The process id keeps two benchmarks running at once out of each other's tree, and the
        // removal below clears what an earlier process with the same id may have left.
        root = base / ("vornal-search-bench-" + std::to_string(::getpid()));
        fs::remove_all(root);
        platform::MachineLayout layout(root);
        layout.add_drive('C', platform::DriveSpec{platform::DriveType::Fixed, "C", true, {}, {}, "BENCH"});
        layout.write();
        drive_c = layout.host_path("C:\\");
        int counter = 0;
        for (int a = 0; a < top_directories; ++a) {
            fs::path top = drive_c / numbered("TOP", a);
            for (int b = 0; b < middle_directories; ++b) {
                fs::path middle = top / numbered("MID", b);
                for (int c = 0; c < leaf_directories; ++c) {
                    fs::path leaf = middle / numbered("LEAF", c);
                    // This also creates the missing top and middle directories, which is why their
                    // own files are added only after the inner loops have run.
                    fs::create_directories(leaf);
                    add_files(leaf, counter);
                }
                add_files(middle, counter);
            }
            add_files(top, counter);
        }
    }
    ~Tree() { fs::remove_all(root); }

    fs::path root;
    fs::path drive_c;
};

// Built at the first call and shared by both benchmarks, so they walk the same files. As a
// function-local static it is destroyed, and the tree deleted, at normal program exit.
Tree& tree()
{
    static Tree instance;
    return instance;
}

// kvx's start-up window and its search on the machine of the tree, wired as the program wires them.
struct Kvx {
    // The order of these members matters: the program needs the host's context, and the two
    // references point into the program.
    apps::Host host{apps::KvxProgram::title, tree().root, toolkit::ClockKind::Virtual};
    apps::KvxProgram program{host.context()};
    setup::Splashscreen& splash = program.splash();
    setup::Installer& installer = program.installer();
};

// Best times in seconds, kept outside the benchmarks so that main can compare them; 0 means not
// measured yet.
double search_seconds = 0;
double find_seconds = 0;

// Times each call of run with the steady clock and reports it by hand, as UseManualTime requires.
// Runs of 40, 35 and 38 ms leave best at 35 ms.
template <class F>
void timed(benchmark::State& state, double& best, F&& run)
{
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        run();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (best == 0 || seconds < best)
            best = seconds;
    }
}

void BM_DriveSearch(benchmark::State& state)
{
    // The windows are built before the timed loop, so their construction does not count towards
    // the search.
    Kvx kvx;
    auto& search = kvx.installer.search();
    timed(state, search_seconds, [&] {
        search.VornalDirectory(1, "VORNAL_I.DAT", "VORNAL_D.DAT", "kvx.exe", "KVX.EXE");
    });
    // The generated names all start with F, so neither data file can turn up; any text other than
    // Text11 is taken as a directory the search reported.
    if (kvx.splash.Dat_Dir.text() != "Text11")
        state.SkipWithError("the tree holds no data files, yet the search found some");
}

void BM_Find(benchmark::State& state)
{
    const std::string directory = tree().drive_c.string();
    timed(state, find_seconds, [&] {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends find's output to /dev/null, so that the time covers the walk and not a terminal
        // drawing 200,000 lines.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // The argument array must hold pointers to non-const char, hence the local array here and
        // the cast of the directory.
        char find[] = "find";
        char* argv[] = {find, const_cast<char*>(directory.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "find", &actions, nullptr, argv, environ) == 0) {
            int status = 0;
            // Waiting inside the timed call makes the measurement span the whole life of the
            // child, and also reaps it.
            waitpid(pid, &status, 0);
        }
        posix_spawn_file_actions_destroy(&actions);
    });
}

BENCHMARK(BM_Find)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DriveSearch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Checked before the tree is built, so a mistyped option ends the run at once.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Builds the tree up front; otherwise the first benchmark to run would create it during its
    // own setup.
    tree();
    benchmark::RunSpecifiedBenchmarks();
    // A filter on the command line can leave one benchmark out, and its time then stays 0 and
    // would spoil the ratio.
    if (search_seconds > 0 && find_seconds > 0)
        std::printf("best of each: search %.1f ms, find %.1f ms, ratio %.2f\n", search_seconds * 1000,
                    find_seconds * 1000, search_seconds / find_seconds);
    benchmark::Shutdown();
    return 0;
}
