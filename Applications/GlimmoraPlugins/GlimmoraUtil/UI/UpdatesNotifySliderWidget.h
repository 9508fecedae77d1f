#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AbstractSliderWidget.h"

namespace Orvane::Glimmora {

/// The slider widget for a setting of the current paint tool: every value
/// the user sets is also published on the objects connector under
/// UPDATE_SETTINGS, so the active paint tool re-reads its settings at once.
/// Programmatic SetValue publishes nothing, as it reports nothing.
class GLIMMORAUTIL_EXPORT UpdatesNotifySliderWidget : public AbstractSliderWidget
{
    Q_OBJECT

public:
    explicit UpdatesNotifySliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~UpdatesNotifySliderWidget() override;
};

} // namespace Orvane::Glimmora
