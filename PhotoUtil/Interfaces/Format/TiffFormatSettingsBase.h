#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"

#include <string>

namespace Orvane::PhotoUtil {

/// The TIFF compression algorithm by name
/// (Settings::SaveOptions::Tiff::VAL_COMPRESSION_ALGORITHM_DEFAULT for a new
/// object; any string is accepted), shared by the TIFF save settings and the
/// compression of a loaded image. Stored under "compression_algo".
class GLIMMORAPHOTOUTILINT_EXPORT TiffFormatSettingsBase : public virtual IFormatSettings
{
public:
    TiffFormatSettingsBase(const TiffFormatSettingsBase& other);
    TiffFormatSettingsBase(TiffFormatSettingsBase&& other) noexcept;
    TiffFormatSettingsBase& operator=(const TiffFormatSettingsBase& other);
    TiffFormatSettingsBase& operator=(TiffFormatSettingsBase&& other) noexcept;
    ~TiffFormatSettingsBase() override;

    void UpdateFormatCodec(boost::intrusive_ptr<Conf::IFormatCodecVideo>& codec) const override;
    void SetDefaultValue(const std::string& formatName) override;
    /// Takes the algorithm of another TIFF or compression object; false, and
    /// nothing changes, for any other kind.
    bool CopyFromReplacement(const boost::intrusive_ptr<IFormatSettings>& other) override;
    bool operator==(const IFormatSettings& other) const override;
    bool operator<(const IFormatSettings& other) const override;

    void Serialize(const boost::intrusive_ptr<ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const ISerializer>& serializer) override;

    /// The name of the compression; set directly by its users.
    std::string compressionAlgorithm;

protected:
    TiffFormatSettingsBase();
};

} // namespace Orvane::PhotoUtil
