// The expander over a combined sheet of the size the product joins (tens of
// modules, a few hundred kilobytes): one forward pass with its expansions.
#include "Utils/QssExpander/QssExpander.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// One module's sheet: palette definitions, a parameterised block, rules with
// size and border-image commands, and plain rules.
QString ModuleSheet(int module)
{
    QString sheet = QStringLiteral("@@panel%1 #26262a\n"
                                   "@@accent%1 #2d8cf0\n"
                                   "@@button%1(selector, face) @{\n"
                                   "    %selector { background-color: %face; border-radius: 4px; @MIN_SIZE(72, 24); }\n"
                                   "    %selector:hover { background-color: @accent%1; }\n"
                                   "@}\n")
                        .arg(module);
    for (int rule = 0; rule < 40; ++rule) {
        sheet += QStringLiteral("QWidget#w%1_%2 { background-color: @panel%1; color: #e8e8ea; @SIZE(16, 24); }\n")
                     .arg(module)
                     .arg(rule);
        sheet += QStringLiteral("@button%1(QPushButton#b%2, @panel%1)\n").arg(module).arg(rule);
        sheet +=
            QStringLiteral("@BORDER_IMAGE_STATE(QToolButton#t%1_%2, :/Module%1/images/tool_%3.png, n h p d cn|cf)\n")
                .arg(module)
                .arg(rule)
                .arg(QStringLiteral("%1"));
        sheet += QStringLiteral("QLabel#l%1_%2 { padding: 2px 4px; margin: 0; border: none; }\n").arg(module).arg(rule);
    }
    return sheet;
}

void BM_ExpandCombinedSheet(benchmark::State& state)
{
    QString combined;
    for (int module = 0; module < state.range(0); ++module)
        combined += ModuleSheet(module);
    Orvane::QssExpander expander;
    for (auto _ : state) {
        QString sheet = combined;
        expander.Process(sheet);
        benchmark::DoNotOptimize(sheet.constData());
    }
    state.SetBytesProcessed(state.iterations() * combined.size() * qint64(sizeof(QChar)));
    state.counters["input_chars"] = combined.size();
}
BENCHMARK(BM_ExpandCombinedSheet)->Arg(1)->Arg(8)->Arg(36)->Unit(benchmark::kMillisecond);

void BM_SheetWithoutDialect(benchmark::State& state)
{
    QString plain;
    while (plain.size() < 200000)
        plain += QStringLiteral("QWidget#plain { background-color: #1e1e20; color: #e8e8ea; padding: 4px; }\n");
    Orvane::QssExpander expander;
    for (auto _ : state) {
        QString sheet = plain;
        expander.Process(sheet);
        benchmark::DoNotOptimize(sheet.constData());
    }
    state.SetBytesProcessed(state.iterations() * plain.size() * qint64(sizeof(QChar)));
}
BENCHMARK(BM_SheetWithoutDialect)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
