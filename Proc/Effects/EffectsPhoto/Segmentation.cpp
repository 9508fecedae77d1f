#include "Proc/Effects/EffectsPhoto/Segmentation.h"

#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/AutoImpl.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Effects/EffectsPhoto/GridGraphImpl.h"
#include "Proc/Effects/EffectsPhoto/Matting.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "ProcBridge/ProgressControllerStub.h"

namespace Orvane::Proc {

namespace {

class Segmentation final : public EffectBaseTwoInput<SettingsEffectSegmentation>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseTwoInput<SettingsEffectSegmentation> Base;

public:
    explicit Segmentation(const ICoreFactories* factories)
        : Base(factories),
          m_morphology(m_effectFactory->CreateOneInputEffect(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT)),
          m_alphaExtractor(
              m_effectFactory->CreateOneInputEffect(SettingsEffectAlphaExtractor::CLASS_ID, ImplNames::DEFAULT)),
          m_progress(MakeProgressControllerStub())
    {
        m_alphaExtractor->SetSettings(SettingsEffectAlphaExtractor());
    }

    /// Every call makes a new implementation, also for equal settings: the
    /// implementations keep caches that a new start should not see.
    void SetSettings(const SettingsEffectSegmentation& settings) override
    {
        m_settings = settings;
        switch (m_settings.GetAlgorithm()) {
        case SettingsEffectSegmentation::Auto:
            m_implementation = Auto::MakeAutoImpl(m_factories);
            break;
        case SettingsEffectSegmentation::GridGraph:
            m_implementation = GridGraph::MakeGridGraphImpl(m_factories);
            break;
        case SettingsEffectSegmentation::OpenCvA:
        case SettingsEffectSegmentation::OpenCvB:
            m_implementation =
                m_effectFactory->CreateTwoInputEffect(SettingsEffectSegmentation::CLASS_ID, ImplPhotoNames::OPENCV);
            break;
        default:
            break;
        }
        if (m_implementation)
            m_implementation->SetSettings(static_cast<const Settings&>(m_settings));
        PassProgressController();
        if (m_settings.GetSmooth() != 0) {
            SettingsEffectMorphology close(SettingsEffectMorphology::Close, 1, SettingsEffectMorphology::Rectangle, 2);
            close.SetIterations(m_settings.GetSmooth());
            m_morphology->SetSettings(close);
        }
    }
    using Base::SetSettings;

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        m_progress = controller ? controller : MakeProgressControllerStub();
        PassProgressController();
    }

protected:
    ~Segmentation() override = default;

    void AddStatistic(Core::Property& statistic) const override
    {
        if (m_implementation)
            statistic.Add(m_implementation->GetStatistic());
    }

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame,
                             const boost::intrusive_ptr<const IDataVideo>& hint) override
    {
        if (!m_implementation)
            ORVANE_THROW_EFFECT_ERROR("Settings required");
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const uint8_t foreground = static_cast<uint8_t>(m_settings.GetForeground());
        const uint8_t background = static_cast<uint8_t>(m_settings.GetBackground());
        const SettingsEffectSegmentation::Algorithm algorithm = m_settings.GetAlgorithm();
        // The face mask hands algorithm 1 its label mask with the image as
        // the second input: there are no marks to look for.
        if (hint && algorithm != SettingsEffectSegmentation::Auto && algorithm != SettingsEffectSegmentation::OpenCvA
            && !HasBothMarks(*hint, foreground, background)) {
            frame = hint->Copy(IDataVideo::COPY_MODE_SHARED);
            return;
        }

        boost::intrusive_ptr<IDataVideo> mask = frame;
        m_implementation->Process(mask, hint);
        if (m_progress->CheckForStop())
            return;

        LimitByAlpha(frame, mask, foreground);
        const int32_t smooth = m_settings.GetSmooth();
        if (smooth != 0)
            Smooth(mask, info, smooth);
        if (m_settings.GetKeepSelection() && hint)
            KeepSelection(mask, *hint);
        if (m_settings.GetDemoMode())
            RenderDemo(mask, frame);
        frame = mask;
    }

private:
    static bool HasBothMarks(const IDataVideo& hint, uint8_t foreground, uint8_t background)
    {
        const Details::PlaneTemplate<1> plane = hint.GetReadOnlyPlane(0);
        bool seenForeground = false;
        bool seenBackground = false;
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x) {
                seenForeground = seenForeground || row[x] == foreground;
                seenBackground = seenBackground || row[x] == background;
                if (seenForeground && seenBackground)
                    return true;
            }
        }
        return false;
    }

    void LimitByAlpha(const boost::intrusive_ptr<IDataVideo>& image, const boost::intrusive_ptr<IDataVideo>& mask,
                      uint8_t foreground) const
    {
        boost::intrusive_ptr<IDataVideo> alpha = image;
        m_alphaExtractor->Process(alpha);
        const uint8_t value = static_cast<uint8_t>(m_settings.GetAlpha());
        const Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
        Details::PlaneTemplate<1> alphaPlane;
        if (alpha)
            alphaPlane = static_cast<const IDataVideo&>(*alpha).GetReadOnlyPlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            const uint8_t* alphaRow = alpha ? alphaPlane.GetOffsetPtr(0, y) : nullptr;
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = row[x] == foreground && (!alphaRow || alphaRow[x] != 0) ? value : 0;
        }
    }

    /// Closings of the mask inside a black frame of `smooth` pixels, so that
    /// the picture's border counts as outside the object.
    void Smooth(boost::intrusive_ptr<IDataVideo>& mask, const Conf::FrameInfo& info, int32_t smooth) const
    {
        const uint32_t margin = static_cast<uint32_t>(smooth);
        boost::intrusive_ptr<IDataVideo> padded =
            m_frameFactory->Create(PIX_FMT_GRAY8, Conf::FrameInfo(info.width + 2 * margin, info.height + 2 * margin,
                                                                  info.aspectX, info.aspectY));
        padded->Fill(Color::Black(0));
        CopyDataVideo(mask, padded, smooth, smooth);
        m_morphology->Process(padded);
        padded->Crop(margin, margin, info.width, info.height);
        mask = padded->Copy(IDataVideo::COPY_MODE_DEEP);
    }

    static void KeepSelection(const boost::intrusive_ptr<IDataVideo>& mask, const IDataVideo& hint)
    {
        const Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
        const Details::PlaneTemplate<1> marks = hint.GetReadOnlyPlane(0);
        const uint32_t height = std::min(plane.GetHeight(), marks.GetHeight());
        const uint32_t width = std::min(plane.GetWidth(), marks.GetWidth());
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            const uint8_t* markRow = marks.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < width; ++x)
                if (markRow[x] != 0)
                    row[x] = markRow[x];
        }
    }

    /// The image with the demo colour laid over the object, in the image's
    /// format: the colour layer carries the mask and its chroma weights as
    /// the blender's weight planes.
    void RenderDemo(boost::intrusive_ptr<IDataVideo>& mask, const boost::intrusive_ptr<IDataVideo>& image) const
    {
        const PixFmt format = image->GetPixFmt();
        const boost::intrusive_ptr<IOneInputEffectVideo> extraAlpha =
            m_effectFactory->CreateOneInputEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT);
        extraAlpha->SetSettings(SettingsEffectExtraAlphaExtractor(format));
        boost::intrusive_ptr<IDataVideo> chroma = mask;
        extraAlpha->Process(chroma);

        const boost::intrusive_ptr<IDataVideo> color = m_frameFactory->Create(format, image->GetFrameInfo());
        color->Fill(m_settings.GetDemoColor());
        const uint32_t planes = GetPlanesCount(color);
        color->SetPlane(planes, static_cast<const IDataVideo&>(*mask).GetReadOnlyPlane(0));
        color->SetPlane(planes + 1, static_cast<const IDataVideo&>(*chroma).GetReadOnlyPlane(0));

        const boost::intrusive_ptr<ITwoInputEffectVideo> blender =
            m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT);
        SettingsEffectImageBlender blend;
        blend.SetBlendAlphaMode(SettingsEffectImageBlender::BlendAlphaMode(0));
        blender->SetSettings(blend);
        boost::intrusive_ptr<IDataVideo> preview = image->Copy(IDataVideo::COPY_MODE_DEEP);
        blender->Process(preview, color);
        mask = preview;
    }

    void PassProgressController()
    {
        if (m_implementation)
            m_implementation->SetProgressController(m_settings.ShowProgress() ? m_progress
                                                                              : MakeProgressControllerStub());
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_implementation;
    boost::intrusive_ptr<IOneInputEffectVideo> m_morphology;
    boost::intrusive_ptr<IOneInputEffectVideo> m_alphaExtractor;
    boost::intrusive_ptr<Core::IProgressController> m_progress;
};

} // namespace

boost::intrusive_ptr<ITwoInputEffectVideo> SegmentationCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new Segmentation(factories));
}

} // namespace Orvane::Proc
