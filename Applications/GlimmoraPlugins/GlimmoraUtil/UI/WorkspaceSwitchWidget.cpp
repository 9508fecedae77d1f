#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WorkspaceSwitchWidget.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "OrvaneWidget/WidgetBinding.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace Orvane::Glimmora {

WorkspaceSwitchWidget::WorkspaceSwitchWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Form>())
{
    // The theme's style sheet selects on these names.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WorkspaceSwitchWidget"));
    resize(400, 300);
    setWindowTitle(QString());
    m_ui->horizontalLayout = new QHBoxLayout(this);
    m_ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_ui->horizontalLayout->setSpacing(0);
    m_ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->assistantButton = new QToolButton(this);
    m_ui->assistantButton->setObjectName(QStringLiteral("assistantButton"));
    m_ui->horizontalLayout->addWidget(m_ui->assistantButton);
    m_ui->glimmoraButton = new QToolButton(this);
    m_ui->glimmoraButton->setObjectName(QStringLiteral("glimmoraButton"));
    m_ui->horizontalLayout->addWidget(m_ui->glimmoraButton);
    ApplyTexts();
    Util::ObjectsConnector::registerEmitter(
        GlimmoraInt::IObjectsConnectorID::TRACK_EVENT_STRING, this,
        QStringLiteral("2trackEventString(const std::string&, const PhotoCore::ParamListString&)"), false);
}

WorkspaceSwitchWidget::~WorkspaceSwitchWidget() = default;

void WorkspaceSwitchWidget::Init(const WorkspaceType& type, const std::function<bool()>& switchWorkspace)
{
    // The current workspace's button keeps no click handler.
    switch (type) {
    case WorkspaceOrganiser:
        Util::applyProperty(m_ui->assistantButton, "buttonSwitchStyle", QStringLiteral("checked"));
        connect(m_ui->glimmoraButton, &QToolButton::clicked, this, [switchWorkspace] { switchWorkspace(); });
        break;
    case WorkspaceEditor:
        Util::applyProperty(m_ui->glimmoraButton, "buttonSwitchStyle", QStringLiteral("checked"));
        connect(m_ui->assistantButton, &QToolButton::clicked, this, [this, switchWorkspace] {
            emit trackEventString(PhotoCore::IStatisticsEventHandler::NAME_CLICK_MANAGER, PhotoCore::ParamListString());
            switchWorkspace();
        });
        break;
    }
}

void WorkspaceSwitchWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ApplyTexts();
}

void WorkspaceSwitchWidget::ApplyTexts()
{
    const QString organiser = QCoreApplication::translate("editor.toolBarTop", "Assistant");
    const QString editor = QCoreApplication::translate("editor.toolBarTop", "Glimmora");
    m_ui->assistantButton->setText(organiser);
    m_ui->assistantButton->setToolTip(organiser);
    m_ui->glimmoraButton->setText(editor);
    m_ui->glimmoraButton->setToolTip(editor);
}

} // namespace Orvane::Glimmora
