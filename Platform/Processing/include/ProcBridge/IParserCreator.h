#pragma once

#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IImplInfo.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Proc {

class IMediaInput;
class IParser;

/// Makes parsers of one container format (GetId: the format, as listed by
/// Conf::GetRawFormatList for the RAW formats). Registered by a parser plug-in.
class PROCFRAMEWORK_EXPORT IParserCreator : public IImplInfo
{
public:
    /// Whether Create can work.
    virtual bool IsAvailable() const = 0;
    /// An opened parser over the input (a file's input tells its path).
    /// `options` are the caller's opening options; `tracker` (may be empty) receives a report before a
    /// failure. Throws Proc::ParserException when the input cannot be opened.
    virtual boost::intrusive_ptr<IParser> Create(const boost::intrusive_ptr<IMediaInput>& input,
                                                 const Core::Property& options,
                                                 const boost::intrusive_ptr<ICoreTracker>& tracker) const = 0;

protected:
    IParserCreator(const std::string& id, const std::string& implName);
    ~IParserCreator() override;
};

} // namespace Orvane::Proc
