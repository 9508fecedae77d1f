// The plug-in's only export: the media framework loads the module by name and
// calls it once with its registrator.
#include "Proc/Parsers/RawStillParser/ParserCreator.h"

#include "ConfBridge/IFormatFile.h"
#include "ConfBridge/RawFormatList.h"
#include "ProcBridge/IMediaPluginRegistrator.h"
#include "RawStillParserExport.h"

#include <boost/intrusive_ptr.hpp>

extern "C" RAWSTILLPARSER_EXPORT void Registrator(Orvane::Proc::IMediaPluginRegistrator* registrator)
{
    using namespace Orvane;
    for (const std::string& format : Conf::GetRawFormatList()) {
        // The registrator takes a reference of its own; ours ends here.
        const boost::intrusive_ptr<Proc::IImplInfo> creator(
            new ParserCreator(format, Conf::IFormatFile::PARSER_LIBRAW_IMPL));
        registrator->RegisterCreator(creator);
    }
}
