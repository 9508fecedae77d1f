#include "ZQtUtil/FormatFileSize.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Orvane::Util {

QString FormatFileSize(int64_t size, int precision, int smallest, int kilo)
{
    static const char* const kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    const int last = int(sizeof(kUnits) / sizeof(kUnits[0])) - 1;
    const double step = kilo > 1 ? kilo : 1024;
    int unit = std::clamp(smallest, 0, last);
    double value = std::max<int64_t>(size, 0) / std::pow(step, unit);
    while (unit < last && value >= step) {
        value /= step;
        ++unit;
    }
    const double scale = std::pow(10.0, std::max(precision, 0));
    double rounded = std::round(value * scale) / scale;
    // Rounding may reach the next unit: 1023.96 KB at one decimal is 1 MB.
    if (unit < last && rounded >= step) {
        rounded /= step;
        ++unit;
    }
    QString number = QLocale::c().toString(rounded, 'f', std::max(precision, 0));
    if (number.contains(QLatin1Char('.'))) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
    }
    return number + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

} // namespace Orvane::Util
