#pragma once

#include "ProcBridge/IParserCreator.h"
#include "XylPointer/IRefCountable.h"

namespace Orvane {

/// Makes RAW container parsers for one camera-RAW format. Any file the
/// framework routes to it gets a parser; LibRaw decides on opening whether
/// the file is usable.
class ParserCreator final : public Proc::IParserCreator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    ParserCreator(const std::string& formatId, const std::string& implName);

    bool IsAvailable() const override;
    /// An opened Proc::RawStillParser over the file the input names; throws
    /// what opening throws.
    boost::intrusive_ptr<Proc::IParser> Create(const boost::intrusive_ptr<Proc::IMediaInput>& input,
                                               const Core::Property& options,
                                               const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override;

private:
    ~ParserCreator() override;

    RefCountImpl m_refCount;
};

} // namespace Orvane
