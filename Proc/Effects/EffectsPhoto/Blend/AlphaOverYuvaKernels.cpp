// The YUVA source-over kernels of AlphaBlendKernels.h. They work one sample
// position at a time: a chroma sample takes the alpha of its luma block,
// averaged, from the destination's alpha as it was before the block.
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendKernels.h"

#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendScalarKernels.h"

namespace Orvane::Proc {

namespace {

using Scalar::OverWeights;

inline uint8_t& At(uint8_t* plane, uint32_t stride, uint32_t row, uint32_t column)
{
    return plane[row * stride + column];
}

inline uint8_t At(const uint8_t* plane, uint32_t stride, uint32_t row, uint32_t column)
{
    return plane[row * stride + column];
}

/// A source with its own alpha plane.
struct AlphaSource
{
    const BlendYuvaImage& image;
    uint32_t opacity;

    uint32_t Alpha(uint32_t row, uint32_t column) const { return At(image.a, image.aStride, row, column); }
    OverWeights Weights(uint32_t sourceAlpha, uint32_t destinationAlpha) const
    {
        return Scalar::OverWeightsOf(sourceAlpha, destinationAlpha, opacity);
    }
    static uint8_t CompositeAlpha(const OverWeights& w)
    {
        return static_cast<uint8_t>(static_cast<int32_t>(static_cast<float>(w.total) / 16256.25f + 0.5f));
    }
    uint8_t Y(uint32_t row, uint32_t column) const { return At(image.y, image.yStride, row, column); }
    uint8_t U(uint32_t row, uint32_t column) const { return At(image.u, image.uStride, row, column); }
    uint8_t V(uint32_t row, uint32_t column) const { return At(image.v, image.vStride, row, column); }
};

/// An opaque source laid on at the opacity.
struct OpaqueSource
{
    const BlendYuvImage& image;
    uint32_t opacity;

    static uint32_t Alpha(uint32_t, uint32_t) { return 255; }
    OverWeights Weights(uint32_t, uint32_t destinationAlpha) const
    {
        return Scalar::OpaqueOverWeightsOf(destinationAlpha, opacity);
    }
    static uint8_t CompositeAlpha(const OverWeights& w)
    {
        return static_cast<uint8_t>(static_cast<int32_t>(static_cast<float>(w.total) / 255.0f + 0.5f));
    }
    uint8_t Y(uint32_t row, uint32_t column) const { return At(image.y, image.yStride, row, column); }
    uint8_t U(uint32_t row, uint32_t column) const { return At(image.u, image.uStride, row, column); }
    uint8_t V(uint32_t row, uint32_t column) const { return At(image.v, image.vStride, row, column); }
};

inline uint8_t Colour(uint8_t source, uint8_t destination, const OverWeights& w)
{
    return w.total == 0 ? 0 : Scalar::OverColour(source, destination, w);
}

template <class Source>
class YuvaOver
{
public:
    YuvaOver(const BlendYuvaImage& dst, const Source& src) : m_dst(dst), m_src(src) {}

    /// The luma and alpha samples of one position.
    void Luma(uint32_t row, uint32_t column) const
    {
        uint8_t& alpha = At(m_dst.a, m_dst.aStride, row, column);
        const OverWeights w = m_src.Weights(m_src.Alpha(row, column), alpha);
        uint8_t& y = At(m_dst.y, m_dst.yStride, row, column);
        y = Colour(m_src.Y(row, column), y, w);
        alpha = w.total == 0 ? 0 : Source::CompositeAlpha(w);
    }

    /// Both chroma samples at (row, column) of the chroma planes, under the
    /// block's alpha of source and destination.
    void Chroma(uint32_t row, uint32_t column, uint32_t sourceAlpha, uint32_t destinationAlpha) const
    {
        const OverWeights w = m_src.Weights(sourceAlpha, destinationAlpha);
        uint8_t& u = At(m_dst.u, m_dst.uStride, row, column);
        uint8_t& v = At(m_dst.v, m_dst.vStride, row, column);
        u = Colour(m_src.U(row, column), u, w);
        v = Colour(m_src.V(row, column), v, w);
    }

    uint32_t SourceAlpha(uint32_t row, uint32_t column) const { return m_src.Alpha(row, column); }
    uint32_t DestinationAlpha(uint32_t row, uint32_t column) const { return At(m_dst.a, m_dst.aStride, row, column); }

    /// The block's alpha in both images: the rounded mean of the listed
    /// positions (one, two or four).
    template <size_t N>
    void BlockChroma(uint32_t row, uint32_t column, const uint32_t (&positions)[N][2]) const
    {
        uint32_t source = 0;
        uint32_t destination = 0;
        for (const auto& p : positions) {
            source += SourceAlpha(p[0], p[1]);
            destination += DestinationAlpha(p[0], p[1]);
        }
        Chroma(row, column, (source + N / 2) / N, (destination + N / 2) / N);
    }

private:
    const BlendYuvaImage& m_dst;
    Source m_src;
};

template <class Source>
void Over420(const BlendYuvaImage& dst, const Source& src, uint32_t width, uint32_t height)
{
    const YuvaOver<Source> over(dst, src);
    const uint32_t blockColumns = width / 2;
    const uint32_t blockRows = height / 2;
    for (uint32_t r = 0; r < blockRows; ++r) {
        const uint32_t top = 2 * r;
        for (uint32_t c = 0; c < blockColumns; ++c) {
            const uint32_t left = 2 * c;
            const uint32_t block[4][2] = {{top, left}, {top, left + 1}, {top + 1, left}, {top + 1, left + 1}};
            over.BlockChroma(r, c, block);
            for (const auto& p : block)
                over.Luma(p[0], p[1]);
        }
        if (width % 2) {
            const uint32_t left = 2 * blockColumns;
            const uint32_t column[2][2] = {{top, left}, {top + 1, left}};
            over.BlockChroma(r, blockColumns, column);
            for (const auto& p : column)
                over.Luma(p[0], p[1]);
        }
    }
    if (height % 2) {
        const uint32_t top = 2 * blockRows;
        for (uint32_t c = 0; c < blockColumns; ++c) {
            const uint32_t left = 2 * c;
            const uint32_t row[2][2] = {{top, left}, {top, left + 1}};
            over.BlockChroma(blockRows, c, row);
            for (const auto& p : row)
                over.Luma(p[0], p[1]);
        }
        if (width % 2) {
            const uint32_t corner[1][2] = {{top, 2 * blockColumns}};
            over.BlockChroma(blockRows, blockColumns, corner);
            over.Luma(top, 2 * blockColumns);
        }
    }
}

template <class Source>
void Over422(const BlendYuvaImage& dst, const Source& src, uint32_t width, uint32_t height)
{
    const YuvaOver<Source> over(dst, src);
    const uint32_t blockColumns = width / 2;
    for (uint32_t r = 0; r < height; ++r) {
        for (uint32_t c = 0; c < blockColumns; ++c) {
            const uint32_t pair[2][2] = {{r, 2 * c}, {r, 2 * c + 1}};
            over.BlockChroma(r, c, pair);
            for (const auto& p : pair)
                over.Luma(p[0], p[1]);
        }
        if (width % 2) {
            const uint32_t single[1][2] = {{r, 2 * blockColumns}};
            over.BlockChroma(r, blockColumns, single);
            over.Luma(r, 2 * blockColumns);
        }
    }
}

template <class Source>
void Over444(const BlendYuvaImage& dst, const Source& src, uint32_t width, uint32_t height)
{
    const YuvaOver<Source> over(dst, src);
    for (uint32_t r = 0; r < height; ++r) {
        for (uint32_t c = 0; c < width; ++c) {
            over.Chroma(r, c, over.SourceAlpha(r, c), over.DestinationAlpha(r, c));
            over.Luma(r, c);
        }
    }
}

} // namespace

void AlphaOverYuva420Kernel(const BlendYuvaImage& dst, const BlendYuvaImage& src, uint32_t width, uint32_t height,
                            uint32_t opacity)
{
    Over420(dst, AlphaSource{src, opacity}, width, height);
}

void AlphaOverYuva422Kernel(const BlendYuvaImage& dst, const BlendYuvaImage& src, uint32_t width, uint32_t height,
                            uint32_t opacity)
{
    Over422(dst, AlphaSource{src, opacity}, width, height);
}

void AlphaOverYuva444Kernel(const BlendYuvaImage& dst, const BlendYuvaImage& src, uint32_t width, uint32_t height,
                            uint32_t opacity)
{
    Over444(dst, AlphaSource{src, opacity}, width, height);
}

void AlphaOverYuvOnYuva420Kernel(const BlendYuvaImage& dst, const BlendYuvImage& src, uint32_t width, uint32_t height,
                                 uint32_t opacity)
{
    Over420(dst, OpaqueSource{src, opacity}, width, height);
}

void AlphaOverYuvOnYuva422Kernel(const BlendYuvaImage& dst, const BlendYuvImage& src, uint32_t width, uint32_t height,
                                 uint32_t opacity)
{
    Over422(dst, OpaqueSource{src, opacity}, width, height);
}

void AlphaOverYuvOnYuva444Kernel(const BlendYuvaImage& dst, const BlendYuvImage& src, uint32_t width, uint32_t height,
                                 uint32_t opacity)
{
    Over444(dst, OpaqueSource{src, opacity}, width, height);
}

} // namespace Orvane::Proc
