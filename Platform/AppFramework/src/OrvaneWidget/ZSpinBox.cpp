#include "OrvaneWidget/ZSpinBox.h"

namespace Orvane {

ZSpinBox::ZSpinBox(QWidget* parent) : QSpinBox(parent)
{
}

ZSpinBox::~ZSpinBox() = default;

} // namespace Orvane
