#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/Details/FileFacts.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/Property.h"

#include <QDateTime>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>

namespace Orvane::Glimmora {

namespace {

void SetIfMissing(Proc::IImageMetadata& metadata, const std::string& type, const std::string& tag,
                  const std::string& text)
{
    if (metadata.GetValue(type, Proc::IImageMetadata::BASE_INFO, tag).ChildExists(Proc::IImageMetadata::TEXT_VALUE))
        return;
    metadata.SetValue(type, Proc::IImageMetadata::BASE_INFO, tag, text);
}

std::string FileFactsTime(const statx_timestamp& time)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(time.tv_sec * 1000 + time.tv_nsec / 1000000);
    return local.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toStdString();
}

} // namespace

void AddFileFacts(Proc::IImageMetadata& metadata, const ioPath& path, unsigned width, unsigned height)
{
    const std::string text = path.utf8string();
    const QFileInfo file(QString::fromStdString(text));
    if (!file.exists())
        return;
    const std::string& main = Proc::IImageMetadata::BASE_INFO_MAIN;
    SetIfMissing(metadata, main, Conf::IFormatFile::TAG_FILENAME, file.fileName().toStdString());
    SetIfMissing(metadata, main, Conf::IFormatFile::TAG_FILE_EXTENSION, file.suffix().toStdString());
    SetIfMissing(metadata, main, Conf::IFormatFile::TAG_FILE_PATH, text);
    SetIfMissing(metadata, main, Conf::IFormatFile::TAG_FORMAT_FILE_SIZE, std::to_string(file.size()));
    SetIfMissing(metadata, main, Conf::IFormatCodecVideo::TAG_WIDTH, std::to_string(width));
    SetIfMissing(metadata, main, Conf::IFormatCodecVideo::TAG_HEIGHT, std::to_string(height));

    // statx, since only it reports the birth time that some file systems keep.
    struct statx facts = {};
    if (statx(AT_FDCWD, text.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts) != 0)
        return;
    const std::string& times = Proc::IImageMetadata::BASE_INFO_FILE_TIME;
    if ((facts.stx_mask & STATX_BTIME) != 0)
        SetIfMissing(metadata, times, Conf::IFormatFile::TAG_FILE_CREATE_TIME, FileFactsTime(facts.stx_btime));
    if ((facts.stx_mask & STATX_MTIME) != 0)
        SetIfMissing(metadata, times, Conf::IFormatFile::TAG_FILE_MODIFY_TIME, FileFactsTime(facts.stx_mtime));
}

} // namespace Orvane::Glimmora
