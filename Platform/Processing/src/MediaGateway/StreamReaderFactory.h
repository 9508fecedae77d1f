#pragma once

#include "ProcBridge/IStreamReaderFactory.h"

namespace Orvane::Proc {

class IEffectFactory;
class MediaRegistry;

/// Makes stream readers with the decoders of one media registry.
class StreamReaderFactory final : public IStreamReaderFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// `loadDefaults`: load the registry's default plug-ins before the first
    /// lookup. `effects` is handed to the decoder creators (may be empty).
    StreamReaderFactory(const MediaRegistry& registry, bool loadDefaults,
                        const boost::intrusive_ptr<const IEffectFactory>& effects);

    boost::intrusive_ptr<IStreamVideo> CreateVideoReader(const boost::intrusive_ptr<IStreamRaw>& stream,
                                                         const std::string& implName) const override;

private:
    ~StreamReaderFactory() override;

    RefCountImpl m_refCount;
    const MediaRegistry& m_registry;
    bool m_loadDefaults;
    boost::intrusive_ptr<const IEffectFactory> m_effects;
};

} // namespace Orvane::Proc
