// The validator's check of a 200 MB model file, read in blocks, beside the
// plain route of reading the whole file at once and handing it to zlib's
// crc32: the block reads must not cost more than the single big one. And the
// unpack of a 100 MB model archive's first entry beside QuaZip's plain read
// loop over the same entry.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableResource/Details/ResourceUnpackThread.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/Details/ResourceHash.h"
#include "bench/Support/RatioReporter.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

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

void Unpack(benchmark::State& state, const QString& archive, const QString& target)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Glimmora::ResourceUnpackThread::UnpackFirstEntry(archive, target));
}

void QuaZipReadLoop(benchmark::State& state, const QString& archive, const QString& target)
{
    for (auto _ : state) {
        QuaZip zip(archive);
        zip.open(QuaZip::mdUnzip);
        zip.goToFirstFile();
        QuaZipFile entry(&zip);
        entry.open(QIODevice::ReadOnly);
        QFile out(target);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        std::vector<char> block(1 << 16);
        for (qint64 read; (read = entry.read(block.data(), static_cast<qint64>(block.size()))) > 0;)
            out.write(block.data(), read);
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
    const QString archive = dir.filePath("model.dat.zip");
    {
        QFile source(path);
        source.open(QIODevice::ReadOnly);
        QuaZip zip(archive);
        zip.open(QuaZip::mdCreate);
        QuaZipFile entry(&zip);
        entry.open(QIODevice::WriteOnly, QuaZipNewInfo("model.dat"));
        entry.write(source.read(FILE_SIZE / 2));
        entry.close();
    }
    const QString unpacked = dir.filePath("unpacked.dat");
    Bench::RegisterRounds(
        "Unpack100MB/UnpackFirstEntry", [&](benchmark::State& s) { Unpack(s, archive, unpacked); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Unpack100MB/Plain", [&](benchmark::State& s) { QuaZipReadLoop(s, archive, unpacked); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Crc200MB/FileCrcText", [&](benchmark::State& s) { BlockCrc(s, path); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Crc200MB/Plain", [&](benchmark::State& s) { ReadAllThenZlib(s, path); }, ROUNDS)
        ->UseRealTime();

    Bench::InitializeInTurns(argc, argv);
    // Each group against its plain library route: zlib's crc32 of the whole
    // file read at once, and QuaZip's read loop.
    Bench::RunWithRatios("Plain", "the plain library route");
    benchmark::Shutdown();
    return 0;
}
