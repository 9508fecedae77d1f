#pragma once

#include "ApplicationExport.h"

#include <QObject>

#include <functional>

class QMenuBar;
class QWidget;

namespace Orvane::App {

/// Wires the standard entries of a main window's application menu
/// ("menuMacOSMenu": hide, hide others, preferences, quit) and window menu
/// ("menuWindow": minimise, zoom, bring all to front), found by object name
/// below the menu bar. Minimise and zoom act on the active window when the
/// predicate allows it (an empty predicate allows every window); hiding and
/// bringing to front do nothing on this platform.
/// The product's name for it, kept: it is named after the macOS menus it wires, on every platform.
class APPLICATION_EXPORT MacMenuActionHandler : public QObject
{
    Q_OBJECT

public:
    MacMenuActionHandler(QMenuBar* menuBar, const std::function<bool(QWidget*)>& canManipulate);
    ~MacMenuActionHandler() override;

private slots:
    void onHideItself();
    void onHideOthers();
    void onMinimize();
    void onZoom();
    void onBringAllToFront();

private:
    virtual bool canManipulateWithWidget(QWidget* widget);

    std::function<bool(QWidget*)> m_canManipulate;
};

} // namespace Orvane::App
