#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidget.h"

#include "ZQtUtil/SpontaneousDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>

#include <memory>
#include <set>

namespace Orvane::Glimmora {

namespace {

// The settings names of the tips shown in this run; never cleared.
std::set<std::string>& ShownInfoTips()
{
    static std::set<std::string> shown;
    return shown;
}

} // namespace

InfoTipWidget::InfoTipWidget(std::shared_ptr<IToolTipProvider> provider, QWidget* target)
    : InfoTipWidgetBase(std::move(provider), target)
{
    target->installEventFilter(this);
    ReloadState();
}

InfoTipWidget::~InfoTipWidget() = default;

std::string InfoTipWidget::ReloadState()
{
    const std::string settingsName = InfoTipWidgetBase::ReloadState();
    m_alreadyShown = ShownInfoTips().count(settingsName) > 0;
    return settingsName;
}

void InfoTipWidget::show(bool showCheckbox)
{
    if (m_alreadyShown && m_provider->GetShowType() != IToolTipProvider::Always)
        return;
    if (IsDontShowAnymore())
        return;
    QWidget* target = parentWidget();
    if (!target || !target->isVisible() || !target->isEnabled())
        return;
    ShownInfoTips().insert(CreateSettingsName(this, m_provider->GetName()));
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        InfoTipWidgetAbstract::show(showCheckbox);
        return;
    }
    // A tip over an inactive application would stay unseen behind other
    // programs' windows: it waits until the user comes back.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                          [this, connection, showCheckbox](Qt::ApplicationState state) {
                              if (state != Qt::ApplicationActive)
                                  return;
                              disconnect(*connection);
                              InfoTipWidgetAbstract::show(showCheckbox);
                          });
}

void InfoTipWidget::PrepareShow(bool showCheckbox)
{
    m_alreadyShown = true;
    m_mainWindow = Util::SpontaneousDialog::GetMainWindow();
    if (m_mainWindow)
        m_mainWindow->installEventFilter(this);
    InfoTipWidgetBase::PrepareShow(showCheckbox);
}

bool InfoTipWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (m_mainWindow && watched == m_mainWindow
        && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        hide();
    QWidget* target = parentWidget();
    if (watched == target && event->type() == QEvent::EnabledChange && isVisible() && !target->isEnabled())
        hide();
    return false;
}

void InfoTipWidget::hideEvent(QHideEvent* event)
{
    InfoTipWidgetBase::hideEvent(event);
    // A tip shown until first closed is silenced for good by closing it.
    if (m_provider->GetShowType() == IToolTipProvider::UntilHidden)
        GetCheckBox()->setChecked(true);
}

} // namespace Orvane::Glimmora
