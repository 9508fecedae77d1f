#include "DataAids/FormatGroups.h"

#include "ConfBridge/IFormatFile.h"
#include "ConfBridge/RawFormatList.h"

#include <QByteArray>
#include <QImageReader>
#include <QList>

#include <algorithm>

namespace Orvane::Conf {

std::vector<std::string> GetSupportedFormatExtensions(const std::string& group)
{
    std::vector<std::string> extensions;
    if (group != IFormatFile::GROUP_ALL_IMAGES)
        return extensions;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        extensions.push_back(format.toLower().toStdString());
    for (const std::string& raw : GetRawFormatList()) {
        if (std::find(extensions.begin(), extensions.end(), raw) == extensions.end())
            extensions.push_back(raw);
    }
    return extensions;
}

std::string GetFormatExtentionTip(const std::string&)
{
    return std::string();
}

} // namespace Orvane::Conf
