#include "Platform/Processing/src/MediaGateway/StillImageParserCreator.h"

#include "ConfBridge/ImplNames.h"
#include "Platform/Processing/src/MediaGateway/StillImageParser.h"
#include "ProcBridge/ICoreTracker.h"

namespace Orvane::Proc {

StillImageParserCreator::StillImageParserCreator() : IParserCreator(StillImageParser::FORMAT_ID, ImplNames::FFMPEG)
{
}

StillImageParserCreator::~StillImageParserCreator() = default;

bool StillImageParserCreator::IsAvailable() const
{
    return true;
}

boost::intrusive_ptr<IParser> StillImageParserCreator::Create(const boost::intrusive_ptr<IMediaInput>& input,
                                                              const Core::Property&,
                                                              const boost::intrusive_ptr<ICoreTracker>& tracker) const
{
    return StillImageParser::Open(input, tracker);
}

} // namespace Orvane::Proc
