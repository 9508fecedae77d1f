#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QPoint>
#include <QTimer>

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// Holds the mouse pointer where a snapping item jumped to, for 400 ms, so
/// that the user's own motion does not undo the snap at once. Items reset it
/// when a drag begins or ends, restore at the start of every mouse move (and
/// ignore a move that restored), and lock after a snap.
class GLIMMORASCENEITEM_EXPORT CursorKeeper
{
public:
    CursorKeeper();
    CursorKeeper(const CursorKeeper&) = delete;
    CursorKeeper& operator=(const CursorKeeper&) = delete;
    ~CursorKeeper();

    void reset();
    /// Moves the pointer by the offset and holds it there.
    void lock(const QPoint& offset);
    /// While held, moves the pointer back to the held position.
    bool restore() const;

private:
    QPoint position;
    bool locked = false;
    // Owned, so that an item deleted while its pointer is held leaves no
    // expiry behind that would touch it.
    QTimer unlockTimer;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
