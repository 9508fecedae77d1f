#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/BrushWindow.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

struct BrushWindow::Form
{
    QLabel* label = nullptr;
};

BrushWindow::BrushWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_form(std::make_unique<Form>()),
      m_opacityEffect(new QGraphicsOpacityEffect(this)),
      m_fadeAnimation(new QPropertyAnimation(m_opacityEffect, "opacity", this))
{
    if (objectName().isEmpty())
        setObjectName("BrushWindow");
    resize(368, 371);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_10");
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);
    // Spacers on all four sides keep the outline centred.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_form->label = new QLabel(this);
    m_form->label->setObjectName("label");
    m_form->label->setIndent(0);
    grid->addWidget(m_form->label, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    outer->addLayout(grid);

    setWindowFlags(Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet("QWidget{ background: transparent; border: none; }");
    resize(120, 120);
    setGraphicsEffect(m_opacityEffect);
    m_fadeAnimation->setDuration(FADE_MILLISECONDS);
    m_fadeAnimation->setStartValue(1.0);
    m_fadeAnimation->setEndValue(0.0);
    m_fadeAnimation->setEasingCurve(QEasingCurve::OutBack);
    connect(m_fadeAnimation, &QPropertyAnimation::finished, this, &QWidget::hide);
    QWidget::hide();
}

BrushWindow::~BrushWindow() = default;

void BrushWindow::show(const QPixmap& pixmap)
{
    m_fadeAnimation->stop();
    m_opacityEffect->setOpacity(1.0);
    QWidget::hide();
    m_form->label->setPixmap(pixmap);
    QWidget::show();
}

void BrushWindow::hide()
{
    m_fadeAnimation->start();
}

QLabel* BrushWindow::GetLabel() const
{
    return m_form->label;
}

double BrushWindow::GetOpacity() const
{
    return m_opacityEffect->opacity();
}

bool BrushWindow::IsFading() const
{
    return m_fadeAnimation->state() == QAbstractAnimation::Running;
}

} // namespace Orvane::Glimmora
