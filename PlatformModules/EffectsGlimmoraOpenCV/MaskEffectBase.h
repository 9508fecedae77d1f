#pragma once

#include "ConfBridge/ImplNames.h"
#include "ParamCore/Color.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/OpenCVEffectBase.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/throw_exception.hpp>
#include <opencv2/core.hpp>

#include <functional>
#include <string>

namespace Orvane::Proc {

/// What the module's mask effects (contour finding and drawing, flood fill)
/// share. Unlike the tone effects they work on the caller's pixels: a drawing
/// lands in the frame the caller holds, and in every frame that shares its
/// pixels, as painters expect. Frames of a packed format are worked on as
/// they lie; others go through BGRA and come back as a new frame.
template <class S>
class MaskEffectBase : public OpenCVEffectBase<S>
{
public:
    explicit MaskEffectBase(const ICoreFactories* factories) : m_factories(factories) {}

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (!frame)
            ThrowEffectError(S::CLASS_ID + ": no frame");
        try {
            ProcessFrame(frame);
        } catch (const cv::Exception& e) {
            // OpenCV reports bad arguments as its own exception; callers of the
            // framework expect an effect failure.
            ThrowEffectError(S::CLASS_ID + ": " + e.what());
        }
        this->CountFrame();
    }

protected:
    /// The frame's plane 0 as a matrix over its pixels, with the byte order of
    /// `format`.
    typedef std::function<void(cv::Mat& picture, PixFmt format)> PictureFunction;

    ~MaskEffectBase() override = default;

    virtual void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) = 0;

    [[noreturn]] static void ThrowEffectError(const std::string& text)
    {
        boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
    }

    /// Runs `work` on the frame's pixels in place when its format is packed,
    /// else on a BGRA copy that then replaces the frame in its own format.
    void WithPicture(boost::intrusive_ptr<IDataVideo>& frame, const PictureFunction& work) const
    {
        const PixFmt own = frame->GetPixFmt();
        if (ChannelCount(own) != 0) {
            cv::Mat picture = Picture(frame, own);
            work(picture, own);
            return;
        }
        boost::intrusive_ptr<IOneInputEffectVideo> converter = m_factories->GetEffectFactory()->CreateOneInputEffect(
            SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
        boost::intrusive_ptr<IDataVideo> working = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGRA, true));
        converter->Process(working);
        cv::Mat picture = Picture(working, PIX_FMT_BGRA);
        work(picture, PIX_FMT_BGRA);
        converter->SetSettings(SettingsColorspaceConverter(own, true));
        converter->Process(working);
        working->SetTime(frame->GetTime());
        working->SetDuration(frame->GetDuration());
        frame = working;
    }

    /// Channels of a packed format of one to four bytes a pixel; 0 for others.
    static int ChannelCount(PixFmt format)
    {
        switch (format) {
        case PIX_FMT_GRAY8:
            return 1;
        case PIX_FMT_RGB24:
        case PIX_FMT_BGR24:
            return 3;
        case PIX_FMT_RGBA:
        case PIX_FMT_BGRA:
        case PIX_FMT_ARGB:
        case PIX_FMT_ABGR:
        case PIX_FMT_RGB0:
        case PIX_FMT_BGR0:
        case PIX_FMT_0RGB:
        case PIX_FMT_0BGR:
            return 4;
        default:
            return 0;
        }
    }

    /// The colour as one pixel of a packed format; grey takes its luma, as
    /// the framework's Fill does.
    static cv::Scalar PixelOf(const Color& color, PixFmt format)
    {
        switch (format) {
        case PIX_FMT_GRAY8:
            return cv::Scalar(color.y());
        case PIX_FMT_RGB24:
            return cv::Scalar(color.r, color.g, color.b);
        case PIX_FMT_BGR24:
            return cv::Scalar(color.b, color.g, color.r);
        case PIX_FMT_RGBA:
        case PIX_FMT_RGB0:
            return cv::Scalar(color.r, color.g, color.b, color.a);
        case PIX_FMT_BGRA:
        case PIX_FMT_BGR0:
            return cv::Scalar(color.b, color.g, color.r, color.a);
        case PIX_FMT_ARGB:
        case PIX_FMT_0RGB:
            return cv::Scalar(color.a, color.r, color.g, color.b);
        case PIX_FMT_ABGR:
        case PIX_FMT_0BGR:
        default:
            return cv::Scalar(color.a, color.b, color.g, color.r);
        }
    }

    const ICoreFactories* m_factories;

private:
    static cv::Mat Picture(const boost::intrusive_ptr<IDataVideo>& frame, PixFmt format)
    {
        const Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
        const Conf::FrameInfo info = frame->GetFrameInfo();
        return cv::Mat(static_cast<int>(info.height), static_cast<int>(info.width), CV_8UC(ChannelCount(format)),
                       plane.GetData(), static_cast<size_t>(plane.GetPitch()));
    }
};

} // namespace Orvane::Proc
