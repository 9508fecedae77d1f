#pragma once

#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IImplInfo.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class IStream;
class IStreamRaw;

/// Makes decoding streams for one codec id (GetId). Registered by a decoder
/// plug-in.
class PROCFRAMEWORK_EXPORT IDecoderCreator : public IImplInfo
{
public:
    /// Whether the framework may pick this decoder when the caller names no
    /// implementation (false: only when asked for by name).
    bool IsAutoSelectable() const { return m_autoSelectable; }

    /// Whether Create can work.
    virtual bool IsAvailable() const = 0;
    /// A decoding stream over the packet stream. The effect factory may be
    /// empty. Throws Proc::DecoderException on failure.
    virtual boost::intrusive_ptr<IStream> Create(const boost::intrusive_ptr<IStreamRaw>& stream,
                                                 const boost::intrusive_ptr<const IEffectFactory>& effects) const = 0;

protected:
    IDecoderCreator(const std::string& codecId, const std::string& implName, bool autoSelectable);
    ~IDecoderCreator() override;

private:
    bool m_autoSelectable;
};

} // namespace Orvane::Proc
