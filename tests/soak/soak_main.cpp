// The soak test of the desktop program. As a test (the default) it runs a
// fixed-seed sequence of user actions in a child process and, when the child
// reports a broken invariant or dies, shrinks the sequence to a short one
// that still fails and prints it. The child modes:
//   kordat_soak --run SEED STEPS       actions 0..STEPS-1 of the seed
//   kordat_soak --replay SEED I,J-K,...  only the listed actions of the seed
// print "ACTION i" before each action and "VIOLATION i what" on a broken
// invariant (exit status 3).
#include "soak_actions.h"
#include "soak_session.h"

#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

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

// A list of actions as "3,7-12,40": runs of consecutive actions are written
// as ranges, so that a long sequence stays a short command line (one
// argument may not exceed 128 KiB).
std::vector<int> ParseIndices(const std::string& list)
{
    std::vector<int> indices;
    std::stringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        if (item.empty())
            continue;
        const std::size_t dash = item.find('-');
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        for (int i = first; i <= last; ++i)
            indices.push_back(i);
    }
    return indices;
}

std::string JoinIndices(const std::vector<int>& indices)
{
    std::string text;
    for (std::size_t i = 0; i < indices.size();) {
        std::size_t j = i;
        while (j + 1 < indices.size() && indices[j + 1] == indices[j] + 1)
            ++j;
        text += (text.empty() ? "" : ",") + std::to_string(indices[i]);
        if (j > i)
            text += (j == i + 1 ? "," : "-") + std::to_string(indices[j]);
        i = j + 1;
    }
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

// A sanitizer build looks for leaked memory every so many actions, so that a
// leak is found near the action that made it (and shrinks like any other
// failure) rather than only when the program ends.
constexpr std::size_t LeakCheckInterval = 1000;

bool LeakedSoFar()
{
#ifdef __SANITIZE_ADDRESS__
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

int RunChild(int argc, char** argv, std::uint64_t seed, const std::vector<int>& indices)
{
    qInstallMessageHandler(QuietPlatformNotes);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QApplication app(argc, argv);
    SoakSession session("soak-" + std::to_string(getpid()));
    std::size_t done = 0;
    for (int index : indices) {
        const SoakAction action = MakeSoakAction(seed, index);
        std::printf("ACTION %d\n", index);
        std::fflush(stdout);
        const std::string violation = session.Apply(action);
        if (!violation.empty() || (++done % LeakCheckInterval == 0 && LeakedSoFar())) {
            std::printf("VIOLATION %d %s (%s)\n", index,
                        violation.empty() ? "memory leaked (the leak report above)" : violation.c_str(),
                        Describe(action).c_str());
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
    std::vector<std::string> tail; // of the output; with a violation, what its action wrote
    char line[4096];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        if (text.rfind("ACTION ", 0) == 0) {
            result.LastAction = std::atoi(text.c_str() + 7);
            tail.clear();
            continue;
        }
        if (text.rfind("VIOLATION ", 0) == 0) {
            result.Report = text;
            for (const std::string& t : tail)
                result.Report += "  " + t;
        }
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

// Shortens a failing sequence while it still fails, within a budget of
// replays and time: first the latest start from which the rest still fails
// (a binary search), then chunks removed, halving them as it goes. The last
// action, the one that failed, always stays.
std::vector<int> Shrink(std::uint64_t seed, std::vector<int> failing)
{
    const auto start = std::chrono::steady_clock::now();
    int replays = 0;
    const auto withinBudget = [&] {
        return replays < 200 && std::chrono::steady_clock::now() - start < std::chrono::minutes(8);
    };
    const auto fails = [&](const std::vector<int>& candidate) {
        ++replays;
        // A child that ran no action did not start (or failed before the
        // program did): that reproduces nothing.
        const ChildResult replay = RunInChild("--replay", seed, JoinIndices(candidate));
        return replay.Failed && replay.LastAction >= 0;
    };

    std::size_t low = 0, high = failing.size() - 1; // the suffix from `low` fails
    while (low < high && withinBudget()) {
        const std::size_t middle = (low + high + 1) / 2;
        if (fails(std::vector<int>(failing.begin() + static_cast<std::ptrdiff_t>(middle), failing.end())))
            low = middle;
        else
            high = middle - 1;
    }
    failing.erase(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(low));

    std::size_t chunks = 2;
    while (failing.size() > 1 && withinBudget()) {
        const std::size_t body = failing.size() - 1;
        const std::size_t size = std::max<std::size_t>(1, (body + chunks - 1) / chunks);
        bool removed = false;
        for (std::size_t from = 0; from < body && withinBudget(); from += size) {
            std::vector<int> candidate(failing.begin(), failing.begin() + static_cast<std::ptrdiff_t>(from));
            candidate.insert(candidate.end(),
                             failing.begin() + static_cast<std::ptrdiff_t>(std::min(body, from + size)),
                             failing.end());
            if (fails(candidate)) {
                failing = candidate;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            if (size == 1)
                break;
            chunks = std::min(chunks * 2, body);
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
    // 5,000 actions in make test; make soak runs longer. The optimiser's time
    // limit makes a long run depend on the machine's speed, so a failure
    // far into it may not shrink: replay it with KORDAT_SOAK_VERBOSE set.
    const std::uint64_t steps = EnvNumber("KORDAT_SOAK_STEPS", 5000);
    ExpectSurvives(seed, "--run", std::to_string(steps));
}

// A shrunk sequence of tens of thousands of actions once exceeded the
// length of one command-line argument, and every replay of it "failed"
// because the child never started.
TEST(Soak, ALongSequenceTravelsAsRanges)
{
    std::vector<int> actions;
    for (int i = 28125; i < 50000; ++i)
        if (i % 997 != 0)
            actions.push_back(i);
    actions.insert(actions.begin(), {3, 5, 6});
    const std::string line = JoinIndices(actions);
    EXPECT_LT(line.size(), 300u);
    EXPECT_EQ(line.substr(0, 10), "3,5,6,2812");
    EXPECT_EQ(ParseIndices(line), actions);
}

// Sequences the soak once failed on, shrunk; each stays a test.
TEST(Soak, SequencesThatOnceFailedNowPass)
{
    struct Sequence {
        std::uint64_t Seed;
        const char* Actions;
        const char* Fault;
    };
    const Sequence sequences[] = {
        {20261213,
         "114,115,116,117,118,119,120,121,122,123,176,177,178,179,180,181,182,183,184,185,231,232,233,234,235,333,334,"
         "335,336,337,348,349,350,351,352,363,364,365,366,367,373,374,375,376,377,393,394,395,396,397,398,399,400,401,"
         "402,403,404,405,406,428,429,430,431,432,433",
         "a pasted moment name longer than the file holds was cut silently by the next save"},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.Fault);
        ExpectSurvives(s.Seed, "--replay", s.Actions);
    }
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
