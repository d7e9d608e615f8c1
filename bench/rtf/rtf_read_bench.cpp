// Reading rich text into a QTextDocument and laying it out 800 pixels wide,
// as the information window shows it: the shipped information text, and
// hostile inputs of one megabyte (deep nesting, a formatting change every
// character, escapes and paragraphs only, one endless word), which must stay
// linear in their size; and the information files that froze the window
// before what reaches the layout was bounded (a hanging indent with tabs,
// letters at the largest size, a line of dashes), read and laid out at a
// full-screen width.

#include "app/ui/rtf_reader.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QSizeF>
#include <QTextDocument>

namespace {

constexpr qsizetype Megabyte = 1024 * 1024;

void Read(benchmark::State& state, const QByteArray& rtf)
{
    for (auto _ : state) {
        QTextDocument doc;
        ReadRtf(rtf, doc);
        doc.setTextWidth(800);
        benchmark::DoNotOptimize(doc.size());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void ShippedText(benchmark::State& state)
{
    QFile file(QStringLiteral(KORDAT_DATA_DIR "/krd2022.rtf"));
    file.open(QIODevice::ReadOnly);
    Read(state, file.readAll());
}
BENCHMARK(ShippedText)->Unit(benchmark::kMicrosecond);

QByteArray Repeated(const QByteArray& unit)
{
    QByteArray out = "{\\rtf1 ";
    while (out.size() < Megabyte)
        out += unit;
    return out;
}

void DeepNesting(benchmark::State& state)
{
    Read(state, QByteArray(Megabyte / 2, '{') + "x" + QByteArray(Megabyte / 2, '}'));
}
BENCHMARK(DeepNesting)->Unit(benchmark::kMillisecond);

void FormatOnEveryCharacter(benchmark::State& state) { Read(state, Repeated("\\b a\\b0 b\\cf1 c\\fs30 d\\plain ")); }
BENCHMARK(FormatOnEveryCharacter)->Unit(benchmark::kMillisecond);

void EscapesOnly(benchmark::State& state) { Read(state, Repeated("\\'b9\\'e6\\u380?\\par ")); }
BENCHMARK(EscapesOnly)->Unit(benchmark::kMillisecond);

void EndlessWord(benchmark::State& state) { Read(state, Repeated("aaaa")); }
BENCHMARK(EndlessWord)->Unit(benchmark::kMillisecond);

QByteArray Sized(QByteArray out, const QByteArray& unit, qsizetype size)
{
    while (out.size() < size)
        out += unit;
    return out + "\\par}";
}

void ReadWide(benchmark::State& state, const QByteArray& rtf)
{
    for (auto _ : state) {
        QTextDocument doc;
        ReadRtf(rtf, doc);
        doc.setTextWidth(1840);
        benchmark::DoNotOptimize(doc.size());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

// Argument: kilobytes.
void HangingIndentWithTabs(benchmark::State& state)
{
    ReadWide(state, Sized("{\\rtf1\\ansi\\pard\\li1440\\fi-1440 ", "Pozycja\\tab Opis\\tab ", state.range(0) * 1024));
}
BENCHMARK(HangingIndentWithTabs)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

void LargestLetters(benchmark::State& state) { ReadWide(state, Sized("{\\rtf1 ", "\\fs400 W\\par ", 160 * 1024)); }
BENCHMARK(LargestLetters)->Unit(benchmark::kMillisecond);

void TwoMegabytesOfDashes(benchmark::State& state) { ReadWide(state, Sized("{\\rtf1 ", QByteArray(4096, '-'), 2 * Megabyte)); }
BENCHMARK(TwoMegabytesOfDashes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
