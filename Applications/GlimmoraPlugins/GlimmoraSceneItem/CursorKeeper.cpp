#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/CursorKeeper.h"

#include "ZQtUtil/CursorPosition.h"

#include <QCursor>

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {
constexpr int CursorHoldMilliseconds = 400;
}

CursorKeeper::CursorKeeper()
{
    unlockTimer.setSingleShot(true);
    unlockTimer.setInterval(CursorHoldMilliseconds);
    QObject::connect(&unlockTimer, &QTimer::timeout, [this] { locked = false; });
}

CursorKeeper::~CursorKeeper() = default;

void CursorKeeper::reset()
{
    position = QCursor::pos();
    locked = false;
    unlockTimer.stop();
}

void CursorKeeper::lock(const QPoint& offset)
{
    position = QCursor::pos() + offset;
    Util::setCursorPosition(position);
    locked = true;
    // A lock while held keeps the first expiry: the hold never outlasts
    // 400 ms from the first snap of a series.
    if (!unlockTimer.isActive())
        unlockTimer.start();
}

bool CursorKeeper::restore() const
{
    if (!locked)
        return false;
    Util::setCursorPosition(position);
    return true;
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
