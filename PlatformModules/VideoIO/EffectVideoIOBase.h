#pragma once

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/PixFmt.h"
#include "Proc/Effects/Interfaces/IEffectVideoIO.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "XylFilesystem/ioPath.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvane::Proc {

class ICoreFactories;

/// The effect-IO effect of the effect modules, apart from the codecs: it
/// takes its SettingsEffectVideoIO, reads a picture from the file the
/// settings name or from the bytes handed in with ProcessBlob, describes what
/// it read, and encodes the frame handed to Process into a blob. The picture
/// is read as stored: its orientation is left to the caller.
class EffectVideoIOBase : public IEffectVideoIO
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// `factories` may be null; frames then come from the framework's own
    /// frame factory.
    explicit EffectVideoIOBase(const ICoreFactories* factories);

    Core::Property GetInfo() const override;
    /// Takes a copy; settings of another class throw std::bad_cast.
    void SetSettings(const Settings& settings) override;
    void Flush() override;
    void Reset() override;
    Core::Property GetStatistic() const override;
    const Settings& GetSettingsBase() const override;
    bool IsGpuEffect() const override;

    /// Reading: fills the frame with the picture (from the bytes handed in,
    /// else from the file); a file that cannot be read throws
    /// Proc::EffectException, bytes that cannot be decoded leave the frame
    /// empty. Encoding: keeps the frame for ProcessBlob.
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override;
    /// Describes the picture read last (codec, pixel format, size); leaves the
    /// description alone when nothing was read.
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;
    /// Reading: takes the encoded bytes. Encoding: hands the encoded frame out.
    void ProcessBlob(boost::intrusive_ptr<IBlob>& blob) override;
    void SetMetadata(const boost::intrusive_ptr<IImageMetadata>& metadata) override;
    boost::intrusive_ptr<IImageMetadata> GetMetadata() const override;

    /// Throws Proc::EffectException with Proc::PictureSizeLimit's text and
    /// Proc::TagPixelLimit when a picture of this declared size may not be
    /// decoded; readers ask before they allocate anything for the picture.
    static void CheckPictureSize(uint64_t width, uint64_t height);

protected:
    ~EffectVideoIOBase() override;

    /// The picture of a file; throws when it cannot be read.
    virtual boost::intrusive_ptr<IDataVideo> ReadFile(const ioPath& path) = 0;
    /// The picture of encoded bytes; empty when they cannot be decoded.
    virtual boost::intrusive_ptr<IDataVideo> ReadMemory(const uint8_t* data, size_t size) = 0;
    /// The frame encoded as the settings ask; throws when it cannot be.
    virtual boost::intrusive_ptr<IBlob> Encode(const boost::intrusive_ptr<IDataVideo>& frame) = 0;
    /// The codec id of the descriptions of pictures read.
    virtual std::string GetReadCodecId() const = 0;

    /// A new frame from the core factories' frame factory.
    boost::intrusive_ptr<IDataVideo> CreateFrame(PixFmt format, uint32_t width, uint32_t height) const;
    const ICoreFactories* GetFactories() const { return m_factories; }
    const SettingsEffectVideoIO& GetIOSettings() const { return m_settings; }

private:
    RefCountImpl m_refCount;
    const ICoreFactories* m_factories;
    SettingsEffectVideoIO m_settings;
    boost::intrusive_ptr<IImageMetadata> m_metadata;
    boost::intrusive_ptr<IBlob> m_input;
    boost::intrusive_ptr<IDataVideo> m_toEncode;
    bool m_hasRead = false;
    PixFmt m_readFormat = PIX_FMT_NONE;
    Conf::FrameInfo m_readInfo;
};

} // namespace Orvane::Proc
