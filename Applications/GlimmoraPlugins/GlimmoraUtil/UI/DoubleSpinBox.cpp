#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DoubleSpinBox.h"

namespace Orvane::Glimmora {

DoubleSpinBox::DoubleSpinBox(QWidget* parent) : ValidationSpinBox<QDoubleSpinBox>(parent)
{
}

DoubleSpinBox::~DoubleSpinBox() = default;

} // namespace Orvane::Glimmora
