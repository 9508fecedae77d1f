#include "ZQtUtil/ShrinkVersionFromString.h"

#include <array>

namespace Orvane::Util {

Core::Version ShrinkVersionFromString(const QString& text, int count, const QString& separators)
{
    std::array<int, 4> parts{{0, 0, 0, 0}};
    const int kept = std::clamp(count, 0, 4);
    int index = 0;
    QString current;
    auto take = [&]() {
        if (index < kept) {
            bool ok = false;
            const int value = current.toInt(&ok, 10);
            parts[static_cast<size_t>(index)] = ok && value >= 0 ? value : 0;
        }
        ++index;
        current.clear();
    };
    for (const QChar c : text) {
        if (separators.contains(c))
            take();
        else
            current += c;
    }
    take();
    return Core::Version(parts[0], parts[1], parts[2], parts[3]);
}

} // namespace Orvane::Util
