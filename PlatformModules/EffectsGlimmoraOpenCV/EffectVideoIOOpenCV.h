#pragma once

#include "PlatformModules/VideoIO/EffectVideoIOBase.h"

namespace Orvane::Proc {

/// The effect-IO effect of the common raster formats: decodes with the
/// framework's still-image decoder (OpenCV's codecs, libjpeg-turbo, libpng and
/// libtiff; Proc::DecodeStillImage), with Qt's readers for the formats it
/// lacks, such as GIF, never applying the EXIF orientation, and encodes with
/// OpenCV. Pictures come out as BGR24, BGRA (when they have alpha, straight)
/// or GRAY8; 16-bit and floating-point samples are scaled to 8 bits. A
/// picture whose declared size is beyond Proc::PictureSizeLimit is refused
/// before it is decoded, with Proc::EffectException and Proc::TagPixelLimit;
/// so is one whose size Qt's reader cannot tell beforehand, as undecodable.
class EffectVideoIOOpenCV final : public EffectVideoIOBase
{
public:
    explicit EffectVideoIOOpenCV(const ICoreFactories* factories);

protected:
    boost::intrusive_ptr<IDataVideo> ReadFile(const ioPath& path) override;
    boost::intrusive_ptr<IDataVideo> ReadMemory(const uint8_t* data, size_t size) override;
    /// In the format of the settings' file extension (else of its codec id);
    /// JPEG quality from the settings' quality, 1 best to 32 worst.
    boost::intrusive_ptr<IBlob> Encode(const boost::intrusive_ptr<IDataVideo>& frame) override;
    std::string GetReadCodecId() const override;

private:
    ~EffectVideoIOOpenCV() override;
};

} // namespace Orvane::Proc
