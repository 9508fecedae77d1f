#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PresetButton.h"

#include "ZQtUtil/WidgetStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct PresetButton::Form
{
    QToolButton* toolButton = nullptr;
    QLabel* nameLabel = nullptr;
};

PresetButton::PresetButton(int id, QWidget* parent) : QWidget(parent), m_form(std::make_unique<Form>()), m_id(id)
{
    if (objectName().isEmpty())
        setObjectName("PresetButton");
    resize(132, 74);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    setWindowTitle("Form");
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_form->toolButton = new QToolButton(this);
    m_form->toolButton->setObjectName("toolButton");
    m_form->toolButton->setFocusPolicy(Qt::ClickFocus);
    horizontalLayout->addWidget(m_form->toolButton);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    m_form->nameLabel = new QLabel(this);
    m_form->nameLabel->setObjectName("nameLabel");
    m_form->nameLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_form->nameLabel->setAlignment(Qt::AlignCenter);
    m_form->nameLabel->setWordWrap(true);
    verticalLayout->addWidget(m_form->nameLabel);
    m_form->toolButton->setText(QString());
    m_form->nameLabel->setText("Preset Name");
    QMetaObject::connectSlotsByName(this);

    setObjectName("presetButtonWidget");
    m_form->toolButton->setObjectName(QString("presetButton%1").arg(id));
    m_form->toolButton->setCheckable(true);
    connect(m_form->toolButton, &QToolButton::toggled, this,
            [this](bool checked) { UpdateStateLabel(checked ? "PRESSED" : "NORMAL"); });
    connect(m_form->toolButton, &QToolButton::pressed, this, [this] { UpdateStateLabel("PRESSED"); });
    connect(m_form->toolButton, &QToolButton::released, this, [this] {
        if (!m_form->toolButton->isChecked())
            UpdateStateLabel("NORMAL");
    });
    m_form->toolButton->installEventFilter(this);
}

PresetButton::~PresetButton() = default;

QPointer<QAbstractButton> PresetButton::btn() const
{
    return m_form->toolButton;
}

void PresetButton::UpdateState(const QString& text, Orientation orientation)
{
    m_form->nameLabel->setText(text);
    Util::ApplyWidgetStyle(m_form->toolButton, orientation != Horizontal ? QString("vertical") : QString(),
                           "orientation");
}

QString PresetButton::createCustomStyleSheet() const
{
    return QString();
}

bool PresetButton::eventFilter(QObject* watched, QEvent* event)
{
    // A checked tile keeps its pressed look under the mouse and after it.
    if (watched == m_form->toolButton && !m_form->toolButton->isChecked()) {
        if (event->type() == QEvent::Enter)
            UpdateStateLabel("HOVER");
        else if (event->type() == QEvent::Leave)
            UpdateStateLabel("NORMAL");
    }
    return false;
}

void PresetButton::showEvent(QShowEvent* event)
{
    // Asked at the first show, when a subclass's override is reachable.
    if (!m_customStyleApplied) {
        m_form->toolButton->setStyleSheet(createCustomStyleSheet());
        m_customStyleApplied = true;
    }
    QWidget::showEvent(event);
}

void PresetButton::UpdateStateLabel(const char* state)
{
    Util::ApplyWidgetStyle(m_form->nameLabel, QString::fromLatin1(state), "STATE");
}

} // namespace Orvane::Glimmora
