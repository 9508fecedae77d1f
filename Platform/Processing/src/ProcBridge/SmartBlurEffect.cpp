#include "Platform/Processing/src/ProcBridge/SmartBlurEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"

#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

/// The change at which a pixel takes half of the blur, when the settings
/// give no threshold.
constexpr float EDGE_LEVEL = 40.0f;

void SmartBlurPlane(cv::Mat plane, int32_t radius, int32_t blur, int32_t sharpen, int32_t threshold)
{
    const float edge = threshold > 0 ? float(threshold) : EDGE_LEVEL;
    const double sigma = 0.08 * double(std::max(0, radius)) * double(std::max(0, blur)) / 100.0;
    if (sigma <= 0.0 && sharpen <= 0)
        return;
    cv::Mat values;
    plane.convertTo(values, CV_32F);
    if (sigma > 0.0) {
        cv::Mat blurred;
        cv::GaussianBlur(values, blurred, cv::Size(), sigma, sigma, cv::BORDER_REPLICATE);
        // Where the blur would move a pixel far, it pulls across an edge:
        // the pixel takes less of it.
        const cv::Mat change = blurred - values;
        cv::Mat share;
        cv::divide(1.0, change.mul(change) * (1.0f / (edge * edge)) + 1.0f, share);
        values += share.mul(change);
    }
    if (sharpen > 0) {
        cv::Mat soft;
        cv::GaussianBlur(values, soft, cv::Size(), 1.0, 1.0, cv::BORDER_REPLICATE);
        values += (values - soft) * (float(sharpen) / 100.0f);
    }
    values.convertTo(plane, plane.type());
}

} // namespace

SmartBlurEffect::SmartBlurEffect() = default;

SmartBlurEffect::~SmartBlurEffect() = default;

void SmartBlurEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (m_settings.IsEmpty()) {
        CountFrame();
        return;
    }
    const PixFmt own = frame->GetPixFmt();
    const PixFmtDescription* description = PixFmtDescription::Find(own);
    const bool grey = own == PIX_FMT_GRAY8;
    const PixFmt work = grey ? PIX_FMT_GRAY8
                             : (description && description->HasAlpha() ? PIX_FMT_YUVA444P : PIX_FMT_YUV444P);
    boost::intrusive_ptr<IDataVideo> result = work == own ? frame->Copy(IDataVideo::COPY_MODE_DEEP)
                                                          : FrameConversion::Convert(frame, work, {0, 0, 0}, true);
    SmartBlurPlane(FrameMat::Wrap(result->GetPlane(0)), m_settings.GetLumaRadius(), m_settings.GetLumaBlur(),
                   m_settings.GetLumaSharpen(), m_settings.GetLumaThreshold());
    for (uint32_t i = 1; !grey && i < 3; ++i)
        SmartBlurPlane(FrameMat::Wrap(result->GetPlane(i)), m_settings.GetChromaRadius(), m_settings.GetChromaBlur(),
                       m_settings.GetChromaSharpen(), m_settings.GetChromaThreshold());
    frame = work == own ? result : FrameConversion::Convert(result, own, {0, 0, 0}, true);
    CountFrame();
}

void SmartBlurEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
