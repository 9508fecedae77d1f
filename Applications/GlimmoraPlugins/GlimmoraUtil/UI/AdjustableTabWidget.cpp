#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AdjustableTabWidget.h"

#include <QEvent>
#include <QTabBar>

#include <algorithm>

namespace Orvane::Glimmora {

AdjustableTabWidget::AdjustableTabWidget(QWidget* parent) : QTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &AdjustableTabWidget::OnAdjustTabWidgetSize);
}

AdjustableTabWidget::~AdjustableTabWidget() = default;

void AdjustableTabWidget::AdjustSize()
{
    OnAdjustTabWidgetSize(currentIndex());
}

void AdjustableTabWidget::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    OnAdjustTabWidgetSize(currentIndex());
}

void AdjustableTabWidget::changeEvent(QEvent* event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        OnAdjustTabWidgetSize(currentIndex());
}

void AdjustableTabWidget::OnAdjustTabWidgetSize(int index)
{
    QWidget* page = widget(index);
    if (!page)
        return;
    page->adjustSize();
    tabBar()->adjustSize();
    setFixedSize(std::max(page->width(), tabBar()->width()), page->height() + tabBar()->height());
}

} // namespace Orvane::Glimmora
