// The validator's check of a 200 MB model file, read in blocks, beside the
// plain route of reading the whole file at once and handing it to zlib's
// crc32: the block reads must not cost more than the single big one.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/Details/ResourceHash.h"
#include "bench/Support/RatioReporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

constexpr qint64 FILE_SIZE = 200LL << 20;
constexpr int ROUNDS = 10;

void BlockCrc(benchmark::State& state, const QString& path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Glimmora::FileCrcText(path));
}

void ReadAllThenZlib(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(
            crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<z_size_t>(bytes.size())));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("model.dat");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        std::vector<char> block(1 << 20);
        uint32_t seed = 12345;
        for (qint64 written = 0; written < FILE_SIZE; written += static_cast<qint64>(block.size())) {
            for (char& byte : block) {
                seed = seed * 1664525U + 1013904223U;
                byte = static_cast<char>(seed >> 24);
            }
            file.write(block.data(), static_cast<qint64>(block.size()));
        }
    }
    Bench::RegisterRounds(
        "Crc200MB/FileCrcText", [&](benchmark::State& s) { BlockCrc(s, path); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Crc200MB/ReadAllThenZlib", [&](benchmark::State& s) { ReadAllThenZlib(s, path); }, ROUNDS)
        ->UseRealTime();

    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    Bench::RatioReporter reporter("ReadAllThenZlib", "zlib's crc32 of the whole file read at once");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
