#include "OrvaneWidget/ZFrame.h"

#include "OrvaneWidget/LayoutController.h"

namespace Orvane {

ZFrame::ZFrame(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    Util::installLayoutController(this);
}

ZFrame::~ZFrame() = default;

} // namespace Orvane
