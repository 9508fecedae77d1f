// The blenders on a 24-megapixel BGRA image through a mask that covers it
// all, as a selection over the whole photo shows: the frame blender laying an
// overlay, the frame blender laying its half-transparent colour, and the
// palette blender's marks. Beside each, in the same run and on the same
// pixels, the plain OpenCV call that lays one picture over another through
// per-pixel weights, cv::blendLinear, with its weights made beforehand. Every
// contender writes a new image and leaves its inputs as they were. OpenCV
// runs single-threaded (the blenders start no threads).
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace Orvane;
using PhotoCore::Blender::IBlender;
using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
constexpr int ROUNDS = 10;

cv::Mat MatOf(const Frame& frame, int type)
{
    const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
    return cv::Mat(int(HEIGHT), int(WIDTH), type, plane.GetData(), size_t(plane.GetPitch()));
}

struct Fixture
{
    Fixture()
    {
        cv::setNumThreads(1);
        base = Testing::TestFrames::Make(factories, PIX_FMT_BGRA, WIDTH, HEIGHT, &Testing::TestFrames::Pattern);
        overlay =
            Testing::TestFrames::Make(factories, PIX_FMT_BGRA, WIDTH, HEIGHT, [](uint32_t x, uint32_t y, uint32_t c) {
                return uint8_t(c == 3 ? 255 : (x + 2 * y + 50 * c) & 0xFF);
            });
        colour = Testing::TestFrames::Make(PIX_FMT_BGRA, WIDTH, HEIGHT, Proc::Color(0, 0, 255, 255));
        // A soft selection: coverage rising across the image.
        mask = Testing::TestFrames::Make(factories, PIX_FMT_GRAY8, WIDTH, HEIGHT,
                                         [](uint32_t x, uint32_t, uint32_t) { return uint8_t(x * 255 / WIDTH); });
        // Brush indices: foreground, background and unmarked bands.
        indices =
            Testing::TestFrames::Make(factories, PIX_FMT_GRAY8, WIDTH, HEIGHT, [](uint32_t x, uint32_t, uint32_t) {
                return uint8_t(x < WIDTH / 3 ? 90 : x < 2 * WIDTH / 3 ? 91 : 0);
            });
        const auto blenders = PhotoCore::Blender::BlendersFactory::Create(factories.GetEffectFactory());
        overlayBlender =
            blenders->Create(IBlender::Initializer(IBlender::Initializer::Frame, Proc::Color::White(), false));
        fillBlender =
            blenders->Create(IBlender::Initializer(IBlender::Initializer::Frame, Proc::Color(0, 0, 255, 128), true));
        paletteBlender = blenders->Create(IBlender::Initializer());

        // OpenCV's weights: the mask as it weighs the overlay, and what is
        // left for the image; for the fill, the mask at half strength.
        cv::Mat coverage;
        MatOf(mask, CV_8UC1).convertTo(coverage, CV_32F, 1.0 / 255);
        overlayWeights = coverage;
        baseWeights = 1.0 - coverage;
        fillWeights = coverage * (128.0 / 255);
        fillBaseWeights = 1.0 - fillWeights;
    }

    Testing::ModuleCoreFactories factories;
    Frame base;
    Frame overlay;
    Frame colour;
    Frame mask;
    Frame indices;
    boost::intrusive_ptr<IBlender> overlayBlender;
    boost::intrusive_ptr<IBlender> fillBlender;
    boost::intrusive_ptr<IBlender> paletteBlender;
    cv::Mat overlayWeights;
    cv::Mat baseWeights;
    cv::Mat fillWeights;
    cv::Mat fillBaseWeights;
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

const Proc::CropInfo kWhole(0, WIDTH, 0, HEIGHT);

void Blend(benchmark::State& state, const boost::intrusive_ptr<IBlender>& blender, const Frame& mask,
           const Frame& overlay, bool fill)
{
    Fixture& data = Data();
    for (auto _ : state) {
        Frame out;
        blender->Blend(out, data.base, mask, kWhole, overlay, fill, 0, 0);
        benchmark::DoNotOptimize(out.get());
    }
}

void OpenCvBlendLinear(benchmark::State& state, const Frame& over, const cv::Mat& weights, const cv::Mat& baseWeights)
{
    Fixture& data = Data();
    const cv::Mat base = MatOf(data.base, CV_8UC4);
    const cv::Mat layer = MatOf(over, CV_8UC4);
    for (auto _ : state) {
        cv::Mat out;
        cv::blendLinear(layer, base, weights, baseWeights, out);
        benchmark::DoNotOptimize(out.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds(
        "Overlay/FrameBlender",
        [](benchmark::State& s) { Blend(s, Data().overlayBlender, Data().mask, Data().overlay, false); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Overlay/OpenCvBlendLinear",
        [](benchmark::State& s) { OpenCvBlendLinear(s, Data().overlay, Data().overlayWeights, Data().baseWeights); },
        ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Fill/FrameBlender", [](benchmark::State& s) { Blend(s, Data().fillBlender, Data().mask, nullptr, true); },
        ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Fill/OpenCvBlendLinear",
        [](benchmark::State& s) { OpenCvBlendLinear(s, Data().colour, Data().fillWeights, Data().fillBaseWeights); },
        ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Marks/PaletteBlender",
        [](benchmark::State& s) { Blend(s, Data().paletteBlender, Data().indices, nullptr, false); }, ROUNDS)
        ->UseRealTime();
    // The palette's colours carry alpha 90 of 255.
    Bench::RegisterRounds(
        "Marks/OpenCvBlendLinear",
        [](benchmark::State& s) { OpenCvBlendLinear(s, Data().colour, Data().fillWeights, Data().fillBaseWeights); },
        ROUNDS)
        ->UseRealTime();

    Bench::InitializeInTurns(argc, argv);
    Data();
    Bench::RunWithRatios("OpenCvBlendLinear", "cv::blendLinear of the same pixels through the same weights");
    benchmark::Shutdown();
    return 0;
}
