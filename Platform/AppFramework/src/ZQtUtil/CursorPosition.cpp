#include "ZQtUtil/CursorPosition.h"

#include <QCursor>
#include <QPoint>

namespace Orvane::Util {

void setCursorPosition(const QPoint& position)
{
    QCursor::setPos(position);
}

} // namespace Orvane::Util
