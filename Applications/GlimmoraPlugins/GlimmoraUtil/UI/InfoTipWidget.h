#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidgetBase.h"

namespace Orvane::Glimmora {

/// The info tip the tool-tip manager shows: once per program run (or every
/// time, or until first closed, as the provider's show type says), only
/// over a visible, enabled target, and only while the application is
/// active: asked while it is not, it appears when the application becomes
/// active. It closes when the main window resizes or changes state, or the
/// target is disabled.
/// @code
/// auto* tip = new InfoTipWidget(provider, canvasButton);
/// tip->SetHideDelay(8000);
/// tip->show(true);
/// @endcode
class GLIMMORAUTIL_EXPORT InfoTipWidget : public InfoTipWidgetBase
{
    Q_OBJECT

public:
    /// The target must exist.
    InfoTipWidget(std::shared_ptr<IToolTipProvider> provider, QWidget* target);
    ~InfoTipWidget() override;

    std::string ReloadState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void show(bool showCheckbox = false) override;

protected:
    void PrepareShow(bool showCheckbox) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_alreadyShown = false;
    QPointer<QWidget> m_mainWindow;
};

} // namespace Orvane::Glimmora
