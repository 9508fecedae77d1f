#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/IDownloadStatusHandler.h"

namespace Orvane::Glimmora {

IDownloadStatusHandler::~IDownloadStatusHandler() = default;

} // namespace Orvane::Glimmora
