// Reading rich text into a QTextDocument and laying it out 800 pixels wide,
// as the information window shows it: the shipped information text, and
// hostile inputs of one megabyte (deep nesting, a formatting change every
// character, escapes and paragraphs only, one endless word), which must stay
// linear in their size.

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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
