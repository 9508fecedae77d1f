#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Format/TiffFormatSettingsBase.h"

#include <string>

namespace Orvane::PhotoUtil {

/// The compression of an image that was opened; TIFF save settings take its
/// algorithm over (TiffFormatSettingsBase::CopyFromReplacement).
class GLIMMORAPHOTOUTILINT_EXPORT CompressionSettings : public TiffFormatSettingsBase
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    inline static const std::string CLASS_ID{"compressionFormatSettings"};

    static boost::intrusive_ptr<CompressionSettings> Create();
    static boost::intrusive_ptr<IFormatSettings> CreateBase();

    CompressionSettings(const CompressionSettings& other);
    CompressionSettings(CompressionSettings&& other) noexcept;
    CompressionSettings& operator=(const CompressionSettings& other);
    CompressionSettings& operator=(CompressionSettings&& other) noexcept;
    ~CompressionSettings() override;

    boost::intrusive_ptr<IFormatSettings> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    CompressionSettings();

private:
    RefCountImpl m_refCount;
};

} // namespace Orvane::PhotoUtil
