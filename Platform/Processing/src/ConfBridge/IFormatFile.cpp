#include "ConfBridge/IFormatFile.h"

#include "Platform/Processing/src/ConfBridge/FormatFile.h"

namespace Orvane::Conf {

IFormatFile::~IFormatFile() = default;

boost::intrusive_ptr<IFormatFile> IFormatFile::Create()
{
    return boost::intrusive_ptr<IFormatFile>(new FormatFile());
}

} // namespace Orvane::Conf
