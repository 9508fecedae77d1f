#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/UpdatesNotifySliderWidget.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

namespace Orvane::Glimmora {

UpdatesNotifySliderWidget::UpdatesNotifySliderWidget(QWidget* parent, Qt::WindowFlags flags)
    : AbstractSliderWidget(parent, flags)
{
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::UPDATE_SETTINGS, this,
                                            SIGNAL(valueChanging(int)), false);
}

UpdatesNotifySliderWidget::~UpdatesNotifySliderWidget() = default;

} // namespace Orvane::Glimmora
