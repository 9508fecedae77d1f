#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Format/TiffFormatSettingsBase.h"

#include <string>

namespace Orvane::PhotoUtil {

/// The save settings of TIFF: the compression algorithm.
class GLIMMORAPHOTOUTILINT_EXPORT TiffFormatSettings : public virtual TiffFormatSettingsBase
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    inline static const std::string CLASS_ID{"tiffFormatSettings"};

    static boost::intrusive_ptr<TiffFormatSettings> Create();
    static boost::intrusive_ptr<IFormatSettings> CreateBase();

    TiffFormatSettings();
    TiffFormatSettings(const TiffFormatSettings& other);
    TiffFormatSettings(TiffFormatSettings&& other) noexcept;
    TiffFormatSettings& operator=(const TiffFormatSettings& other);
    TiffFormatSettings& operator=(TiffFormatSettings&& other) noexcept;
    ~TiffFormatSettings() override;

    boost::intrusive_ptr<IFormatSettings> Clone() const override;
    const std::string& GetClassId() const override;

private:
    RefCountImpl m_refCount;
};

} // namespace Orvane::PhotoUtil
