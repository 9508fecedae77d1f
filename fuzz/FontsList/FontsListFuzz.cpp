// Outside bytes as a fonts list, read through the configuration reader. Without
// the required flag nothing may leave the reader; names that are no font are
// skipped.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FontsLoader/FontsLoader.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "TestSupport/Fuzz/FuzzFolder.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "FontsListFuzz";
    static char* argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    static const Testing::FuzzFolder folder("fonts-list", [](const ioPath&) {});
    static const std::string path = (folder.Path() / ioPath("Fonts-utf8-photo.json")).utf8string();
    (void)platform;

    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    Glimmora::FontsLoader loader;
    try {
        PhotoUtil::Config::BaseConfig().Parse(loader, "Fuzz", path, false);
    } catch (...) {
        std::fprintf(stderr, "Parse without the required flag let an exception out\n");
        std::abort();
    }
    return 0;
}
