#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CheckBoxEmu.h"

#include "OrvaneWidget/WidgetBinding.h"
#include "OrvaneWidget/ZLabel.h"
#include "ZQtUtil/HoverGroup.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace Orvane::Glimmora {

struct CheckBoxEmu::Form
{
    QHBoxLayout* horizontalLayout = nullptr;
    QCheckBox* checkBox = nullptr;
    ZLabel* textLabel = nullptr;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName("CheckBoxEmu");
        widget->resize(264, 18);
        QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        widget->setSizePolicy(policy);
        widget->setWindowTitle(QString());

        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setSpacing(4);
        horizontalLayout->setSizeConstraint(QLayout::SetFixedSize);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        checkBox = new QCheckBox(widget);
        checkBox->setObjectName("checkBox");
        checkBox->setText(QString());
        horizontalLayout->addWidget(checkBox, 0, Qt::AlignTop);

        textLabel = new ZLabel(widget);
        textLabel->setObjectName("textLabel");
        textLabel->setSizePolicy(policy);
        textLabel->setText("Text");
        textLabel->setTextFormat(Qt::AutoText);
        textLabel->setScaledContents(true);
        textLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
        textLabel->setWordWrap(true);
        textLabel->setIndent(0);
        textLabel->setOpenExternalLinks(false);
        horizontalLayout->addWidget(textLabel);

        QMetaObject::connectSlotsByName(widget);
    }
};

CheckBoxEmu::CheckBoxEmu(QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    auto* hover = new Util::HoverGroup(this);
    hover->Add(m_form->checkBox);
    hover->Add(m_form->textLabel);
    Util::bindWidgets(m_form->textLabel, m_form->checkBox);
    m_form->textLabel->setEliding(false);
    connect(m_form->textLabel, &QLabel::linkActivated, this, [this] { emit linkActivated(); });
    connect(m_form->checkBox, &QCheckBox::toggled, this, &CheckBoxEmu::toggled);
}

CheckBoxEmu::~CheckBoxEmu() = default;

bool CheckBoxEmu::isChecked() const
{
    return m_form->checkBox->isChecked();
}

void CheckBoxEmu::Toggle()
{
    m_form->checkBox->toggle();
}

void CheckBoxEmu::SetLabelClickable(bool clickable)
{
    m_form->textLabel->setClickable(clickable);
}

void CheckBoxEmu::setChecked(bool checked)
{
    m_form->checkBox->setChecked(checked);
}

void CheckBoxEmu::setText(const QString& text)
{
    m_form->textLabel->setOriginalText(text);
}

} // namespace Orvane::Glimmora
