#include "PlatformModules/EffectsGlimmoraOpenCV/CharcoalEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/ToneEffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectCharcoal.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

class CharcoalEffect final : public ToneEffectBase<SettingsEffectCharcoal>
{
public:
    explicit CharcoalEffect(const ICoreFactories* factories) : ToneEffectBase<SettingsEffectCharcoal>(factories) {}

private:
    ~CharcoalEffect() override = default;

    std::vector<PixFmt> WorkingFormats() const override { return {PIX_FMT_GRAY8, PIX_FMT_RGB24, PIX_FMT_RGBA}; }

    boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) override
    {
        boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const Details::PlaneTemplate<0> plane = result->GetWritablePlane(0);
        const PixFmt format = frame->GetPixFmt();
        const int channels = format == PIX_FMT_GRAY8 ? 1 : (format == PIX_FMT_RGB24 ? 3 : 4);
        cv::Mat picture(static_cast<int>(plane.GetHeight()), static_cast<int>(plane.GetWidth()) / channels,
                        CV_8UC(channels), plane.GetData(), static_cast<size_t>(plane.GetPitch()));
        cv::Mat grey;
        if (channels == 1)
            grey = picture;
        else
            cv::cvtColor(picture, grey, channels == 3 ? cv::COLOR_RGB2GRAY : cv::COLOR_RGBA2GRAY);

        cv::Mat dx;
        cv::Mat dy;
        cv::Sobel(grey, dx, CV_32F, 1, 0);
        cv::Sobel(grey, dy, CV_32F, 0, 1);
        cv::Mat edges;
        cv::magnitude(dx, dy, edges);
        const int window = 2 * m_settings.GetRadius() + 1;
        cv::GaussianBlur(edges, edges, cv::Size(window, window), std::max(0.0, m_settings.GetSigma()), 0.0,
                         cv::BORDER_REPLICATE);
        // A flat picture has no edges to stretch: it stays white paper.
        double low = 0.0;
        double high = 0.0;
        cv::minMaxLoc(edges, &low, &high);
        cv::Mat drawing;
        if (high - low > 1e-6)
            edges.convertTo(drawing, CV_8U, -255.0 / (high - low), 255.0 + 255.0 * low / (high - low));
        else
            drawing = cv::Mat(edges.size(), CV_8U, cv::Scalar(255));

        if (channels == 1) {
            drawing.copyTo(picture);
        } else {
            std::vector<int> pairs;
            for (int c = 0; c < 3; ++c) {
                pairs.push_back(0);
                pairs.push_back(c);
            }
            cv::mixChannels(&drawing, 1, &picture, 1, pairs.data(), 3);
        }
        return result;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateCharcoalEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new CharcoalEffect(factories));
}

} // namespace Orvane::Proc
