#include "MediaGateway/OpenStreamRaw.h"

#include "MediaGateway/MediaRegistry.h"
#include "ProcBridge/IStreamRaw.h"

namespace Orvane::Proc {

boost::intrusive_ptr<IStreamRaw> OpenStreamRaw(const ioPath& path, MediaType type,
                                               const boost::intrusive_ptr<ICoreTracker>& tracker)
{
    MediaRegistry& registry = MediaRegistry::Instance();
    registry.EnsureDefaultPlugins();
    return registry.OpenStream(path, type, tracker);
}

boost::intrusive_ptr<IStreamRaw> OpenStreamRaw(const boost::intrusive_ptr<const IBlob>& blob, MediaType type,
                                               const boost::intrusive_ptr<ICoreTracker>& tracker)
{
    MediaRegistry& registry = MediaRegistry::Instance();
    registry.EnsureDefaultPlugins();
    return registry.OpenStream(blob, type, tracker);
}

} // namespace Orvane::Proc
