#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IProgressController.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylFilesystem/ioPath.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Orvane::Bench {

/// An editor core over its own undo engine, opened on a patterned RGB image
/// of the given size, and the core members a painter's initializer points
/// into, as the core's paint entry fills them. A benchmark sets the settings
/// and the brush before it builds a painter.
/// @code
/// static Bench::PainterBenchRig rig(6000, 4000);
/// rig.settings = PhotoCore::SettingsPainterSelBrush::Create();
/// rig.brush = PhotoCore::CoreUtil::PhotoCoreBrush::Create(&rig.factories, brushSettings);
/// PhotoCore::Painters::PhotoCorePainterSelBrush painter(rig.PainterInitializer());
/// @endcode
class PainterBenchRig
{
public:
    PainterBenchRig(uint32_t width, uint32_t height)
    {
        PhotoCore::IPhotoCore::Initializer init;
        init.productId = "Bench";
        init.version = "1.0";
        init.sessionName = "bench";
        init.coreFactories = &factories;
        int names = 0;
        undo = PhotoCore::IPhotoCoreUndo::Create(&factories, ioPath(),
                                                 [names]() mutable { return std::to_string(names++); });
        undo->AddStep(PhotoCore::SettingsCore(),
                      Testing::TestFrames::Make(factories, PIX_FMT_RGB24, width, height, &Testing::TestFrames::Pattern),
                      nullptr, PhotoCore::MaskInfo());
        drawer = new BenchCore(init, undo);
        blenders = PhotoCore::Blender::BlendersFactory::Create(factories.GetEffectFactory());
    }

    PhotoCore::IPhotoCorePainter::Initializer PainterInitializer()
    {
        PhotoCore::IPhotoCorePainter::Initializer initializer;
        initializer.factories = &factories;
        initializer.settings = &settings;
        initializer.brush = &brush;
        initializer.undo = &undo;
        initializer.drawer = &drawer;
        initializer.blendersFactory = &blenders;
        initializer.externalMask = &externalMask;
        initializer.progress = &progress;
        initializer.painterHold = &hold;
        return initializer;
    }

    /// A new painter of the class per round, driven along the points; only
    /// the steps are timed, each with the patch it hands the canvas.
    template <class Painter>
    void TimeStroke(benchmark::State& state, const std::vector<cv::Point>& points)
    {
        for (auto _ : state) {
            state.PauseTiming();
            auto painter = std::make_unique<Painter>(PainterInitializer());
            state.ResumeTiming();
            for (const cv::Point& point : points) {
                const auto patch = painter->PaintXY(point.x, point.y);
                benchmark::DoNotOptimize(patch.frame.get());
            }
            state.PauseTiming();
            painter.reset();
            state.ResumeTiming();
        }
    }

    /// The plain library call for the same stroke: cv::line along the
    /// points into a new mask of the image's size, `thickness` pixels thick.
    static void TimeOpenCvStroke(benchmark::State& state, const std::vector<cv::Point>& points, cv::Size size,
                                 uint8_t value, int thickness, int lineType)
    {
        for (auto _ : state) {
            state.PauseTiming();
            cv::Mat mask = cv::Mat::zeros(size, CV_8UC1);
            state.ResumeTiming();
            for (size_t i = 1; i < points.size(); ++i)
                cv::line(mask, points[i - 1], points[i], cv::Scalar(value), thickness, lineType);
            benchmark::DoNotOptimize(mask.data);
        }
    }

    Testing::ModuleCoreFactories factories;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer;
    boost::intrusive_ptr<const PhotoCore::ISettingsPainter> settings;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreBrush> brush;
    boost::intrusive_ptr<PhotoCore::Blender::IBlendersFactory> blenders;
    boost::intrusive_ptr<Proc::IDataVideo> externalMask;
    boost::intrusive_ptr<Core::IProgressController> progress;
    std::shared_ptr<void> hold;

private:
    class BenchCore final : public PhotoCore::PhotoCoreImpl
    {
    public:
        BenchCore(const PhotoCore::IPhotoCore::Initializer& initializer,
                  const boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo>& engine)
            : PhotoCoreImpl(initializer, engine)
        {
        }

    protected:
        ~BenchCore() override = default;
    };
};

} // namespace Orvane::Bench
