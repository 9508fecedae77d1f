// Outside bytes as the stored list of custom colours (a settings value that
// any editor of the settings file may change). No entry may be empty or
// hold the separator, and what reads as a colour must make one.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomColors.h"

#include <QColor>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string stored(reinterpret_cast<const char*>(data), size);
    const QStringList colors = Glimmora::parseCustomColors(stored);
    for (const QString& name : colors) {
        if (name.isEmpty() || name.contains(QStringLiteral("|#|")))
            std::abort();
        if (QColor::isValidColor(name) && !QColor(name).isValid())
            std::abort();
    }
    return 0;
}
