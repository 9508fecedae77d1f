#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GlimmoraAlertBox.h"

#include "App/Application/Application.h"
#include "AppKernel/ICustomizationManager.h"

#include <QCoreApplication>

namespace Orvane::Glimmora {

namespace {

QString Title()
{
    const auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
    const std::shared_ptr<App::ICustomizationManager> customization =
        app != nullptr ? app->GetCustomizationManager() : nullptr;
    return customization ? QString::fromStdString(customization->GetProductNameWithOrganization()) : QString();
}

} // namespace

GlimmoraAlertBox::GlimmoraAlertBox(Level level, const QString& text, QMessageBox::StandardButtons buttons,
                                   QWidget* parent, Qt::WindowFlags flags)
    : Util::AlertBox(level, Title(), text, buttons, parent, flags)
{
}

GlimmoraAlertBox::~GlimmoraAlertBox() = default;

QMessageBox::StandardButton GlimmoraAlertBox::Exec()
{
    return Util::AlertBox::Exec();
}

QMessageBox::StandardButton GlimmoraAlertBox::Exec(Level level, const QString& text,
                                                   QMessageBox::StandardButtons buttons, QWidget* parent,
                                                   Qt::WindowFlags flags)
{
    return Util::AlertBox::Exec(level, Title(), text, buttons, parent, flags);
}

} // namespace Orvane::Glimmora
