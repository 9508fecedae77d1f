#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CustomScrollArea.h"

namespace Orvane::Glimmora {

CustomScrollArea::CustomScrollArea(QWidget* parent) : QScrollArea(parent)
{
}

CustomScrollArea::~CustomScrollArea() = default;

QSize CustomScrollArea::sizeHint() const
{
    return QAbstractScrollArea::sizeHint();
}

} // namespace Orvane::Glimmora
