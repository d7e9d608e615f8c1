// Start-up of the desktop program against a bare Qt main window, each in a
// fresh process: from fork to the first painted main window (the program's
// with the sample plan loaded), and the resident memory at that moment.
//
// The child runs this same executable with "--child bare|kordat"; it reports
// its resident memory through a pipe and exits once its window has painted.

#include "app/ui/kordat_app.h"
#include "app/ui/main_window.h"
#include "model/run_params.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The path each child is started from: argv[0], replaced by the /proc/self/exe target when
// readlink succeeds.
std::string g_self;

// Takes the VmRSS line of /proc/self/status in kilobytes; std::stol skips the spaces after the
// six-character prefix and stops at the unit. Gives -1 if the line is absent.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Ends the run right after the window's first paint has been delivered.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // A zero-delay timer runs the report and exit after the paint event has been handled,
            // not from inside the filter.
            QTimer::singleShot(0, [this] {
                const long rss = ResidentKilobytes();
                if (::write(fd_, &rss, sizeof rss) != sizeof rss)
                    std::perror("write");
                QCoreApplication::exit(0);
            });
        }
        // The event goes on unchanged, so the paint itself still happens.
        return QObject::eventFilter(watched, event);
    }

private:
    int fd_;
    // Set on the first paint, so later paints send nothing more.
    bool done_ = false;
};

int RunChild(const std::string& mode, int fd)
{
    // QApplication keeps a reference to argc, so it must outlive app; a fixed argv keeps the
    // child's own arguments away from Qt.
    int argc = 1;
    char name[] = "kordat";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    // Declared before either window, so it is destroyed after the window it filters.
    FirstPaint watcher(fd);
    if (mode == "bare") {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&Pliki"))->addAction(QStringLiteral("&Koniec"));
        window.addToolBar(QStringLiteral("Pasek"))->addAction(QStringLiteral("Zapisz"));
        window.statusBar()->showMessage(QStringLiteral("gotowe"));
        window.installEventFilter(&watcher);
        window.show();
        return QApplication::exec();
    }
    KordatApp kordat{TParametryUruchomieniowe()};
    kordat.Main().installEventFilter(&watcher);
    kordat.Main().show();
    return QApplication::exec();
}

void Startup(benchmark::State& state, const char* mode)
{
    // Holds the last iteration's memory figure for the counter.
    long rss = 0;
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        // Timing starts before fork, so process creation, exec and the whole Qt start-up are
        // counted.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            // The write end stays open across exec, since pipe sets no close-on-exec; its number
            // goes to the child as its third argument.
            const std::string fd = std::to_string(fds[1]);
            ::execl(g_self.c_str(), g_self.c_str(), "--child", mode, fd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent's write end is already closed, so a child that dies without writing makes
        // read return 0 instead of blocking.
        if (::read(fds[0], &rss, sizeof rss) != sizeof rss)
            rss = -1;
        ::close(fds[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Taken after waitpid, so the child's exit is part of the time.
        const auto end = std::chrono::steady_clock::now();
        // Covers a missing report and any non-zero exit, including 127 when exec failed.
        if (rss < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child did not paint its window");
            return;
        }
        // Manual time, because the work happens in another process.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["rss_MB"] = static_cast<double>(rss) / 1024.0;
}

} // namespace

// Ten runs each, reported in milliseconds of the manually measured time.
BENCHMARK_CAPTURE(Startup, bare_main_window, "bare")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Startup, kordat_with_sample, "kordat")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // Child mode: "--child", the mode and the pipe's descriptor number.
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argv[2], std::atoi(argv[3]));
    g_self = argv[0];
    char resolved[4096];
    // readlink writes no terminator, so n is used as the length.
    const ssize_t n = ::readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (n > 0)
        g_self.assign(resolved, static_cast<std::size_t>(n));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
