#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/TitleWidget.h"

#include "OrvaneWidget/LayoutController.h"
#include "OrvaneWidget/ZLabel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct TitleWidget::Form
{
    QFrame* titleFrame = nullptr;
    QToolButton* backButton = nullptr;
    ZLabel* titleLabel = nullptr;
    QToolButton* helpButton = nullptr;
    QFrame* lineAfterTitle = nullptr;
};

TitleWidget::TitleWidget(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    if (objectName().isEmpty())
        setObjectName("TitleWidget");
    resize(400, 300);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setWindowTitle("Form");

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(16);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_form->titleFrame = new QFrame(this);
    m_form->titleFrame->setObjectName("titleFrame");
    auto* titleFrameLayout = new QHBoxLayout(m_form->titleFrame);
    titleFrameLayout->setObjectName("titleFrameLayout");
    titleFrameLayout->setContentsMargins(16, 0, 0, 0);

    auto* backLayout = new QHBoxLayout();
    backLayout->setObjectName("horizontalLayout");
    backLayout->setSpacing(0);
    backLayout->setSizeConstraint(QLayout::SetDefaultConstraint);
    backLayout->setContentsMargins(-1, 4, -1, -1);
    m_form->backButton = new QToolButton(m_form->titleFrame);
    m_form->backButton->setObjectName("backButton");
    backLayout->addWidget(m_form->backButton, 0, Qt::AlignTop);
    titleFrameLayout->addLayout(backLayout);

    m_form->titleLabel = new ZLabel(m_form->titleFrame);
    m_form->titleLabel->setObjectName("titleLabel");
    m_form->titleLabel->setWordWrap(true);
    m_form->titleLabel->setIndent(0);
    m_form->titleLabel->setProperty("eliding", false);
    m_form->titleLabel->setProperty("clickable", false);
    m_form->titleLabel->setProperty("directionFix", false);
    titleFrameLayout->addWidget(m_form->titleLabel);

    auto* helpLayout = new QHBoxLayout();
    helpLayout->setObjectName("helpButtonLayout");
    helpLayout->setSpacing(0);
    helpLayout->setContentsMargins(-1, 2, -1, -1);
    m_form->helpButton = new QToolButton(m_form->titleFrame);
    m_form->helpButton->setObjectName("helpButton");
    helpLayout->addWidget(m_form->helpButton, 0, Qt::AlignTop);
    titleFrameLayout->addLayout(helpLayout);

    verticalLayout->addWidget(m_form->titleFrame);
    m_form->lineAfterTitle = new QFrame(this);
    m_form->lineAfterTitle->setObjectName("lineAfterTitle");
    m_form->lineAfterTitle->setFrameShape(QFrame::HLine);
    m_form->lineAfterTitle->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(m_form->lineAfterTitle);
    m_form->backButton->setText(QString());
    QMetaObject::connectSlotsByName(this);

    m_form->helpButton->hide();
    m_form->backButton->hide();
    Util::installLayoutController(m_form->titleFrame);
    connect(m_form->helpButton, &QToolButton::clicked, this, &TitleWidget::helpButtonPressed);
    connect(m_form->backButton, &QToolButton::clicked, this, &TitleWidget::backButtonPressed);
}

TitleWidget::~TitleWidget() = default;

void TitleWidget::setText(const QString& text)
{
    m_form->titleLabel->setOriginalText(text);
}

void TitleWidget::SetBackButtonVisible(bool visible)
{
    m_form->backButton->setVisible(visible);
}

void TitleWidget::SetHelpButtonVisible(bool visible)
{
    m_form->helpButton->setVisible(visible);
}

void TitleWidget::SetBackButtonEnabled(bool enabled)
{
    m_form->backButton->setEnabled(enabled);
}

void TitleWidget::SetHelpButtonEnabled(bool enabled)
{
    m_form->helpButton->setEnabled(enabled);
}

} // namespace Orvane::Glimmora
