// Desktop entries of the applications folders are outside input: any package
// installs them. The input becomes the only desktop entry; the browser search
// must not fail, and a path it returns names an existing file with the
// browser's name.
#include "App/Application/Links/PreferredBrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

using namespace Orvane;

namespace {

class SearchingBrowser : public App::PreferredBrowser
{
public:
    SearchingBrowser() : PreferredBrowser(nullptr) {}
    QString Search(const QString& name) const { return FindPath(PreferredBrowserContext{"en_US", name, QString()}); }
};

QString& EntryFile()
{
    static QString file;
    return file;
}

bool PrepareFolders()
{
    char pattern[] = "/tmp/orvane-fuzz-desktop-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        std::abort();
    const QString root = QString::fromLocal8Bit(pattern);
    QDir().mkpath(root + "/data/applications");
    QDir().mkpath(root + "/home");
    ::setenv("XDG_DATA_DIRS", (root + "/data").toLocal8Bit().constData(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/home").toLocal8Bit().constData(), 1);
    // No program of this name lies on the PATH, so the desktop entry decides.
    ::setenv("PATH", (root + "/nowhere").toLocal8Bit().constData(), 1);
    EntryFile() = root + "/data/applications/browser.desktop";
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = PrepareFolders();
    (void)ready;

    QFile file(EntryFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    for (const QString name : {QStringLiteral("sh"), QStringLiteral("orvane-fuzz-browser")}) {
        const QString path = SearchingBrowser().Search(name);
        if (!path.isEmpty() && (!QFile::exists(path) || QFileInfo(path).fileName().toLower() != name)) {
            std::fprintf(stderr, "The search returned %s for %s\n", qPrintable(path), qPrintable(name));
            std::abort();
        }
    }
    return 0;
}
