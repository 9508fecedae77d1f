// One settings update of the effect brush on a 24-megapixel image with a
// 300-pixel brush and a Gaussian blur of kernel length 4: in local mode (the
// brush window around the last point, cut, blurred through the core and
// pasted back) and over the whole image. Beside them, in the same run, the
// plain library call on the same data: OpenCV's Gaussian blur of one
// 300 x 300 window of the image. The local update should cost a small
// multiple of that window blur, and a tiny part of the whole-image update.
// Each round first makes its painter and its result (one copy of the image),
// untimed.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlurSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBrush.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "TestSupport/PhotoCore/PainterSlots.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
constexpr uint32_t BRUSH = 300;
constexpr int KERNEL = 4;
constexpr int ROUNDS = 10;

struct EffectBrushData : Testing::PainterSlots
{
    EffectBrushData()
    {
        cv::setNumThreads(1);
        image = Testing::TestFrames::Make(factories, PIX_FMT_RGB24, WIDTH, HEIGHT, &Testing::TestFrames::Pattern);
        undo = OpenInMemory(&factories, image);
        auto stamp = Testing::TestFrames::Make(PIX_FMT_GRAY8, BRUSH, BRUSH);
        Testing::TestFrames::SetGrayBytes(stamp, std::vector<uint8_t>(BRUSH * BRUSH, 255));
        brush = PhotoCore::CoreUtil::PhotoCoreBrush::CreateDefault(&factories, stamp);
        Proc::SettingsEffectBlur blur;
        blur.SetKernelLength(KERNEL);
        effects = PhotoCore::EffectsSettings(PhotoCore::BlurSettings::Create(blur));
    }

    std::unique_ptr<PhotoCore::Painters::PhotoCorePainterEffectBrush> Painter(bool local)
    {
        auto made = PhotoCore::SettingsPainterEffectBrush::Create();
        made->SetApplyLocal(local);
        settings = made;
        auto painter = std::make_unique<PhotoCore::Painters::PhotoCorePainterEffectBrush>(
            PainterSlots::PainterInitializer(&factories, undo));
        painter->PaintXY(int(WIDTH / 2), int(HEIGHT / 2));
        return painter;
    }

    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> image;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    PhotoCore::EffectsSettings effects;
};

EffectBrushData& Data()
{
    static EffectBrushData data;
    return data;
}

void Update(benchmark::State& state, bool local)
{
    EffectBrushData& data = Data();
    auto painter = data.Painter(local);
    // The first update copies the image into the result; the updates of a
    // stroke after it are what the user waits for.
    painter->ApplyEffects(data.effects, nullptr, false);
    for (auto _ : state) {
        painter->ApplyEffects(data.effects, nullptr, false);
        benchmark::DoNotOptimize(painter->GetResultFrame().get());
    }
}

void OpenCvWindowBlur(benchmark::State& state)
{
    EffectBrushData& data = Data();
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*data.image).GetReadOnlyPlane(0);
    const cv::Mat image(int(HEIGHT), int(WIDTH), CV_8UC3, const_cast<uint8_t*>(plane.GetOffsetPtr(0, 0)),
                        size_t(plane.GetPitch()));
    const cv::Mat window = image(cv::Rect(int(WIDTH - BRUSH) / 2, int(HEIGHT - BRUSH) / 2, int(BRUSH), int(BRUSH)));
    cv::Mat out;
    for (auto _ : state) {
        cv::GaussianBlur(window, out, cv::Size(2 * KERNEL + 1, 2 * KERNEL + 1), 0);
        benchmark::DoNotOptimize(out.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds(
        "Update/LocalWindow", [](benchmark::State& state) { Update(state, true); }, ROUNDS)
        ->UseRealTime();
    Bench::RegisterRounds(
        "Update/WholeImage", [](benchmark::State& state) { Update(state, false); }, 3)
        ->UseRealTime();
    Bench::RegisterRounds("Update/OpenCvWindowBlur", OpenCvWindowBlur, ROUNDS)->UseRealTime();

    int count = argc;
    benchmark::Initialize(&count, argv);
    Data();
    Bench::RunWithRatios("OpenCvWindowBlur", "cv::GaussianBlur of one 300 x 300 window");
    benchmark::Shutdown();
    return 0;
}
