#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IntSpinBox.h"

namespace Orvane::Glimmora {

IntSpinBox::IntSpinBox(QWidget* parent) : ValidationSpinBox<QSpinBox>(parent)
{
}

IntSpinBox::~IntSpinBox() = default;

} // namespace Orvane::Glimmora
