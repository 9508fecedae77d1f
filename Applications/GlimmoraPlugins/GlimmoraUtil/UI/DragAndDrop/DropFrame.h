#pragma once

#include "GlimmoraUtilExport.h"

#include <QFrame>

namespace Orvane::Glimmora {

class IDragAndDrop;

/// A frame that passes the drags it receives to a drop handler and tells
/// its subclasses while a drag hovers, so that they can change their look.
/// Without a handler every drag enters but no drop is accepted.
/// @code
/// page->SetDragAndDrop(handler); // not owned: reset to null before it goes
/// @endcode
class GLIMMORAUTIL_EXPORT DropFrame : public QFrame
{
    Q_OBJECT

public:
    explicit DropFrame(QWidget* parent = nullptr);
    ~DropFrame() override;

    /// Null stops consulting a handler.
    void SetDragAndDrop(IDragAndDrop* dragAndDrop);

protected:
    /// True once a drag has entered; false when it leaves or is dropped.
    virtual void SetDropHover(bool hover);

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    IDragAndDrop* m_dragAndDrop = nullptr;
};

} // namespace Orvane::Glimmora
