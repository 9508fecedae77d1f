#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/LogicErrorWithCallStack.h"

#include "XylException/Exception.h"

#include <string>

namespace Orvane::Glimmora {

std::logic_error MakeLogicErrorWithCallStack(const std::logic_error& error)
{
    return std::logic_error(std::string(error.what()) + "\n" + GetCallStack());
}

} // namespace Orvane::Glimmora
