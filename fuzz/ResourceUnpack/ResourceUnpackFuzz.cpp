// Outside bytes as a downloaded resource archive: the first entry is written
// out or the unpack says it failed; nothing else may happen.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableResource/Details/ResourceUnpackThread.h"
#include "TestSupport/Fuzz/FuzzFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "ResourceUnpackFuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const Testing::FuzzFolder folder("resource-unpack", [](const ioPath&) {});
    static const QString archive = QString::fromStdString((folder.Path() / ioPath("model.dat.zip")).utf8string());
    static const QString target = QString::fromStdString((folder.Path() / ioPath("model.dat")).utf8string());

    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QFile::remove(target);
    const bool unpacked = Glimmora::ResourceUnpackThread::UnpackFirstEntry(archive, target);
    if (unpacked && !QFile::exists(target))
        std::abort();
    return 0;
}
