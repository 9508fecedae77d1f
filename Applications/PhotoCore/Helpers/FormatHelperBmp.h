#pragma once

#include "Applications/PhotoCore/Helpers/FormatHelper.h"

namespace Orvane::PhotoCore::Helpers {

/// The print resolution of a BMP file, in pixels per metre at bytes 38 and 42
/// of its information header. Both constructors throw PhotoCoreException,
/// without code, for bytes that are no bitmap: "File is not a bitmap: too
/// short", "... wrong signature" or "... header not found".
class GLIMMORAPHOTOCORE_EXPORT FormatHelperBmp : public virtual FormatHelper
{
public:
    /// Over encoded bytes, whose resolution it writes but does not read.
    explicit FormatHelperBmp(const boost::intrusive_ptr<IBlob>& data);
    /// Reads the resolution of the file; (96, 1) when the file gives none.
    explicit FormatHelperBmp(const ioPath& path);
    ~FormatHelperBmp() override;

    /// Writes the pair, as pixels per metre, into the bytes when their header
    /// has the fields; the resolution this helper reports stays as it was.
    void SetResolution(int32_t x, int32_t y) override;

    /// Throws the "wrong signature" failure unless the file's first two bytes
    /// (little-endian) are one of "BM", "BA", "CI", "CP", "IC".
    static void CheckForBitmap(uint16_t signature);

private:
    /// Over bytes: their header has room for the resolution. Over a file: it
    /// gave a resolution.
    bool m_header = false;
};

} // namespace Orvane::PhotoCore::Helpers
