#pragma once

#include "PlatformModules/VideoIO/EffectVideoIOBase.h"

class LibRaw;

namespace Orvane::Proc {

/// The effect-IO effect of camera-RAW files: develops them with LibRaw
/// (camera white balance, sRGB, 8 bits, full size, turned as the file says)
/// into RGB24, or GRAY8 for a monochrome camera, from a file or from bytes
/// handed in. It reads only.
class EffectVideoIORaw final : public EffectVideoIOBase
{
public:
    explicit EffectVideoIORaw(const ICoreFactories* factories);

protected:
    boost::intrusive_ptr<IDataVideo> ReadFile(const ioPath& path) override;
    boost::intrusive_ptr<IDataVideo> ReadMemory(const uint8_t* data, size_t size) override;
    /// Throws: RAW files are not written.
    boost::intrusive_ptr<IBlob> Encode(const boost::intrusive_ptr<IDataVideo>& frame) override;
    std::string GetReadCodecId() const override;

private:
    ~EffectVideoIORaw() override;

    /// Refuses, before anything is unpacked, a file whose sensor data or
    /// developed picture is beyond the pixel limit.
    static void CheckSizes(const LibRaw& processor);
    /// Develops the file LibRaw has opened; throws when it cannot.
    boost::intrusive_ptr<IDataVideo> Develop(LibRaw& processor, const std::string& source);
};

} // namespace Orvane::Proc
