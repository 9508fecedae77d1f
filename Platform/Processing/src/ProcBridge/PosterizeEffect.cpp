#include "Platform/Processing/src/ProcBridge/PosterizeEffect.h"

#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace Orvane::Proc {

namespace {

constexpr int MAX_SAMPLES = 65536;
/// Pixels are looked up in a cube of 32 levels per channel, so that the
/// nearest colour is searched once per cell instead of once per pixel.
constexpr int CELL_BITS = 5;
constexpr int CELLS = 1 << CELL_BITS;

/// The cluster centres of the pixels of a BGRA picture (at most `count`).
cv::Mat FindColours(const cv::Mat& bgra, int count, int seed)
{
    const int pixels = bgra.rows * bgra.cols;
    const int step = std::max(1, pixels / MAX_SAMPLES);
    cv::Mat samples(0, 3, CV_32F);
    samples.reserve(static_cast<size_t>(pixels / step + 1));
    for (int i = 0; i < pixels; i += step) {
        const cv::Vec4b& p = bgra.at<cv::Vec4b>(i / bgra.cols, i % bgra.cols);
        const float row[3] = {float(p[0]), float(p[1]), float(p[2])};
        samples.push_back(cv::Mat(1, 3, CV_32F, const_cast<float*>(row)));
    }
    const int k = std::min(count, samples.rows);
    cv::Mat labels;
    cv::Mat centres;
    // k-means draws its starts from OpenCV's thread's generator: seed it and
    // put it back, so that the result depends on the settings alone.
    const cv::RNG saved = cv::theRNG();
    cv::theRNG() = cv::RNG(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
    cv::kmeans(samples, k, labels, cv::TermCriteria(cv::TermCriteria::EPS | cv::TermCriteria::COUNT, 20, 0.5), 1,
               cv::KMEANS_PP_CENTERS, centres);
    cv::theRNG() = saved;
    return centres;
}

/// The index of the nearest centre for every cell of the colour cube.
std::vector<uint8_t> NearestTable(const cv::Mat& centres)
{
    std::vector<uint8_t> table(CELLS * CELLS * CELLS);
    // Each cell is judged by the colour at its middle.
    const float half = float(1 << (8 - CELL_BITS)) / 2.0f - 0.5f;
    for (int b = 0; b < CELLS; ++b)
        for (int g = 0; g < CELLS; ++g)
            for (int r = 0; r < CELLS; ++r) {
                const float cell[3] = {float(b << (8 - CELL_BITS)) + half, float(g << (8 - CELL_BITS)) + half,
                                       float(r << (8 - CELL_BITS)) + half};
                float best = std::numeric_limits<float>::max();
                int index = 0;
                for (int i = 0; i < centres.rows; ++i) {
                    const float* c = centres.ptr<float>(i);
                    const float distance = (cell[0] - c[0]) * (cell[0] - c[0]) + (cell[1] - c[1]) * (cell[1] - c[1])
                                           + (cell[2] - c[2]) * (cell[2] - c[2]);
                    if (distance < best) {
                        best = distance;
                        index = i;
                    }
                }
                table[(b * CELLS + g) * CELLS + r] = static_cast<uint8_t>(index);
            }
    return table;
}

inline int Cell(const uint8_t* bgra)
{
    constexpr int shift = 8 - CELL_BITS;
    return ((bgra[0] >> shift) * CELLS + (bgra[1] >> shift)) * CELLS + (bgra[2] >> shift);
}

uint8_t Level(float value)
{
    return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

} // namespace

PosterizeEffect::PosterizeEffect() = default;

PosterizeEffect::~PosterizeEffect() = default;

void PosterizeEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (m_settings.IsEmpty()) {
        CountFrame();
        return;
    }
    const PixFmt own = frame->GetPixFmt();
    const boost::intrusive_ptr<IDataVideo> bgra = FrameConversion::Convert(frame, PIX_FMT_BGRA, {0, 0, 0}, true);
    const cv::Mat picture = FrameMat::Wrap(bgra->GetPlane(0));
    const cv::Mat centres = FindColours(picture, std::min(m_settings.GetColorsNumber(), 256), m_settings.GetSeed());
    const std::vector<uint8_t> nearest = NearestTable(centres);

    boost::intrusive_ptr<IDataVideo> result;
    if (m_settings.GetIsPal()) {
        result = DataVideoFrame::Allocate(PIX_FMT_PAL8, frame->GetFrameInfo());
        const Details::PlaneTemplate<0> indices = result->GetPlane(0);
        for (int y = 0; y < picture.rows; ++y) {
            const uint8_t* in = picture.ptr<uint8_t>(y);
            uint8_t* out = indices.GetOffsetPtr(0, static_cast<uint32_t>(y));
            for (int x = 0; x < picture.cols; ++x, in += 4)
                out[x] = nearest[Cell(in)];
        }
        uint8_t* palette = result->GetPlane(1).GetData();
        std::memset(palette, 0, 256 * 4);
        for (int i = 0; i < centres.rows; ++i) {
            const float* c = centres.ptr<float>(i);
            palette[4 * i] = Level(c[0]);
            palette[4 * i + 1] = Level(c[1]);
            palette[4 * i + 2] = Level(c[2]);
            palette[4 * i + 3] = 255;
        }
    } else {
        std::vector<std::array<uint8_t, 3>> colours(static_cast<size_t>(centres.rows));
        for (int i = 0; i < centres.rows; ++i) {
            const float* c = centres.ptr<float>(i);
            colours[static_cast<size_t>(i)] = {Level(c[0]), Level(c[1]), Level(c[2])};
        }
        cv::Mat out = FrameMat::Wrap(bgra->GetPlane(0));
        for (int y = 0; y < out.rows; ++y) {
            uint8_t* p = out.ptr<uint8_t>(y);
            for (int x = 0; x < out.cols; ++x, p += 4) {
                const std::array<uint8_t, 3>& colour = colours[nearest[Cell(p)]];
                std::copy(colour.begin(), colour.end(), p);
            }
        }
        result = own == PIX_FMT_BGRA ? bgra : FrameConversion::Convert(bgra, own, {0, 0, 0}, true);
    }
    KeepTiming(*frame, *result);
    frame = result;
    CountFrame();
}

void PosterizeEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&) {}

} // namespace Orvane::Proc
