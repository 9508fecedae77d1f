#include "ConfBridge/PixFmtDescription.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

const std::vector<PixFmtDescription>& Descriptions()
{
    typedef PixFmtDescription D;
    // Ordered by format number. NV12's plane 1 holds two bytes per chroma sample
    // pair, one pair per two luma columns; the alpha plane of the YUVA formats
    // has the luma's size.
    static const std::vector<PixFmtDescription> list{
        D(PIX_FMT_YUV420P, "yuv420p", 3, 1, 1, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_RGB24, "rgb24", 3, 0, 0, D::FLAG_RGB, 1, {3, 0, 0, 0}),
        D(PIX_FMT_BGR24, "bgr24", 3, 0, 0, D::FLAG_RGB, 1, {3, 0, 0, 0}),
        D(PIX_FMT_YUV422P, "yuv422p", 3, 1, 0, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_YUV444P, "yuv444p", 3, 0, 0, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_YUV410P, "yuv410p", 3, 2, 2, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_YUV411P, "yuv411p", 3, 2, 0, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_GRAY8, "gray", 1, 0, 0, 0, 1, {1, 0, 0, 0}),
        D(PIX_FMT_PAL8, "pal8", 1, 0, 0, D::FLAG_PALETTE | D::FLAG_RGB, 2, {1, 4, 0, 0}),
        D(PIX_FMT_YUVJ420P, "yuvj420p", 3, 1, 1, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_YUVJ422P, "yuvj422p", 3, 1, 0, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_YUVJ444P, "yuvj444p", 3, 0, 0, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_NV12, "nv12", 3, 1, 1, D::FLAG_PLANAR, 2, {1, 2, 0, 0}),
        D(PIX_FMT_ARGB, "argb", 4, 0, 0, D::FLAG_RGB | D::FLAG_ALPHA, 1, {4, 0, 0, 0}),
        D(PIX_FMT_RGBA, "rgba", 4, 0, 0, D::FLAG_RGB | D::FLAG_ALPHA, 1, {4, 0, 0, 0}),
        D(PIX_FMT_ABGR, "abgr", 4, 0, 0, D::FLAG_RGB | D::FLAG_ALPHA, 1, {4, 0, 0, 0}),
        D(PIX_FMT_BGRA, "bgra", 4, 0, 0, D::FLAG_RGB | D::FLAG_ALPHA, 1, {4, 0, 0, 0}),
        D(PIX_FMT_YUV440P, "yuv440p", 3, 0, 1, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_YUVJ440P, "yuvj440p", 3, 0, 1, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
        D(PIX_FMT_YUVA420P, "yuva420p", 4, 1, 1, D::FLAG_PLANAR | D::FLAG_ALPHA, 4, {1, 1, 1, 1}),
        D(PIX_FMT_YUVA422P, "yuva422p", 4, 1, 0, D::FLAG_PLANAR | D::FLAG_ALPHA, 4, {1, 1, 1, 1}),
        D(PIX_FMT_YUVA444P, "yuva444p", 4, 0, 0, D::FLAG_PLANAR | D::FLAG_ALPHA, 4, {1, 1, 1, 1}),
        D(PIX_FMT_0RGB, "0rgb", 3, 0, 0, D::FLAG_RGB, 1, {4, 0, 0, 0}),
        D(PIX_FMT_RGB0, "rgb0", 3, 0, 0, D::FLAG_RGB, 1, {4, 0, 0, 0}),
        D(PIX_FMT_0BGR, "0bgr", 3, 0, 0, D::FLAG_RGB, 1, {4, 0, 0, 0}),
        D(PIX_FMT_BGR0, "bgr0", 3, 0, 0, D::FLAG_RGB, 1, {4, 0, 0, 0}),
        D(PIX_FMT_YUVJ411P, "yuvj411p", 3, 2, 0, D::FLAG_PLANAR, 3, {1, 1, 1, 0}),
    };
    return list;
}

} // namespace

PixFmtDescription::PixFmtDescription(PixFmt format, const char* name, uint32_t components, uint32_t log2ChromaW,
                                     uint32_t log2ChromaH, uint32_t flags, uint32_t planes,
                                     const uint32_t (&bytesPerPixel)[4])
    : m_format(format),
      m_name(name),
      m_components(components),
      m_log2ChromaW(log2ChromaW),
      m_log2ChromaH(log2ChromaH),
      m_flags(flags),
      m_planes(planes)
{
    std::copy(bytesPerPixel, bytesPerPixel + 4, m_bytesPerPixel);
}

const PixFmtDescription* PixFmtDescription::Find(PixFmt format)
{
    for (const PixFmtDescription& description : Descriptions()) {
        if (description.m_format == format)
            return &description;
    }
    return nullptr;
}

const std::vector<PixFmtDescription>& PixFmtDescription::GetPixelFormatDescroptionsList()
{
    return Descriptions();
}

uint32_t PixFmtDescription::GetPlanWidthSize(uint32_t width, uint32_t plane) const
{
    if (plane >= m_planes)
        return 0;
    if (m_flags & FLAG_PALETTE)
        return plane == 1 ? 256u * 4u : width;
    if (!IsChromaPlane(plane))
        return width * m_bytesPerPixel[plane];
    // A chroma plane: one sample (pair) per 2^shift columns, rounded up.
    const uint32_t samples = (width + (1u << m_log2ChromaW) - 1) >> m_log2ChromaW;
    return samples * m_bytesPerPixel[plane];
}

uint32_t PixFmtDescription::GetPlaneHeight(uint32_t height, uint32_t plane) const
{
    if (plane >= m_planes)
        return 0;
    if (m_flags & FLAG_PALETTE)
        return plane == 1 ? 1u : height;
    if (!IsChromaPlane(plane))
        return height;
    return (height + (1u << m_log2ChromaH) - 1) >> m_log2ChromaH;
}

} // namespace Orvane::Proc
