#include "PlatformModules/VideoIO/EffectVideoIOBase.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Proc {

EffectVideoIOBase::EffectVideoIOBase(const ICoreFactories* factories) : m_factories(factories)
{
}

EffectVideoIOBase::~EffectVideoIOBase() = default;

Core::Property EffectVideoIOBase::GetInfo() const
{
    return Core::Property(std::string());
}

void EffectVideoIOBase::SetSettings(const Settings& settings)
{
    m_settings = dynamic_cast<const SettingsEffectVideoIO&>(settings);
}

void EffectVideoIOBase::Flush()
{
}

void EffectVideoIOBase::Reset()
{
    m_settings = SettingsEffectVideoIO();
    m_metadata.reset();
    m_input.reset();
    m_toEncode.reset();
    m_hasRead = false;
    m_readFormat = PIX_FMT_NONE;
    m_readInfo = Conf::FrameInfo();
}

Core::Property EffectVideoIOBase::GetStatistic() const
{
    return Core::Property(std::string());
}

const Settings& EffectVideoIOBase::GetSettingsBase() const
{
    return m_settings;
}

bool EffectVideoIOBase::IsGpuEffect() const
{
    return false;
}

void EffectVideoIOBase::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    switch (m_settings.GetOperation())
    {
    case SettingsEffectVideoIO::Read:
    {
        boost::intrusive_ptr<IDataVideo> read;
        if (m_input)
            read = ReadMemory(m_input->GetData(), static_cast<size_t>(m_input->GetSize()));
        else if (!m_settings.GetFileName().empty())
            read = ReadFile(ioPath(m_settings.GetFileName()));
        else
            BOOST_THROW_EXCEPTION(EffectException() << TagDescription("No image to read: neither bytes nor a file")
                                                    << TagCallStack(GetCallStack()));
        m_hasRead = static_cast<bool>(read);
        if (read)
        {
            m_readFormat = read->GetPixFmt();
            m_readInfo = read->GetFrameInfo();
        }
        frame = read;
        return;
    }
    case SettingsEffectVideoIO::Encode:
        if (!frame)
            BOOST_THROW_EXCEPTION(EffectException() << TagDescription("No frame to encode")
                                                    << TagCallStack(GetCallStack()));
        m_toEncode = frame;
        return;
    default:
        BOOST_THROW_EXCEPTION(EffectException() << TagDescription("Settings required") << TagCallStack(GetCallStack()));
    }
}

void EffectVideoIOBase::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    if (!m_hasRead || !format)
        return;
    format->SetCodecID(GetReadCodecId());
    format->SetMediaType(MEDIA_TYPE_VIDEO);
    format->SetImageFlag(true);
    format->SetPixelFormat(m_readFormat);
    format->InitByFrameInfo(m_readInfo);
}

void EffectVideoIOBase::ProcessBlob(boost::intrusive_ptr<IBlob>& blob)
{
    if (m_settings.GetOperation() == SettingsEffectVideoIO::Encode)
    {
        if (!m_toEncode)
            BOOST_THROW_EXCEPTION(EffectException() << TagDescription("No frame to encode")
                                                    << TagCallStack(GetCallStack()));
        blob = Encode(m_toEncode);
        return;
    }
    m_input = blob;
}

void EffectVideoIOBase::SetMetadata(const boost::intrusive_ptr<IImageMetadata>& metadata)
{
    m_metadata = metadata;
}

boost::intrusive_ptr<IImageMetadata> EffectVideoIOBase::GetMetadata() const
{
    return m_metadata;
}

void EffectVideoIOBase::CheckPictureSize(uint64_t width, uint64_t height)
{
    if (PictureSizeLimit::Allows(width, height))
        return;
    BOOST_THROW_EXCEPTION(EffectException() << TagDescription(PictureSizeLimit::Describe(width, height))
                                            << TagPixelLimit(PictureSizeLimit::GetMaxPixels())
                                            << TagCallStack(GetCallStack()));
}

boost::intrusive_ptr<IDataVideo> EffectVideoIOBase::CreateFrame(PixFmt format, uint32_t width, uint32_t height) const
{
    const Conf::FrameInfo info(width, height, 1, 1);
    boost::intrusive_ptr<IDataVideo> frame = m_factories && m_factories->GetDataVideoFFFactory()
                                                 ? m_factories->GetDataVideoFFFactory()->Create(format, info)
                                                 : DataVideoFF::Create(format, info);
    // A still picture lasts one second, as the framework's own readers make it.
    frame->SetTime(0);
    frame->SetDuration(1000000);
    return frame;
}

} // namespace Orvane::Proc
