#include "Applications/PhotoCore/Helpers/SegmentationHelper.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "Applications/PhotoCore/Helpers/Details/ThrowHelperError.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/CropInfo.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

namespace Orvane::PhotoCore::Helpers {

namespace {

/// Widens `box` by every pixel of plane 0 for which `marked` holds.
template <class Marked>
void WidenBy(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, Proc::CropInfo& box, Marked marked)
{
    const Proc::Details::PlaneTemplate<1> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        const uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            if (marked(row[x]))
                box.Apart(x, y);
    }
}

/// A copy of the shape, hidden; the stored shape is not touched.
ShapeInfo Hidden(const ShapeInfo& shape)
{
    ShapeInfo hidden(shape.GetImpl());
    hidden->visible = false;
    return hidden;
}

/// A box that holds nothing and that any pixel of a W x H image replaces.
Proc::CropInfo InvertedBox(const Conf::FrameInfo& image)
{
    return Proc::CropInfo(image.width, 0, image.height, 0);
}

} // namespace

/// The algorithm of one helper, chosen when it is first prepared.
class SegmentationHelper::Impl
{
public:
    typedef ApplyEffectHelperBase::UndoPtr UndoPtr;

    explicit Impl(const UndoPtr& undo) : m_undo(undo) {}

    struct AlgorithmImpl
    {
        class Base
        {
        public:
            virtual ~Base() = default;
            virtual void Prepare(IPhotoCoreUndo&, const Frames&, IEffectSettings&, SettingsCore&) {}
            virtual void PrepareFrames(IPhotoCoreUndo& undo, Frames& frames, const IEffectSettings& settings,
                                       const SettingsCore& core) = 0;
            virtual void Postprocess(IPhotoCoreUndo& undo, boost::intrusive_ptr<Proc::IDataVideo>& frame) = 0;

        protected:
            MaskInfo m_maskInfo;
            Proc::CropInfo m_selection;
        };

        class AutoImpl;
        class GridGraphImpl;
    };

    void Choose(const IEffectSettings& settings)
    {
        const int algorithm =
            dynamic_cast<const Proc::SettingsEffectSegmentation&>(settings.GetEffectSettings()).GetAlgorithm();
        if (algorithm == 0)
            m_algorithm = MakeAuto();
        else if (algorithm == 2)
            m_algorithm = MakeGridGraph();
        else if (!m_algorithm)
            Details::ThrowHelperError(GENERAL_ERROR, MESSAGE_LEVEL_WARNING, BOOST_CURRENT_LOCATION);
    }

    AlgorithmImpl::Base& Algorithm() const
    {
        // Only a helper whose PrepareEffect failed has none; the core never
        // runs such a helper on.
        if (!m_algorithm)
            Details::ThrowHelperError(GENERAL_ERROR, MESSAGE_LEVEL_WARNING, BOOST_CURRENT_LOCATION);
        return *m_algorithm;
    }

    IPhotoCoreUndo& Undo() const { return *m_undo; }

private:
    static std::unique_ptr<AlgorithmImpl::Base> MakeAuto();
    static std::unique_ptr<AlgorithmImpl::Base> MakeGridGraph();

    std::unique_ptr<AlgorithmImpl::Base> m_algorithm;
    const UndoPtr& m_undo;
};

/// Finds the subject on its own and marks it with 255.
class SegmentationHelper::Impl::AlgorithmImpl::AutoImpl final : public Base
{
public:
    void PrepareFrames(IPhotoCoreUndo& undo, Frames& frames, const IEffectSettings&, const SettingsCore&) override
    {
        // The automatic algorithm starts from no selection.
        frames.resize(std::max<size_t>(frames.size(), 2));
        frames[1] = Proc::DataVideoFF::Create(PIX_FMT_GRAY8, undo.GetStepFrame(CURRENT_STEP)->GetFrameInfo());
        frames[1]->Fill(Proc::Color::Black(0));
    }

    void Postprocess(IPhotoCoreUndo& undo, boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        const Blender::IBlender::Initializer initializer =
            Blender::IBlender::Initializer(Blender::IBlender::Initializer::Frame, Proc::Color::White(0), false)
                .SetOpacity(166)
                .SetRangeMin(255)
                .SetRangeMax(0)
                .SetHonestAlpha(true);
        const auto painter = SettingsPainterSelBrushBackgroundRemoveBackground::Create();
        painter->SetCurrentTool(IToolsId::BACKGROUND_ERASE);
        const Conf::FrameInfo image = undo.GetStepFrame(CURRENT_STEP)->GetFrameInfo();
        m_maskInfo = MaskInfo(InvertedBox(image), MaskInfo::MaskInfoEx(painter, initializer));

        const boost::intrusive_ptr<const Proc::IDataVideo> result = frame;
        const boost::intrusive_ptr<const Proc::IDataVideo> mask = undo.GetStepMask(CURRENT_STEP);
        if (mask) {
            const Proc::Details::PlaneTemplate<1> resultPlane = result->GetPlane(0);
            const Proc::Details::PlaneTemplate<1> maskPlane = mask->GetPlane(0);
            const uint32_t width = std::min(maskPlane.GetWidth(), resultPlane.GetWidth());
            const uint32_t height = std::min(maskPlane.GetHeight(), resultPlane.GetHeight());
            bool found = false;
            for (uint32_t y = 0; y < height; ++y) {
                const uint8_t* resultRow = resultPlane.GetOffsetPtr(0, y);
                const uint8_t* maskRow = maskPlane.GetOffsetPtr(0, y);
                for (uint32_t x = 0; x < width; ++x) {
                    found = found || resultRow[x] == 255;
                    if (resultRow[x] == 255 || maskRow[x] != 0)
                        m_maskInfo.crop.Apart(x, y);
                }
            }
            // A result that found nothing keeps no box, whatever the old mask holds.
            if (!found)
                m_maskInfo.crop = InvertedBox(image);
        } else {
            WidenBy(result, m_maskInfo.crop, [](uint8_t value) { return value == 255; });
        }
        if (!m_maskInfo.crop.IsEmpty())
            for (const ShapeInfo& lasso : undo.GetVisibleShapes(ShapeType::Lasso))
                undo.ApplyShape(Hidden(lasso), nullptr);
        undo.PushMask(frame, m_maskInfo);
        frame.reset();
    }
};

/// Refines the selection the user drew; the subject it finds is marked with
/// INDEX_SELECT_FOUND.
class SegmentationHelper::Impl::AlgorithmImpl::GridGraphImpl final : public Base
{
public:
    void PrepareFrames(IPhotoCoreUndo& undo, Frames& frames, const IEffectSettings& settings,
                       const SettingsCore&) override
    {
        const HelperSettings& helper = settings.GetHelperSettings();
        m_selection = helper.GetSelectionInfo().crop;
        boost::intrusive_ptr<Proc::IDataVideo> selection = helper.GetSelection();
        const Conf::FrameInfo image = undo.GetStepFrame(CURRENT_STEP)->GetFrameInfo();
        m_maskInfo = MaskInfo(InvertedBox(image), helper.GetSelectionInfo().ex);
        // The settings' selection is shared with the caller and the mask run:
        // a view of it is narrowed, never the frame itself. A selection
        // without area adds nothing.
        if (m_selection.IsEmpty())
            selection.reset();
        if (selection) {
            selection = selection->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
            selection->Crop(m_selection.left, m_selection.top, m_selection.right - m_selection.left,
                            m_selection.bottom - m_selection.top);
        }
        boost::intrusive_ptr<Proc::IDataVideo> input;
        const boost::intrusive_ptr<Proc::IDataVideo> mask = undo.GetStepMask(CURRENT_STEP);
        if (mask) {
            input = mask->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
            if (selection)
                Proc::CopyDataVideo(selection, input, static_cast<int32_t>(m_selection.left),
                                    static_cast<int32_t>(m_selection.top));
            // What an earlier run found is taken out: the effect starts from
            // the user's marks only.
            const Proc::Details::PlaneTemplate<0> plane = input->GetPlane(0);
            for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
                uint8_t* row = plane.GetOffsetPtr(0, y);
                for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                    if (row[x] == IPhotoCoreBrush::INDEX_SELECT_FOUND) {
                        row[x] = 0;
                        m_maskInfo.crop.Apart(x, y);
                    }
            }
        } else {
            input = Proc::DataVideoFF::Create(PIX_FMT_GRAY8, Conf::FrameInfo(image.width, image.height));
            input->Fill(Proc::Color::Black(0));
            if (selection)
                Proc::CopyDataVideo(selection, input, static_cast<int32_t>(m_selection.left),
                                    static_cast<int32_t>(m_selection.top));
        }
        frames.resize(std::max<size_t>(frames.size(), 2));
        frames[1] = input;
    }

    void Postprocess(IPhotoCoreUndo& undo, boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        WidenBy(frame, m_maskInfo.crop, [](uint8_t value) { return value == IPhotoCoreBrush::INDEX_SELECT_FOUND; });
        m_maskInfo.crop.Align(m_selection);
        if (!m_maskInfo.ex.painterSettings)
            m_maskInfo.ex.painterSettings = SettingsPainterSelBrushBackgroundRemoveBackground::Create();
        undo.PushMask(frame, m_maskInfo);
        if (undo.GetMaskPixelCount({IPhotoCoreBrush::INDEX_SELECT_FOREGROUND}) == 0) {
            const std::vector<ShapeInfo> foreground = undo.GetShapes(ShapeType::Foreground);
            if (!foreground.empty() && foreground.back()->visible)
                undo.ApplyShape(Hidden(foreground.back()), nullptr);
        }
        frame.reset();
    }
};

std::unique_ptr<SegmentationHelper::Impl::AlgorithmImpl::Base> SegmentationHelper::Impl::MakeAuto()
{
    return std::make_unique<AlgorithmImpl::AutoImpl>();
}

std::unique_ptr<SegmentationHelper::Impl::AlgorithmImpl::Base> SegmentationHelper::Impl::MakeGridGraph()
{
    return std::make_unique<AlgorithmImpl::GridGraphImpl>();
}

SegmentationHelper::SegmentationHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                       const UndoPtr& undo)
    : TwoInputEffectHelper(factories, timer, undo, 0), m_impl(std::make_unique<Impl>(undo))
{
}

SegmentationHelper::~SegmentationHelper() = default;

void SegmentationHelper::PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                                       SettingsCore& core) const
{
    m_impl->Choose(*settings);
    m_impl->Algorithm().Prepare(m_impl->Undo(), frames, *settings, core);
}

void SegmentationHelper::PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                                       const SettingsCore& core)
{
    m_impl->Algorithm().PrepareFrames(m_impl->Undo(), frames, *settings, core);
    TwoInputEffectHelper::PrepareFrames(frames, settings, core);
}

void SegmentationHelper::PostprocessFrame(boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    m_impl->Algorithm().Postprocess(m_impl->Undo(), frame);
}

boost::intrusive_ptr<IApplyEffectHelper> CreateSegmentationHelper(const Proc::ICoreFactories* factories,
                                                                  Core::PerformanceTimer& timer,
                                                                  const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new SegmentationHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
