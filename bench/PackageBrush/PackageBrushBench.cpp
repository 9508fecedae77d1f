// One update of a package brush on a 24-megapixel image (a Gaussian blur as
// the foreground list, nothing as the background, the blend through the
// brush's selection), beside the plain OpenCV blur of the same image:
// - after a brush step that only changed the mask: the blur's result comes
//   from the cache, only the blend runs again;
// - after the foreground list changed: the blur runs again, then the blend.
// OpenCV runs single-threaded.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectBrush.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageWithBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "TestSupport/PhotoCore/CoreOverUndo.h"
#include "TestSupport/PhotoCore/PainterSlots.h"
#include "XylFilesystem/ioPath.h"
#include "bench/Support/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>
#include <vector>

using namespace Orvane;

namespace {

constexpr uint32_t WIDTH = 6000;
constexpr uint32_t HEIGHT = 4000;
constexpr int KERNEL = 9;
constexpr int BRUSH = 50;
constexpr int ROUNDS = 10;

using BenchPackageBrush =
    PhotoCore::Painters::PhotoCorePainterEffectsPackageWithBrush<PhotoCore::Painters::PhotoCorePainterSelSmooth,
                                                                 PhotoCore::SettingsPainterOneInputEffectBrush>;

struct PackageBrushBenchData : Testing::PainterSlots
{
    PackageBrushBenchData()
    {
        cv::setNumThreads(1);
        // The core's working format: the blend inserts the selection as alpha.
        image = Testing::TestFrames::Make(factories, PIX_FMT_ARGB, WIDTH, HEIGHT, &Testing::TestFrames::Pattern);
        undo = OpenInMemory(&factories, image);
        const auto stamp = Testing::TestFrames::Make(PIX_FMT_GRAY8, BRUSH, BRUSH);
        Testing::TestFrames::SetGrayBytes(stamp, std::vector<uint8_t>(BRUSH * BRUSH, 255));
        brush = PhotoCore::CoreUtil::PhotoCoreBrush::CreateDefault(&factories, stamp);
        settings = PhotoCore::SettingsPainterOneInputEffectBrush::Create();
    }

    PhotoCore::IPhotoCorePainter::Initializer PainterInitializer()
    {
        return PainterSlots::PainterInitializer(&factories, undo);
    }

    /// The package's one effect: the blur with the kernel as foreground,
    /// blended through the drawn selection.
    static PhotoCore::EffectsSettings Update(int kernel)
    {
        Proc::SettingsEffectBlur blur;
        blur.SetKernelLength(kernel);
        auto foreground = PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID);
        foreground->SetEffectSettings(blur);
        auto effect = PhotoCore::IEffectSettings::CreateEffectSettings(PhotoCore::SettingsEffectMaskBlender::CLASS_ID);
        auto& blender = dynamic_cast<PhotoCore::SettingsEffectMaskBlender&>(effect->GetEffectSettingsRef());
        blender.SetForegroundEffects({foreground});
        blender.SetUseExternalMask(true);
        PhotoCore::EffectsSettings update;
        update.Effects().push_back(effect);
        return update;
    }

    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    boost::intrusive_ptr<Proc::IDataVideo> image;
};

PackageBrushBenchData& Data()
{
    static PackageBrushBenchData data;
    return data;
}

/// A stroke whose first update filled the cache; each round paints one more
/// step and updates with a foreground of `kernel(round)`.
void PackageUpdate(benchmark::State& state, bool changeForeground)
{
    PackageBrushBenchData& data = Data();
    data.hold.reset();
    auto painter = std::make_unique<BenchPackageBrush>(data.PainterInitializer());
    painter->Start(1000, 2000);
    painter->PaintXY(1000, 2000);
    painter->ApplyEffects(
        PackageBrushBenchData::Update(KERNEL), [](const auto&) {}, false);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        painter->PaintXY(1000 + round * 20, 2000);
        const PhotoCore::EffectsSettings update =
            PackageBrushBenchData::Update(changeForeground && round % 2 == 1 ? KERNEL + 2 : KERNEL);
        state.ResumeTiming();
        painter->ApplyEffects(
            update, [](const auto& frame) { benchmark::DoNotOptimize(frame.get()); }, false);
    }
    painter.reset();
    data.hold.reset();
}

void MaskOnlyUpdate(benchmark::State& state)
{
    PackageUpdate(state, false);
}

void ForegroundUpdate(benchmark::State& state)
{
    PackageUpdate(state, true);
}

void OpenCvBlur(benchmark::State& state)
{
    PackageBrushBenchData& data = Data();
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*data.image).GetPlane(0);
    const cv::Mat source(int(HEIGHT), int(WIDTH), CV_8UC4, const_cast<uint8_t*>(plane.GetOffsetPtr(0, 0)),
                         size_t(plane.GetPitch()));
    for (auto _ : state) {
        cv::Mat blurred;
        cv::GaussianBlur(source, blurred, cv::Size(KERNEL, KERNEL), 0.0);
        benchmark::DoNotOptimize(blurred.data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Bench::RegisterRounds("Update/PackageBrushMaskOnly", MaskOnlyUpdate, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Update/PackageBrushForegroundChanged", ForegroundUpdate, ROUNDS)->UseRealTime();
    Bench::RegisterRounds("Update/OpenCv", OpenCvBlur, ROUNDS)->UseRealTime();

    int count = argc;
    benchmark::Initialize(&count, argv);
    Data();
    Bench::RunWithRatios("OpenCv", "the plain OpenCV Gaussian blur of the same image");
    benchmark::Shutdown();
    return 0;
}
