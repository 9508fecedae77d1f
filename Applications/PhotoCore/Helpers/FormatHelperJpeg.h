#pragma once

#include "Applications/PhotoCore/Helpers/FormatHelper.h"

namespace Orvane::PhotoCore::Helpers {

/// The print resolution of a JPEG file, in the density fields of its JFIF
/// header.
class GLIMMORAPHOTOCORE_EXPORT FormatHelperJpeg : public virtual FormatHelper
{
public:
    /// Over encoded bytes, whose resolution it writes but does not read.
    explicit FormatHelperJpeg(const boost::intrusive_ptr<IBlob>& data);
    /// Reads the resolution of the file; (96, 1) when the file gives none.
    explicit FormatHelperJpeg(const ioPath& path);
    ~FormatHelperJpeg() override;

    /// Holds the pair and writes it into the bytes' JFIF header as dots per
    /// inch (each the low 16 bits). Bytes without that header stay as they
    /// are.
    void SetResolution(int32_t x, int32_t y) override;
};

} // namespace Orvane::PhotoCore::Helpers
