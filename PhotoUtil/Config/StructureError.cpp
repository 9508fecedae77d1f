#include "PhotoUtil/Config/Details/StructureError.h"

#include "XylException/Exception.h"
#include "XylIO/JsonException.h"

#include <boost/throw_exception.hpp>

namespace Orvane::PhotoUtil::Config {

void ThrowStructureError(const std::string& text, bool withCallStack)
{
    Core::JsonException error;
    error << Core::JsonException::TagParseError(text) << TagDescription(text);
    if (withCallStack)
        error << TagCallStack(GetCallStack());
    boost::throw_exception(error);
}

} // namespace Orvane::PhotoUtil::Config
