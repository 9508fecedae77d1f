#include "Proc/Parsers/RawStillParser/ParserCreator.h"

#include "Proc/Parsers/RawStillParser/RawStillParser.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IMediaInput.h"

namespace Orvane {

ParserCreator::ParserCreator(const std::string& formatId, const std::string& implName)
    : Proc::IParserCreator(formatId, implName)
{
}

ParserCreator::~ParserCreator() = default;

bool ParserCreator::IsAvailable() const
{
    return true;
}

boost::intrusive_ptr<Proc::IParser> ParserCreator::Create(const boost::intrusive_ptr<Proc::IMediaInput>& input,
                                                          const Core::Property&,
                                                          const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    // A failed Open releases the only reference, which destroys the parser.
    boost::intrusive_ptr<Proc::RawStillParser> parser(new Proc::RawStillParser(tracker));
    parser->Open(input);
    return parser;
}

} // namespace Orvane
