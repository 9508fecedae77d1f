#include "PlatformModules/EffectsGlimmoraOpenCV/GrabCutEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/OpenCVEffectBase.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <boost/throw_exception.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowGrabCutError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

/// Iterations of GrabCut's colour models and cut.
constexpr int ITERATIONS = 5;

class GrabCutEffect final : public OpenCVTwoInputEffectBase<SettingsEffectSegmentation>
{
public:
    explicit GrabCutEffect(const ICoreFactories* factories)
        : m_toBgr(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                      ImplNames::DEFAULT))
    {
        m_toBgr->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGR24, false));
    }

    void Process(boost::intrusive_ptr<IDataVideo>& labels, const boost::intrusive_ptr<const IDataVideo>& image) override
    {
        if (!image)
            ThrowGrabCutError("GrabCut needs an image");
        const Conf::FrameInfo info = labels->GetFrameInfo();
        const Conf::FrameInfo other = image->GetFrameInfo();
        if (info.width != other.width || info.height != other.height)
            ThrowGrabCutError("GrabCut needs labels of the image's size");

        boost::intrusive_ptr<IDataVideo> picture = image->Copy(IDataVideo::COPY_MODE_SHARED);
        if (picture->GetPixFmt() != PIX_FMT_BGR24)
            m_toBgr->Process(picture);
        const Details::PlaneTemplate<1> pixels = static_cast<const IDataVideo&>(*picture).GetReadOnlyPlane(0);
        const cv::Mat bgr(int(info.height), int(info.width), CV_8UC3, const_cast<uint8_t*>(pixels.GetData()),
                          size_t(pixels.GetPitch()));

        const Details::PlaneTemplate<0> plane = labels->GetWritablePlane(0);
        cv::Mat mask(int(info.height), int(info.width), CV_8UC1);
        bool undecided = false;
        for (uint32_t y = 0; y < info.height; ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            uint8_t* out = mask.ptr<uint8_t>(int(y));
            for (uint32_t x = 0; x < info.width; ++x) {
                out[x] = row[x] <= cv::GC_PR_FGD ? row[x] : uint8_t(cv::GC_PR_BGD);
                undecided = undecided || out[x] == cv::GC_PR_BGD || out[x] == cv::GC_PR_FGD;
            }
        }
        if (!undecided)
            ThrowGrabCutError("GrabCut needs probable pixels to decide");
        cv::Mat background, foreground;
        cv::grabCut(bgr, mask, cv::Rect(), background, foreground, ITERATIONS, cv::GC_INIT_WITH_MASK);
        for (uint32_t y = 0; y < info.height; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            const uint8_t* in = mask.ptr<uint8_t>(int(y));
            for (uint32_t x = 0; x < info.width; ++x)
                row[x] = in[x] == cv::GC_FGD || in[x] == cv::GC_PR_FGD ? 255 : 0;
        }
        CountFrame();
    }

private:
    ~GrabCutEffect() override = default;

    boost::intrusive_ptr<IOneInputEffectVideo> m_toBgr;
};

} // namespace

boost::intrusive_ptr<ITwoInputEffectVideo> CreateGrabCutEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new GrabCutEffect(factories));
}

} // namespace Orvane::Proc
