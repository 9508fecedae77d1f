#include "MediaGateway/MediaRegistry.h"

#include "ConfBridge/IFormatCodec.h"
#include "ConfBridge/RawFormatList.h"
#include "ModuleLoader/ModuleLoader.h"
#include "Platform/Processing/src/MediaGateway/MediaInput.h"
#include "Platform/Processing/src/MediaGateway/ParserStream.h"
#include "Platform/Processing/src/MediaGateway/StillImageDecoderCreator.h"
#include "Platform/Processing/src/MediaGateway/StillImageParser.h"
#include "Platform/Processing/src/MediaGateway/StillImageParserCreator.h"
#include "Platform/Processing/src/MediaGateway/StreamReaderFactory.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IParser.h"
#include "ProcBridge/IParserCreator.h"
#include "ProcBridge/ParserException.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <climits>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Orvane::Proc {

struct MediaRegistry::Impl
{
    mutable std::mutex mutex;
    /// Creators by id, in registration order.
    std::map<std::string, std::vector<boost::intrusive_ptr<IParserCreator>>> parsers;
    std::map<std::string, std::vector<boost::intrusive_ptr<IDecoderCreator>>> decoders;
    /// codec id -> implementation name -> rank.
    std::map<std::string, std::map<std::string, int>> ranks;
    std::once_flag defaultsLoaded;

    template <class T>
    static void Replace(std::vector<boost::intrusive_ptr<T>>& list, const boost::intrusive_ptr<T>& creator)
    {
        for (auto& entry : list) {
            if (entry->GetImplName() == creator->GetImplName()) {
                entry = creator;
                return;
            }
        }
        list.push_back(creator);
    }

    /// The decoders of a codec id, most preferred first.
    std::vector<boost::intrusive_ptr<IDecoderCreator>> RankedDecoders(const std::string& codecId) const
    {
        const auto it = decoders.find(codecId);
        if (it == decoders.end())
            return {};
        std::vector<boost::intrusive_ptr<IDecoderCreator>> list = it->second;
        const auto ranked = ranks.find(codecId);
        auto rank = [&](const boost::intrusive_ptr<IDecoderCreator>& creator) {
            if (ranked == ranks.end())
                return INT_MAX;
            const auto r = ranked->second.find(creator->GetImplName());
            return r == ranked->second.end() ? INT_MAX : r->second;
        };
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
        return list;
    }
};

namespace {

std::string LowerExtension(const ioPath& path)
{
    std::string extension = path.extension();
    if (!extension.empty())
        extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c); });
    return extension;
}

[[noreturn]] void ThrowUnsupported(const ioPath& path)
{
    ParserException error;
    error << TagDescription("Can't open file: unsupported file found")
          << TagTranscodingErrorCode(TRANSCODING_ERROR_UNSUPPORTED_FILE);
    if (!path.empty())
        error << TagFilename(path.utf8string());
    boost::throw_exception(error << TagCallStack(GetCallStack()));
}

boost::intrusive_ptr<IStreamRaw> OpenParserStream(const boost::intrusive_ptr<IParserCreator>& creator,
                                                  const boost::intrusive_ptr<MediaInput>& input, MediaType type,
                                                  const boost::intrusive_ptr<ICoreTracker>& tracker)
{
    const boost::intrusive_ptr<IParser> parser = creator->Create(input, Core::Property(), tracker);
    if (!parser)
        ThrowUnsupported(input->GetPath());
    // The default stream when it has the type asked for, else the first that has.
    const uint32_t count = parser->GetStreamsCount();
    std::vector<uint32_t> order{parser->GetDefaultStreamIndex()};
    for (uint32_t i = 0; i < count; ++i)
        order.push_back(i);
    for (uint32_t index : order) {
        const boost::intrusive_ptr<Conf::IFormatCodec> info = parser->GetStreamInfo(index);
        if (info && info->GetMediaType() == type)
            return boost::intrusive_ptr<IStreamRaw>(new ParserStream(parser, index, type, creator->GetImplName()));
    }
    ParserException error;
    error << TagDescription("No stream of the media type requested") << TagMediaType(type);
    if (!input->GetPath().empty())
        error << TagFilename(input->GetPath().utf8string());
    boost::throw_exception(error << TagCallStack(GetCallStack()));
}

} // namespace

const std::vector<std::string>& MediaRegistry::GetDefaultPlugins()
{
    static const std::vector<std::string> plugins{"RawStillParser", "RawStillDecoder"};
    return plugins;
}

MediaRegistry& MediaRegistry::Instance()
{
    static MediaRegistry* registry = [] {
        // Never destroyed: plug-in creators live in modules that stay loaded,
        // and streams may still be released after static destruction began.
        auto* created = new MediaRegistry();
        created->RegisterBuiltInCreators();
        return created;
    }();
    return *registry;
}

MediaRegistry::MediaRegistry() : m_impl(std::make_unique<Impl>())
{
}

MediaRegistry::~MediaRegistry() = default;

void MediaRegistry::RegisterBuiltInCreators()
{
    RegisterCreator(boost::intrusive_ptr<IImplInfo>(new StillImageParserCreator()));
    for (const std::string& codecId : StillImageDecoderCreator::GetCodecIds())
        RegisterCreator(boost::intrusive_ptr<IImplInfo>(new StillImageDecoderCreator(codecId)));
}

void MediaRegistry::LoadPlugins(const std::vector<std::string>& moduleNames)
{
    Core::ModuleLoader::Instance().LoadModules<IMediaPluginRegistrator>(moduleNames, "Registrator", this);
}

void MediaRegistry::EnsureDefaultPlugins()
{
    std::call_once(m_impl->defaultsLoaded, [this] { LoadPlugins(GetDefaultPlugins()); });
}

void MediaRegistry::RegisterCreator(const boost::intrusive_ptr<IImplInfo>& creator)
{
    if (!creator)
        boost::throw_exception(std::invalid_argument("RegisterCreator needs a creator\n" + GetCallStack()));
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    if (auto* parser = dynamic_cast<IParserCreator*>(creator.get())) {
        Impl::Replace(m_impl->parsers[parser->GetId()], boost::intrusive_ptr<IParserCreator>(parser));
        return;
    }
    if (auto* decoder = dynamic_cast<IDecoderCreator*>(creator.get())) {
        Impl::Replace(m_impl->decoders[decoder->GetId()], boost::intrusive_ptr<IDecoderCreator>(decoder));
        return;
    }
    boost::throw_exception(
        std::invalid_argument("Neither a parser nor a decoder creator: " + creator->GetId() + "\n" + GetCallStack()));
}

bool MediaRegistry::IsRegistered(const std::string& id, const std::string& implName) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    const auto parsers = m_impl->parsers.find(id);
    if (parsers != m_impl->parsers.end()) {
        for (const auto& creator : parsers->second) {
            if (creator->GetImplName() == implName)
                return true;
        }
    }
    const auto decoders = m_impl->decoders.find(id);
    if (decoders != m_impl->decoders.end()) {
        for (const auto& creator : decoders->second) {
            if (creator->GetImplName() == implName)
                return true;
        }
    }
    return false;
}

std::vector<std::string> MediaRegistry::GetDecoderImplementations(const std::string& codecId) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    std::vector<std::string> names;
    for (const auto& creator : m_impl->RankedDecoders(codecId))
        names.push_back(creator->GetImplName());
    return names;
}

std::vector<std::string> MediaRegistry::GetParserImplementations(const std::string& formatId) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    std::vector<std::string> names;
    const auto it = m_impl->parsers.find(formatId);
    if (it != m_impl->parsers.end()) {
        for (const auto& creator : it->second)
            names.push_back(creator->GetImplName());
    }
    return names;
}

void MediaRegistry::SetPreference(const std::string& implName, int rank, const std::string& codecId)
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->ranks[codecId][implName] = rank;
}

boost::intrusive_ptr<IParserCreator> MediaRegistry::FindParserCreator(const std::string& formatId,
                                                                      const std::string& implName) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    const auto it = m_impl->parsers.find(formatId);
    if (it == m_impl->parsers.end())
        return nullptr;
    for (const auto& creator : it->second) {
        if ((implName.empty() || creator->GetImplName() == implName) && creator->IsAvailable())
            return creator;
    }
    return nullptr;
}

boost::intrusive_ptr<IDecoderCreator> MediaRegistry::FindDecoderCreator(const std::string& codecId,
                                                                        const std::string& implName) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    for (const auto& creator : m_impl->RankedDecoders(codecId)) {
        if (!creator->IsAvailable())
            continue;
        if (implName.empty() ? creator->IsAutoSelectable() : creator->GetImplName() == implName)
            return creator;
    }
    return nullptr;
}

boost::intrusive_ptr<IStreamRaw> MediaRegistry::OpenStream(const ioPath& path, MediaType type,
                                                           const boost::intrusive_ptr<ICoreTracker>& tracker) const
{
    const std::string extension = LowerExtension(path);
    const std::vector<std::string>& raw = Conf::GetRawFormatList();
    const bool isRaw = !extension.empty() && std::find(raw.begin(), raw.end(), extension) != raw.end();
    // A camera-RAW extension goes to the RAW parsers only; other files to a
    // parser registered for their extension, else to the still-image parser,
    // which recognises its formats by their content.
    boost::intrusive_ptr<IParserCreator> creator = extension.empty() ? nullptr : FindParserCreator(extension);
    if (!creator && !isRaw)
        creator = FindParserCreator(StillImageParser::FORMAT_ID);
    if (!creator)
        ThrowUnsupported(path);
    return OpenParserStream(creator, MediaInput::OpenFile(path), type, tracker);
}

boost::intrusive_ptr<IStreamRaw> MediaRegistry::OpenStream(const boost::intrusive_ptr<const IBlob>& blob,
                                                           MediaType type,
                                                           const boost::intrusive_ptr<ICoreTracker>& tracker) const
{
    if (!blob)
        boost::throw_exception(std::invalid_argument("OpenStreamRaw needs a blob\n" + GetCallStack()));
    const boost::intrusive_ptr<IParserCreator> creator = FindParserCreator(StillImageParser::FORMAT_ID);
    if (!creator)
        ThrowUnsupported(ioPath());
    return OpenParserStream(creator, MediaInput::OpenBlob(blob), type, tracker);
}

boost::intrusive_ptr<IStreamReaderFactory>
MediaRegistry::CreateStreamReaderFactory(const boost::intrusive_ptr<const IEffectFactory>& effects) const
{
    return boost::intrusive_ptr<IStreamReaderFactory>(new StreamReaderFactory(*this, this == &Instance(), effects));
}

} // namespace Orvane::Proc
