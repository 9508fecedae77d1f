#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidgetAbstract.h"

#include "App/Application/Application.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/TextGroup.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PrefStoreManager/ISettingsManager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

namespace Orvane::Glimmora {

namespace {

const TextGroup InfoTipTexts("InfoTipWidgetAbstract", {"Don't show anymore"});

std::shared_ptr<App::ISettingsManager> InfoTipSettings()
{
    auto* app = qobject_cast<App::Application*>(QCoreApplication::instance());
    return app ? app->GetSettingsManager() : nullptr;
}

std::string InfoTipKey(const std::string& settingsName)
{
    return PhotoUtil::Settings::Name("infoTipDontShowAnymore", "Value", settingsName);
}

} // namespace

InfoTipWidgetAbstract::InfoTipWidgetAbstract(std::shared_ptr<IToolTipProvider> provider, QWidget* target)
    : QWidget(target, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint | Qt::WindowStaysOnTopHint),
      m_provider(std::move(provider)),
      m_target(target)
{
    setWindowFlag(Qt::Window, true);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName("dontShowCheckBox");
    m_checkBox->setFocusPolicy(Qt::NoFocus);
    m_checkBox->setText(InfoTipTexts("Don't show anymore")());
    m_closeButton = new QToolButton(this);
    m_closeButton->setObjectName("closeButton");
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::hide);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    connect(m_checkBox, &QCheckBox::toggled, this, &InfoTipWidgetAbstract::StoreDontShowAnymore);
}

InfoTipWidgetAbstract::~InfoTipWidgetAbstract() = default;

void InfoTipWidgetAbstract::SetAnchorPosition(Position position)
{
    m_anchor = position;
}

void InfoTipWidgetAbstract::SetTipAlignment(Alignment alignment)
{
    m_alignment = alignment;
}

void InfoTipWidgetAbstract::SetTipOffset(int x, int y)
{
    m_offset = QPoint(x, y);
}

void InfoTipWidgetAbstract::SetHideDelay(int milliseconds)
{
    m_hideDelay = milliseconds;
}

void InfoTipWidgetAbstract::setObjectName(const QString& name)
{
    QObject::setObjectName(name);
    ReloadState();
}

QCheckBox* InfoTipWidgetAbstract::GetCheckBox() const
{
    return m_checkBox;
}

QToolButton* InfoTipWidgetAbstract::GetCloseButton() const
{
    return m_closeButton;
}

bool InfoTipWidgetAbstract::IsDontShowAnymore() const
{
    return m_dontShowAnymore;
}

std::string InfoTipWidgetAbstract::CreateSettingsName(QObject* object, const std::string& id)
{
    std::string name = object->metaObject()->className();
    if (!object->objectName().isEmpty())
        name += "/" + object->objectName().toStdString();
    return name + "/" + id;
}

std::string InfoTipWidgetAbstract::ReloadState()
{
    const std::string settingsName = CreateSettingsName(this, m_provider->GetName());
    const auto settings = InfoTipSettings();
    m_dontShowAnymore = settings ? settings->GetBool(InfoTipKey(settingsName), false) : false;
    // Mirrors the stored value; writing it back stores the same.
    m_checkBox->setChecked(m_dontShowAnymore);
    return settingsName;
}

void InfoTipWidgetAbstract::StoreDontShowAnymore(bool dontShow)
{
    m_dontShowAnymore = dontShow;
    if (const auto settings = InfoTipSettings())
        settings->SetBool(InfoTipKey(CreateSettingsName(this, m_provider->GetName())), dontShow);
}

bool InfoTipWidgetAbstract::NotShow(bool showCheckbox) const
{
    if (isVisible() || !m_target || !m_target->isEnabled())
        return true;
    return m_dontShowAnymore && showCheckbox;
}

void InfoTipWidgetAbstract::show(bool showCheckbox)
{
    if (NotShow(showCheckbox))
        return;
    PrepareShow(showCheckbox);
    if (m_hideDelay > 0) {
        m_hideTimer.setInterval(m_hideDelay);
        m_hideTimer.start();
    }
}

void InfoTipWidgetAbstract::PrepareShow(bool showCheckbox)
{
    PrepareUI(showCheckbox);
    setFocus(Qt::OtherFocusReason);
    QWidget::show();
    updateGeometry();
    adjustSize();
    MoveNextToTarget();
}

void InfoTipWidgetAbstract::MoveNextToTarget()
{
    if (!m_target)
        return;
    const QPoint anchor = m_target->mapToGlobal(
        QPoint((m_anchor & Right) ? m_target->width() : 0, (m_anchor & Bottom) ? m_target->height() : 0));
    const bool outside = m_alignment == Outside;
    const int heightShare = (((m_anchor & Top) && outside) || ((m_anchor & Bottom) && !outside)) ? height() : 0;
    const int widthShare = (((m_anchor & Right) && outside) || ((m_anchor & Left) && !outside)) ? 0 : width();
    move(anchor.x() - m_offset.x() - widthShare, anchor.y() - m_offset.y() - heightShare);
}

void InfoTipWidgetAbstract::PrepareUI(bool showCheckbox)
{
    m_checkBox->setVisible(showCheckbox);
}

void InfoTipWidgetAbstract::UpdateText()
{
    m_checkBox->setText(InfoTipTexts("Don't show anymore")());
}

void InfoTipWidgetAbstract::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    hide();
}

void InfoTipWidgetAbstract::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    hide();
}

void InfoTipWidgetAbstract::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
}

} // namespace Orvane::Glimmora
