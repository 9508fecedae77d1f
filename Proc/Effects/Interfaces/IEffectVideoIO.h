#pragma once

#include "EffectsGlimmoraIntExport.h"

#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {
class IBlob;
}

namespace Orvane::Proc {

class IImageMetadata;

/// An effect that reads encoded images into frames and encodes frames. It is
/// created by the effect factory for SettingsEffectVideoIO's class id and
/// reached from the created effect with a dynamic cast. Driven in one of three
/// orders:
/// - reading memory: SetSettings (operation Read), ProcessBlob with the
///   encoded bytes, Process with an empty frame pointer, which it fills (left
///   empty when nothing could be decoded);
/// - reading a file: SetSettings (Read, the file's UTF-8 path), SetMetadata,
///   Process with an empty frame pointer, ProcessFormat with a new empty
///   Conf::IFormatCodecVideo, which it fills with the format read;
/// - writing: SetSettings (Encode, extension, codec id, quality), Process with
///   the frame, ProcessBlob, which hands the encoded bytes out.
/// The image's orientation is never applied by the reader: the caller turns
/// the frame itself.
class EFFECTSGLIMMORAINT_EXPORT IEffectVideoIO : public virtual IOneInputEffectVideo
{
public:
    /// Exchanges the encoded image with the caller (in before reading, out
    /// after writing).
    virtual void ProcessBlob(boost::intrusive_ptr<IBlob>& blob) = 0;
    /// The metadata object of the image to read (may be empty).
    virtual void SetMetadata(const boost::intrusive_ptr<IImageMetadata>& metadata) = 0;
    /// The metadata object given last.
    virtual boost::intrusive_ptr<IImageMetadata> GetMetadata() const = 0;

protected:
    IEffectVideoIO();
    IEffectVideoIO(const IEffectVideoIO& other);
    IEffectVideoIO(IEffectVideoIO&& other) noexcept;
    IEffectVideoIO& operator=(const IEffectVideoIO& other);
    IEffectVideoIO& operator=(IEffectVideoIO&& other) noexcept;
    ~IEffectVideoIO() override;
};

} // namespace Orvane::Proc
