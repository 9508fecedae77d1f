#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WrappingWidgetsList.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolButtonWithIcon.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "OrvaneWidget/LayoutController.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PrefStoreManager/ISettingsManager.h"
#include "ZQtUtil/WidgetStyle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct WrappingWidgetsList::Form
{
    QFrame* mainFrame = nullptr;
    QFrame* buttonFrame = nullptr;
    ToolButtonWithIcon* listButton = nullptr;
    QFrame* listFrame = nullptr;
    QVBoxLayout* listFrameLayout = nullptr;
};

WrappingWidgetsList::WrappingWidgetsList(QWidget* parent)
    : QFrame(parent),
      m_beforeChange([] { return true; }),
      m_form(std::make_unique<Form>()),
      m_className(WrappingWidgetsList::staticMetaObject.className())
{
    if (objectName().isEmpty())
        setObjectName("WrappingWidgetsList");
    resize(400, 300);
    setWindowTitle(QString());
    auto* sectionLayout = new QVBoxLayout(this);
    sectionLayout->setObjectName("wrappingWidgetsListLayout");
    sectionLayout->setSpacing(0);
    sectionLayout->setContentsMargins(0, 0, 0, 0);
    Form& form = *m_form;
    form.mainFrame = new QFrame(this);
    form.mainFrame->setObjectName("mainFrame");
    form.mainFrame->setFrameShape(QFrame::NoFrame);
    form.mainFrame->setFrameShadow(QFrame::Plain);
    auto* mainFrameLayout = new QVBoxLayout(form.mainFrame);
    mainFrameLayout->setObjectName("mainFrameLayout");
    mainFrameLayout->setSpacing(16);
    mainFrameLayout->setContentsMargins(0, 16, 0, 16);
    form.buttonFrame = new QFrame(form.mainFrame);
    form.buttonFrame->setObjectName("buttonFrame");
    form.buttonFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* buttonFrameLayout = new QHBoxLayout(form.buttonFrame);
    buttonFrameLayout->setObjectName("buttonFrameLayout");
    buttonFrameLayout->setSpacing(0);
    buttonFrameLayout->setContentsMargins(0, 0, 0, 0);
    form.listButton = new ToolButtonWithIcon(form.buttonFrame);
    form.listButton->setObjectName("listButton");
    form.listButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    form.listButton->setCheckable(true);
    form.listButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    form.listButton->setText(QString());
    buttonFrameLayout->addWidget(form.listButton);
    mainFrameLayout->addWidget(form.buttonFrame, 0, Qt::AlignHCenter);
    form.listFrame = new QFrame(form.mainFrame);
    form.listFrame->setObjectName("listFrame");
    form.listFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    form.listFrame->setFrameShape(QFrame::NoFrame);
    form.listFrame->setFrameShadow(QFrame::Plain);
    form.listFrameLayout = new QVBoxLayout(form.listFrame);
    form.listFrameLayout->setObjectName("listFrameLayout");
    form.listFrameLayout->setSpacing(8);
    form.listFrameLayout->setContentsMargins(16, 0, 16, 0);
    mainFrameLayout->addWidget(form.listFrame);
    sectionLayout->addWidget(form.mainFrame);
    QMetaObject::connectSlotsByName(this);

    form.listButton->GetIconLabel()->hide();
    form.listFrame->hide();
    Util::installLayoutController(form.listFrame);
    connect(form.listButton, &QToolButton::clicked, this, [this] {
        OnSectionClick();
        emit userClicked();
    });
    AlignToolButtonText(form.listButton, Qt::AlignLeft);
}

WrappingWidgetsList::~WrappingWidgetsList()
{
    SaveSettings();
}

void WrappingWidgetsList::Setup(const QString& title, bool defaultOpen)
{
    m_form->listButton->setText(title);
    m_defaultOpen = defaultOpen;
    LoadSettings();
}

std::string WrappingWidgetsList::SettingsKey() const
{
    return PhotoUtil::Settings::Name(m_form->listFrame->objectName().toStdString(), IRestorable::VALUE,
                                     m_className + "#" + objectName().toStdString());
}

void WrappingWidgetsList::LoadSettings()
{
    SetChecked(m_store ? m_store->GetBool(SettingsKey(), m_defaultOpen) : m_defaultOpen);
}

void WrappingWidgetsList::SaveSettings() const
{
    if (m_store)
        m_store->SetBool(SettingsKey(), m_open);
}

void WrappingWidgetsList::SetChecked(bool open)
{
    if (open == m_open) {
        // Puts back a header button the user toggled.
        m_form->listButton->setChecked(open);
        return;
    }
    m_open = open;
    m_form->listButton->setChecked(open);
    Util::ApplyWidgetStyle(m_form->mainFrame, open ? QString("checked") : QString(), "state");
    m_form->listFrame->setVisible(open);
    if (QWidget* parent = parentWidget())
        parent->adjustSize();
    UpdateCheckedState(open);
    if (open)
        emit widgetActivated();
    else
        emit widgetDeactivated();
}

bool WrappingWidgetsList::IsChecked() const
{
    return m_open;
}

void WrappingWidgetsList::SetBeforeChange(std::function<bool()> check)
{
    m_beforeChange = std::move(check);
}

void WrappingWidgetsList::SetContentEnabled(bool enabled)
{
    m_form->listFrame->setEnabled(enabled);
}

void WrappingWidgetsList::SetHighligthState(bool highlighted)
{
    m_form->listButton->SetHighlightState(highlighted);
}

void WrappingWidgetsList::AddWidgetOnLayout(QWidget* widget)
{
    m_form->listFrameLayout->addWidget(widget);
    m_form->listFrame->adjustSize();
    update();
}

void WrappingWidgetsList::AddSpacerOnLayout(int width, int height, QSizePolicy::Policy horizontalPolicy)
{
    m_form->listFrameLayout->addItem(new QSpacerItem(width, height, horizontalPolicy, QSizePolicy::Minimum));
}

void WrappingWidgetsList::AddDelimiterOnLayout(const std::string& name, QFrame::Shape shape)
{
    auto* delimiter = new QFrame(this);
    delimiter->setObjectName(QString::fromStdString(name));
    delimiter->setFrameShape(shape);
    delimiter->setFrameShadow(QFrame::Sunken);
    m_form->listFrameLayout->addWidget(delimiter);
}

QLabel* WrappingWidgetsList::GetIconLabel() const
{
    return m_form->listButton->GetIconLabel();
}

void WrappingWidgetsList::UpdateCheckedState(bool)
{
}

void WrappingWidgetsList::OnSectionClick()
{
    const bool wanted = m_form->listButton->isChecked();
    if (wanted == m_form->listFrame->isVisible())
        return;
    if (m_beforeChange && !m_beforeChange()) {
        SetChecked(!wanted);
        return;
    }
    if (wanted)
        emit toggleExclusiveWidgets();
    SetChecked(wanted);
}

void WrappingWidgetsList::SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller)
{
    IWorkspaceUser::SetWorkspaceController(controller);
    for (QWidget* widget : m_form->listFrame->findChildren<QWidget*>())
        if (auto* user = dynamic_cast<IWorkspaceUser*>(widget))
            user->SetWorkspaceController(controller);
}

void WrappingWidgetsList::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->listButton->setText(QString());
}

} // namespace Orvane::Glimmora
