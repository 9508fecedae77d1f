#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/PropertyProviderBase.h"

#include "ZQtUtil/WidgetStyle.h"

namespace Orvane::Glimmora {

PropertyProviderBase::PropertyProviderBase(QWidget* parent) : QWidget(parent)
{
}

PropertyProviderBase::~PropertyProviderBase() = default;

void PropertyProviderBase::Prepare()
{
    Util::repolishWidget(this);
    hide();
}

} // namespace Orvane::Glimmora
