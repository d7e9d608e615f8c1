// The soak test of the desktop program. As a test (the default) it runs a
// fixed-seed sequence of user actions in a child process and, when the child
// reports a broken invariant or dies, shrinks the sequence to a short one
// that still fails and prints it. The child modes:
//   kordat_soak --run SEED STEPS       actions 0..STEPS-1 of the seed
//   kordat_soak --replay SEED I,J,...  only the listed actions of the seed
// print "ACTION i" before each action and "VIOLATION i what" on a broken
// invariant (exit status 3).
#include "soak_actions.h"
#include "soak_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ViolationStatus = 3;

std::vector<int> ParseIndices(const std::string& list)
{
    std::vector<int> indices;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty())
            indices.push_back(std::stoi(item));
    return indices;
}

std::string JoinIndices(const std::vector<int>& indices)
{
    std::string text;
    for (int i : indices)
        text += (text.empty() ? "" : ",") + std::to_string(i);
    return text;
}

// The offscreen platform's notes on what it cannot do to windows are noise here.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")) ||
        message.startsWith(QStringLiteral("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int RunChild(int argc, char** argv, std::uint64_t seed, const std::vector<int>& indices)
{
    qInstallMessageHandler(QuietPlatformNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    SoakSession session("soak-" + std::to_string(getpid()));
    for (int index : indices) {
        const SoakAction action = MakeSoakAction(seed, index);
        std::printf("ACTION %d\n", index);
        std::fflush(stdout);
        const std::string violation = session.Apply(action);
        if (!violation.empty()) {
            std::printf("VIOLATION %d %s (%s)\n", index, violation.c_str(), Describe(action).c_str());
            std::fflush(stdout);
            return ViolationStatus;
        }
    }
    std::printf("DONE %zu actions; %s\n", indices.size(), session.Summary().c_str());
    return 0;
}

struct ChildResult {
    bool Failed = false;
    int LastAction = -1; // the action running when it failed
    std::string Report; // the violation, or how the child ended, with the tail of its output
};

ChildResult RunInChild(const std::string& mode, std::uint64_t seed, const std::string& what)
{
    const std::string command = "'/proc/" + std::to_string(getpid()) + "/exe' " + mode + " " +
                                std::to_string(seed) + " " + what + " 2>&1";
    ChildResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        result.Failed = true;
        result.Report = "cannot start the child";
        return result;
    }
    std::vector<std::string> tail;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (text.rfind("ACTION ", 0) == 0) {
            result.LastAction = std::atoi(text.c_str() + 7);
            continue;
        }
        if (text.rfind("VIOLATION ", 0) == 0)
            result.Report = text;
        tail.push_back(text);
        if (tail.size() > 60)
            tail.erase(tail.begin());
    }
    const int status = pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return result;
    result.Failed = true;
    if (result.Report.empty()) {
        result.Report = WIFSIGNALED(status) ? "the program died of signal " + std::to_string(WTERMSIG(status))
                                            : "the program ended with status " + std::to_string(WEXITSTATUS(status));
        for (const std::string& t : tail)
            result.Report += "\n  " + t;
    }
    return result;
}

// Removes chunks of the failing sequence while it still fails, halving the
// chunks as it goes, within a budget of replays and time.
std::vector<int> Shrink(std::uint64_t seed, std::vector<int> failing)
{
    const auto start = std::chrono::steady_clock::now();
    int replays = 0;
    std::size_t chunks = 2;
    while (failing.size() > 1 && replays < 80 && std::chrono::steady_clock::now() - start < std::chrono::minutes(5)) {
        const std::size_t size = (failing.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t from = 0; from < failing.size(); from += size) {
            std::vector<int> candidate(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(from));
            candidate.insert(candidate.end(),
                             failing.begin() + static_cast<std::ptrdiff_t>(std::min(failing.size(), from + size)),
                             failing.end());
            if (candidate.empty())
                continue;
            ++replays;
            if (RunInChild("--replay", seed, JoinIndices(candidate)).Failed) {
                failing = candidate;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            if (chunks >= failing.size())
                break;
            chunks = std::min(chunks * 2, failing.size());
        }
    }
    return failing;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

void ExpectSurvives(std::uint64_t seed, const std::string& mode, const std::string& what)
{
    const ChildResult run = RunInChild(mode, seed, what);
    if (!run.Failed)
        return;
    std::vector<int> failing;
    if (mode == "--run") {
        for (int i = 0; i <= run.LastAction; ++i)
            failing.push_back(i);
    } else {
        failing = ParseIndices(what);
    }
    const std::vector<int> shortest = Shrink(seed, failing);
    ADD_FAILURE() << "seed " << seed << ", failed at action " << run.LastAction << ": " << run.Report
                  << "\nshortest failing sequence (" << shortest.size() << " actions): --replay " << seed << " "
                  << JoinIndices(shortest) << "\nadd it to the regression sequences of this test";
}

TEST(Soak, AFixedSeedRunKeepsThePlanWhole)
{
    const std::uint64_t seed = EnvNumber("KORDAT_SOAK_SEED", 20261213);
    const std::uint64_t steps = EnvNumber("KORDAT_SOAK_STEPS", 20000);
    ExpectSurvives(seed, "--run", std::to_string(steps));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && (std::string(argv[1]) == "--run" || std::string(argv[1]) == "--replay")) {
        const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
        std::vector<int> indices;
        if (std::string(argv[1]) == "--run") {
            for (int i = 0, n = std::atoi(argv[3]); i < n; ++i)
                indices.push_back(i);
        } else {
            indices = ParseIndices(argv[3]);
        }
        return RunChild(argc, argv, seed, indices);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
