#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RejectableTabWidget.h"

#include <QTabBar>
#include <QTimer>

namespace Orvane::Glimmora {

RejectableTabWidget::RejectableTabWidget(QWidget* parent) : AdjustableTabWidget(parent)
{
    connect(this, &QTabWidget::currentChanged, this, &RejectableTabWidget::OnCurrentChanged);
    connect(tabBar(), &QTabBar::tabBarClicked, this, &RejectableTabWidget::OnBeforeTabIndexChanged);
}

RejectableTabWidget::~RejectableTabWidget() = default;

void RejectableTabWidget::SetCurrentWidget(QWidget* page)
{
    const int index = indexOf(page);
    if (index < 0)
        return;
    m_targetIndex = index;
    setCurrentIndex(index);
}

void RejectableTabWidget::OnBeforeTabIndexChanged(int index)
{
    ChangeEvent change;
    emit currentTabChanging(index, change);
    if (change.accepted) {
        m_rejected = false;
        m_targetIndex = index;
        setCurrentIndex(index);
        return;
    }
    if (index == currentIndex())
        return;
    m_rejected = true;
    m_targetIndex = currentIndex();
    // The tab bar switches to the clicked tab after this signal; put the
    // current one back once it has.
    QTimer::singleShot(0, this, [this] { setCurrentIndex(m_targetIndex); });
}

void RejectableTabWidget::OnCurrentChanged(int index)
{
    if (index != m_targetIndex)
        return;
    if (m_rejected) {
        m_rejected = false;
        return;
    }
    emit currentTabChanged(index);
}

} // namespace Orvane::Glimmora
