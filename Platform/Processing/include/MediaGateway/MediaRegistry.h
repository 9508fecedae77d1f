#pragma once

#include "MediaKinds/MediaType.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IMediaPluginRegistrator.h"
#include "ProcFrameworkExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Orvane {
class IBlob;
}

namespace Orvane::Proc {

class IDecoderCreator;
class IEffectFactory;
class IParserCreator;
class IStreamRaw;
class IStreamReaderFactory;

/// The media layer: the registered parser and decoder creators, the loading of
/// media plug-ins by module name, the choice of a parser for a file and of a
/// decoder for a codec id. The process has one (Instance), which holds the
/// framework's own still-image parser and decoders and loads DEFAULT_PLUGINS
/// (through Core::ModuleLoader, from its plug-ins folder or the folder of the
/// framework's library) the first time a stream is opened or a reader is made.
/// Tests may build registries of their own. Registration and lookups lock, so
/// any thread may use a registry.
class PROCFRAMEWORK_EXPORT MediaRegistry : public IMediaPluginRegistrator
{
public:
    /// The media plug-ins the process loads: the camera-RAW parser and decoder.
    static const std::vector<std::string>& GetDefaultPlugins();

    static MediaRegistry& Instance();

    /// An empty registry (no creators, no plug-ins).
    MediaRegistry();
    ~MediaRegistry() override;
    MediaRegistry(const MediaRegistry&) = delete;
    MediaRegistry& operator=(const MediaRegistry&) = delete;

    /// Registers the framework's own still-image parser and decoders.
    void RegisterBuiltInCreators();
    /// Loads media plug-ins by module name and calls their "Registrator" with
    /// this registry (Core::ModuleLoader::LoadModules: a missing module is
    /// logged and skipped).
    void LoadPlugins(const std::vector<std::string>& moduleNames);
    /// Loads GetDefaultPlugins once for the life of the registry.
    void EnsureDefaultPlugins();

    void RegisterCreator(const boost::intrusive_ptr<IImplInfo>& creator) override;
    bool IsRegistered(const std::string& id, const std::string& implName) const override;
    std::vector<std::string> GetDecoderImplementations(const std::string& codecId) const override;
    std::vector<std::string> GetParserImplementations(const std::string& formatId) const override;
    void SetPreference(const std::string& implName, int rank, const std::string& codecId) override;

    /// The parser creator of a format: the named implementation, or for an
    /// empty name the first registered; empty when none.
    boost::intrusive_ptr<IParserCreator> FindParserCreator(const std::string& formatId,
                                                           const std::string& implName = std::string()) const;
    /// The decoder creator of a codec id: the named implementation, or for an
    /// empty name the most preferred available auto-selectable one; empty
    /// when none.
    boost::intrusive_ptr<IDecoderCreator> FindDecoderCreator(const std::string& codecId,
                                                             const std::string& implName) const;

    /// OpenStreamRaw over this registry (without loading the default plug-ins).
    boost::intrusive_ptr<IStreamRaw> OpenStream(const ioPath& path, MediaType type,
                                                const boost::intrusive_ptr<ICoreTracker>& tracker) const;
    boost::intrusive_ptr<IStreamRaw> OpenStream(const boost::intrusive_ptr<const IBlob>& blob, MediaType type,
                                                const boost::intrusive_ptr<ICoreTracker>& tracker) const;

    /// A stream-reader factory that picks decoders from this registry and
    /// hands `effects` (may be empty) to the decoder creators. The registry
    /// must outlive it.
    boost::intrusive_ptr<IStreamReaderFactory>
    CreateStreamReaderFactory(const boost::intrusive_ptr<const IEffectFactory>& effects = {}) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::Proc
