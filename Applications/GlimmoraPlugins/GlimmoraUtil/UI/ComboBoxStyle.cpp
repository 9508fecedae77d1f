#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ComboBoxStyle.h"

namespace Orvane::Glimmora {

ComboBoxStyle::ComboBoxStyle(QWidget* parent) : QWidget(parent)
{
}

ComboBoxStyle::~ComboBoxStyle() = default;

} // namespace Orvane::Glimmora
