#include "Platform/Processing/src/ProcBridge/MidEqualizerEffect.h"

#include "Platform/Processing/src/ProcBridge/FrameConversion.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"

#include <opencv2/core.hpp>

#include <array>
#include <cmath>

namespace Orvane::Proc {

namespace {

constexpr std::array<uint8_t, 3> BLACK{0, 0, 0};

} // namespace

MidEqualizerEffect::MidEqualizerEffect() = default;

MidEqualizerEffect::~MidEqualizerEffect() = default;

void MidEqualizerEffect::Process(boost::intrusive_ptr<IDataVideo>& first,
                                 const boost::intrusive_ptr<const IDataVideo>& second)
{
    boost::intrusive_ptr<IDataVideo> picture = FrameConversion::Convert(first, PIX_FMT_BGRA, BLACK, true);
    const boost::intrusive_ptr<IDataVideo> reference = FrameConversion::Convert(second, PIX_FMT_BGRA, BLACK, true);
    cv::Mat pixels = FrameMat::Wrap(picture->GetWritablePlane(0));
    const cv::Mat referencePixels = FrameMat::Wrap(static_cast<const IDataVideo&>(*reference).GetReadOnlyPlane(0));
    cv::Scalar mean, spread, referenceMean, referenceSpread;
    cv::meanStdDev(pixels, mean, spread);
    cv::meanStdDev(referencePixels, referenceMean, referenceSpread);
    std::array<std::array<uint8_t, 256>, 3> tables{};
    for (int c = 0; c < 3; ++c) {
        // A flat channel has no spread to stretch: it only moves.
        const double gain = spread[c] > 1e-9 ? referenceSpread[c] / spread[c] : 1.0;
        for (int v = 0; v < 256; ++v) {
            const double moved = std::round((double(v) - mean[c]) * gain + referenceMean[c]);
            tables[size_t(c)][size_t(v)] = static_cast<uint8_t>(std::min(255.0, std::max(0.0, moved)));
        }
    }
    for (int y = 0; y < pixels.rows; ++y) {
        cv::Vec4b* row = pixels.ptr<cv::Vec4b>(y);
        for (int x = 0; x < pixels.cols; ++x)
            for (int c = 0; c < 3; ++c)
                row[x][c] = tables[size_t(c)][row[x][c]];
    }
    if (first->GetPixFmt() != PIX_FMT_BGRA)
        picture = FrameConversion::Convert(picture, first->GetPixFmt(), BLACK, true);
    KeepTiming(*first, *picture);
    first = picture;
    CountFrame();
}

void MidEqualizerEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/)
{
}

} // namespace Orvane::Proc
