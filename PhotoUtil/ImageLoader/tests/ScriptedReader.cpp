#include "PhotoUtil/ImageLoader/tests/ScriptedReader.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Testing {

ScriptedReader::ScriptedReader(std::shared_ptr<ReaderScript> script) : m_script(std::move(script))
{
}

ScriptedReader::~ScriptedReader() = default;

Core::Property ScriptedReader::GetInfo() const
{
    return Core::Property("");
}

Core::Property ScriptedReader::GetStatistic() const
{
    return Core::Property("");
}

void ScriptedReader::SetSettings(const Proc::Settings& settings)
{
    m_settings = dynamic_cast<const Proc::SettingsEffectVideoIO&>(settings);
}

void ScriptedReader::SetMetadata(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata)
{
    m_metadata = metadata;
    m_script->metadataGiven.push_back(static_cast<bool>(metadata));
}

void ScriptedReader::Process(boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    ++m_script->reads;
    m_script->fileNames.push_back(m_settings.GetFileName());
    if (!m_script->picture)
        BOOST_THROW_EXCEPTION(Proc::EffectException()
                              << TagDescription("Scripted failure") << TagCallStack(GetCallStack()));
    frame = Proc::DataVideoFF::Create(m_script->format, *m_script->picture);
    frame->Fill(Proc::Color(m_script->grey, m_script->grey, m_script->grey));
}

void ScriptedReader::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    if (!m_script->picture)
        return;
    format->SetCodecID(m_script->codecId);
    format->SetPixelFormat(m_script->format);
    format->InitByFrameInfo(*m_script->picture);
    Core::Property parameters = format->GetParameters();
    if (m_script->dpiX)
        parameters.SetChild(Conf::IFormatCodecVideo::TAG_DPI_X, *m_script->dpiX);
    if (m_script->dpiY)
        parameters.SetChild(Conf::IFormatCodecVideo::TAG_DPI_Y, *m_script->dpiY);
    format->SetParameters(parameters);
}

} // namespace Orvane::Testing
