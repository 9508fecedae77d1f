#pragma once

#include "ParamCore/PixFmt.h"
#include "ProcFrameworkExport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Proc {

/// The layout of one pixel format: its planes, components and subsampling.
/// Descriptions are constants of the framework; Find answers a pointer that
/// stays valid for the life of the process.
class PROCFRAMEWORK_EXPORT PixFmtDescription
{
public:
    /// Flag bits.
    enum Flags : uint32_t
    {
        FLAG_PALETTE = 1u << 1, ///< plane 1 holds a palette of 256 four-byte entries
        FLAG_RGB = 1u << 2,     ///< the components are red, green and blue (not luma and chroma)
        FLAG_ALPHA = 1u << 3,   ///< the format carries an alpha component
        FLAG_PLANAR = 1u << 4,  ///< the components lie in separate planes
    };

    /// The description of a format, or null for a format the framework does
    /// not know.
    static const PixFmtDescription* Find(PixFmt format);
    /// Every description, in the framework's order (by format number).
    static const std::vector<PixFmtDescription>& GetPixelFormatDescroptionsList();

    PixFmtDescription(PixFmt format, const char* name, uint32_t components, uint32_t log2ChromaW,
                      uint32_t log2ChromaH, uint32_t flags, uint32_t planes, const uint32_t (&bytesPerPixel)[4]);

    PixFmt GetPixFmt() const { return m_format; }
    const std::string& GetName() const { return m_name; }
    /// Number of colour components, alpha included (a palette format counts 1).
    uint32_t GetComponentsCount() const { return m_components; }
    /// Log2 of the horizontal and vertical chroma subsampling.
    uint32_t GetChromaShiftW() const { return m_log2ChromaW; }
    uint32_t GetChromaShiftH() const { return m_log2ChromaH; }
    uint32_t GetFlags() const { return m_flags; }
    bool HasAlpha() const { return (m_flags & FLAG_ALPHA) != 0; }
    /// Number of planes, the palette of PAL8 included.
    uint32_t GetPlanesCount() const { return m_planes; }
    /// Bytes that `width` pixels take in a row of the plane (width 1 gives the
    /// bytes of one pixel, or of one chroma sample pair for NV12's plane 1).
    uint32_t GetPlanWidthSize(uint32_t width, uint32_t plane) const;
    /// Rows of the plane for a picture of `height` rows.
    uint32_t GetPlaneHeight(uint32_t height, uint32_t plane) const;
    /// Whether the plane holds subsampled chroma (planes 1 and 2 of a YUV
    /// format); luma, alpha and palette planes have the picture's size.
    bool IsChromaPlane(uint32_t plane) const
    {
        return (plane == 1 || plane == 2) && (m_flags & (FLAG_PALETTE | FLAG_RGB)) == 0 && m_planes > 1;
    }

private:
    PixFmt m_format;
    std::string m_name;
    uint32_t m_components;
    uint32_t m_log2ChromaW;
    uint32_t m_log2ChromaH;
    uint32_t m_flags;
    uint32_t m_planes;
    uint32_t m_bytesPerPixel[4];
};

} // namespace Orvane::Proc
