#include "Proc/Effects/EffectsPhoto/BlurRadial.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/Details/RadialBlurKernels.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectBlurRadial.h"

#include <cmath>

namespace Orvane::Proc {

namespace {

enum class Kernel
{
    None,
    Zoom,
    Rotating,
    Linear,
};

/// The largest side of the working copy.
constexpr uint32_t RADIAL_WORKING_SIDE = 512;

class BlurRadial : public EffectBaseCSCOneInput<SettingsEffectBlurRadial>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit BlurRadial(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectBlurRadial>(factories),
          m_enlarger(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          m_reducer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          m_pad(m_effectFactory->CreateOneInputEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    /// The kernel follows the held settings' mode; an unknown mode is stored
    /// but leaves the kernel chosen before.
    void SetSettings(const SettingsEffectBlurRadial& settings) override
    {
        EffectBaseCSCOneInput<SettingsEffectBlurRadial>::SetSettings(settings);
        switch (m_settings.GetMode()) {
        case SettingsEffectBlurRadial::Zoom:
            m_kernel = std::fabs(m_settings.GetAngle()) < 0.00001 ? Kernel::Zoom : Kernel::Rotating;
            break;
        case SettingsEffectBlurRadial::Linear:
            m_kernel = Kernel::Linear;
            break;
        case SettingsEffectBlurRadial::Trace:
            m_kernel = Kernel::Rotating;
            break;
        default:
            ORVANE_THROW_LOGIC_ERROR("Unknown mode");
        }
    }
    using EffectBaseCSCOneInput<SettingsEffectBlurRadial>::SetSettings;

protected:
    ~BlurRadial() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_BGR24};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        // Settings whose mode was refused before any other came leave no
        // blur to run.
        if (m_kernel == Kernel::None)
            return;
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (info != m_configured) {
            m_configured = info;
            SettingsResizer reducing;
            reducing.resizeMethod = SettingsResizer::RESIZE_METHOD_REDUCE;
            reducing.SetCustomMode(
                SettingsResizer::CUSTOM_MODE_FIT,
                Conf::FrameInfo(RADIAL_WORKING_SIDE, RADIAL_WORKING_SIDE, info.aspectX, info.aspectY));
            reducing.oddWidthAllowed = reducing.oddHeightAllowed = true;
            m_reducer->SetSettings(reducing);
            SettingsResizer enlarging;
            enlarging.resizeMethod = SettingsResizer::RESIZE_METHOD_ENLARGE;
            enlarging.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT, info);
            enlarging.oddWidthAllowed = enlarging.oddHeightAllowed = true;
            m_enlarger->SetSettings(enlarging);
        }

        boost::intrusive_ptr<IDataVideo> working = frame;
        m_reducer->Process(working);
        const boost::intrusive_ptr<const IDataVideo> source = working;
        const Conf::FrameInfo copy = source->GetFrameInfo();
        const int32_t n = Details::SampleCount(copy.width, copy.height, m_settings.GetStrength());
        boost::intrusive_ptr<IDataVideo> result = m_frameFactory->Create(source->GetPixFmt(), copy);
        const uint32_t pixelSize = PixFmtDescription::Find(source->GetPixFmt())->GetPlanWidthSize(1, 0);
        const Details::PlaneTemplate<0> target = result->GetWritablePlane(0);
        const float cx = static_cast<float>(copy.width * m_settings.GetX());
        const float cy = static_cast<float>(copy.height * m_settings.GetY());

        switch (m_kernel) {
        case Kernel::Zoom:
            Details::ZoomBlur(source->GetReadOnlyPlane(0), target, pixelSize, n, cx, cy);
            break;
        case Kernel::Rotating:
            m_tables.Prepare(copy.width, copy.height, n, m_settings.GetAngle(), m_settings.GetX(), m_settings.GetY());
            Details::RotatingBlur(source->GetReadOnlyPlane(0), target, pixelSize, n, cx, cy, m_tables);
            break;
        case Kernel::Linear: {
            const std::vector<Details::Offset> offsets = Details::LinearOffsets(n, m_settings.GetAngle());
            const CropInfo reach = Details::LinearReach(offsets);
            boost::intrusive_ptr<IDataVideo> padded = source->Copy(IDataVideo::COPY_MODE_SHARED);
            m_pad->SetSettings(SettingsEffectPad(reach, SettingsEffectPad::MODE_REPLICATE));
            m_pad->Process(padded);
            Details::LinearBlur(boost::intrusive_ptr<const IDataVideo>(padded)->GetReadOnlyPlane(0), target, pixelSize,
                                offsets, reach);
            break;
        }
        case Kernel::None:
            break;
        }

        m_enlarger->Process(result);
        const Conf::FrameInfo enlarged = result->GetFrameInfo();
        if (enlarged.width > info.width || enlarged.height > info.height)
            result->Crop(0, 0, info.width, info.height);
        frame = result;
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_enlarger;
    boost::intrusive_ptr<IOneInputEffectVideo> m_reducer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_pad;
    Kernel m_kernel = Kernel::None;
    Conf::FrameInfo m_configured{0, 0, 0, 0};
    Details::RotationTables m_tables;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> BlurRadialCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new BlurRadial(factories));
}

} // namespace Orvane::Proc
