#include "Platform/Processing/src/MetadataKit/ExivLibrary.h"

#include <glog/logging.h>

#include <mutex>

// libexiv2 0.27 hands its images out through std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace Orvane::Proc {

namespace {

// The library reports what it skips in a file through a global handler; its
// default writes to the terminal.
void LogExivMessage(int level, const char* message)
{
    if (level >= Exiv2::LogMsg::error)
        LOG(WARNING) << "Image metadata: " << message;
    else
        VLOG(30) << "Image metadata: " << message;
}

} // namespace

void InitialiseExivLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setHandler(&LogExivMessage);
        Exiv2::XmpParser::initialize();
    });
}

} // namespace Orvane::Proc
