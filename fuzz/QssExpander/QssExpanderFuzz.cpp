// Outside bytes as a theme style sheet (themes come from resource files that
// users can replace): Process must end, never crash, and keep what it cannot
// read. Checked: a sheet without "@" stays unchanged; expanding twice in a row
// is as safe as once; the result stays within the expander's size bound.
#include "Utils/QssExpander/QssExpander.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (data == nullptr)
        return 0;

    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    Orvane::QssExpander expander;

    QString sheet = input;
    expander.Process(sheet);
    if (!input.contains(QLatin1Char('@')) && sheet != input)
        std::abort();
    if (sheet.size() > std::max(1 << 18, 16 * input.size()))
        std::abort();

    // The output of one pass is a sheet like any other.
    expander.Process(sheet);
    return 0;
}
