// Outside bytes as the user's hotkey file, read over the shipped defaults.
// Nothing may leave the read, and the user can only change keys: the hotkeys,
// their defaults and which bindings are fixed stay those of the defaults.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/Details/HotkeysHelperImpl.h"
#include "TestSupport/Fuzz/FuzzFolder.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

using namespace Orvane;

namespace {

const std::vector<std::string> FUZZ_LOADED_PLUGINS = {"GlimmoraCopyPaste", "GlimmoraRetouch"};

// What the user's file must not change: the names, defaults and flags.
std::map<QString, QStringList> FixedPartOfTable(const QHash<QString, Glimmora::HotkeyBindings>& table)
{
    std::map<QString, QStringList> fixed;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QStringList& entry = fixed[it.key()];
        for (const Glimmora::KeySequence& binding : it.value()) {
            entry << binding.Default() << (binding.Editable() ? "e" : "f");
            if (!binding.Editable())
                entry << binding.toString();
        }
    }
    return fixed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "UserHotkeysFuzz";
    static char* argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    static const Testing::FuzzFolder folder("user-hotkeys", [](const ioPath&) {});
    static const std::string path = (folder.Path() / ioPath("UsersHotkeys.json")).utf8string();
    static const std::map<QString, QStringList> defaults = [] {
        Glimmora::HotkeysHelperImpl shipped(FUZZ_LOADED_PLUGINS);
        shipped.LoadFile("Hotkeys.json", true);
        return FixedPartOfTable(shipped.Flattened());
    }();
    (void)platform;

    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    Glimmora::HotkeysHelperImpl table(FUZZ_LOADED_PLUGINS);
    table.LoadFile("Hotkeys.json", true);
    try {
        table.LoadFile(path, false);
    } catch (...) {
        std::fprintf(stderr, "The user's hotkey file let an exception out\n");
        std::abort();
    }
    if (FixedPartOfTable(table.Flattened()) != defaults) {
        std::fprintf(stderr, "The user's hotkey file changed more than editable keys\n");
        std::abort();
    }
    return 0;
}
