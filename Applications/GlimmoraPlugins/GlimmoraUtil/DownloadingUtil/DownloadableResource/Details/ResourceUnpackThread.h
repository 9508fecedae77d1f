#pragma once

#include "GlimmoraUtilExport.h"

#include <QString>
#include <QThread>

namespace Orvane::Glimmora {

/// One unpack of a downloaded resource, off the GUI thread: the first entry
/// of a zip archive (a file of any other kind as it is) moved to the
/// resource's path. The resource reads neither field while the thread runs.
class GLIMMORAUTIL_EXPORT ResourceUnpackThread : public QThread
{
public:
    ResourceUnpackThread(QString targetFolder, QString* filePath, QString downloadedFile, bool* result,
                         QObject* parent);

    /// Writes the first entry of `archive`, whatever its name, to `target`.
    /// False when the archive cannot be opened, has no entry, or the entry
    /// cannot be read or written.
    static bool UnpackFirstEntry(const QString& archive, const QString& target);

protected:
    void run() override;

private:
    QString targetFolder;
    QString* filePath;
    QString downloadedFile;
    bool* result;
};

} // namespace Orvane::Glimmora
