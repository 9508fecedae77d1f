// The copies of the Qt image bridge and of the clipboard bitmap reader on a
// 12-megapixel picture: one row copy each, no per-pixel work.
#include "PhotoUtil/QtImageUtil/Clipboard/DibParser.h"
#include "PhotoUtil/QtImageUtil/ImageUtils.h"

#include "CoreRegistry/RegistryCoreFactories.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace Orvane;

namespace {

constexpr int WIDTH = 4000;
constexpr int HEIGHT = 3000;

void ImageToFrame(benchmark::State& state, QImage::Format format)
{
    Core::RegistryCoreFactories factories;
    QImage image(WIDTH, HEIGHT, format);
    image.fill(Qt::darkCyan);
    for (auto _ : state)
        benchmark::DoNotOptimize(PhotoUtil::ImageUtils::ImageToFrame(&factories, image));
    state.SetBytesProcessed(state.iterations() * image.sizeInBytes());
}

void ImageToFrameArgb(benchmark::State& state)
{
    ImageToFrame(state, QImage::Format_ARGB32);
}

void ImageToFrameRgb888(benchmark::State& state)
{
    ImageToFrame(state, QImage::Format_RGB888);
}

// Premultiplied ARGB has no framework twin: one conversion, then the copy.
void ImageToFramePremultiplied(benchmark::State& state)
{
    ImageToFrame(state, QImage::Format_ARGB32_Premultiplied);
}

void DibParse(benchmark::State& state)
{
    std::vector<uint8_t> block(40 + static_cast<size_t>(WIDTH) * HEIGHT * 4, 0x7F);
    const uint32_t header[] = {40, WIDTH, HEIGHT};
    std::memcpy(block.data(), header, sizeof(header));
    block[14] = 32; // bit count, 16 bits
    block[15] = 0;
    std::memset(block.data() + 16, 0, 24);
    const auto& factory = *Proc::DataVideoFF::GetFactory();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PhotoUtil::DibParser::Parse(block.data(), block.size(), PhotoUtil::DibParser::Kind::Dib, factory));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(block.size()));
}

} // namespace

BENCHMARK(ImageToFrameArgb)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageToFrameRgb888)->Unit(benchmark::kMillisecond);
BENCHMARK(ImageToFramePremultiplied)->Unit(benchmark::kMillisecond);
BENCHMARK(DibParse)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
