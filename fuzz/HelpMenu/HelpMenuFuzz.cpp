// Outside bytes as a help-menu file, read into a menu through the
// configuration reader. Without the required flag nothing may leave the
// reader, and every action it adds carries its link key.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FAQMenuParser/MenuParser.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "TestSupport/Fuzz/FuzzFolder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "HelpMenuFuzz";
    static char* argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    static const Testing::FuzzFolder folder("help-menu", [](const ioPath&) {});
    static const std::string path = (folder.Path() / ioPath("FAQ-utf8-photo.json")).utf8string();
    (void)platform;

    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    QMenu menu;
    std::unique_ptr<Glimmora::MenuParser> parser;
    // The module's own menu first, then the bytes behind it.
    parser = std::make_unique<Glimmora::MenuParser>(&menu, "Fuzz", nullptr);
    try {
        PhotoUtil::Config::BaseConfig().Parse(*parser, "Fuzz", path, false);
    } catch (...) {
        std::fprintf(stderr, "Parse without the required flag let an exception out\n");
        std::abort();
    }
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && !action->property("linkTag").isValid()) {
            std::fprintf(stderr, "An action without a link key\n");
            std::abort();
        }
    }
    parser->UpdateMenuHeaders();
    return 0;
}
