#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolTipManager.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/InfoTipWidget.h"
#include "Applications/GlimmoraPlugins/Interfaces/IScalableView.h"

#include <QEvent>
#include <QWheelEvent>

namespace Orvane::Glimmora {

ToolTipManager::ToolTipManager(QWidget* host) : m_host(host)
{
}

ToolTipManager::~ToolTipManager() = default;

void ToolTipManager::showToolTip(const Init& init)
{
    if (!m_enabled)
        return;
    if (m_tip)
        m_tip->deleteLater();
    InfoTipWidget* tip = init.provider ? new InfoTipWidget(init.provider, init.target ? init.target : m_host) : nullptr;
    m_tip = tip;
    if (!tip)
        return;
    tip->SetTipOffset(init.offsetX, init.offsetY);
    tip->SetAnchorPosition(init.anchorPosition);
    tip->SetTipAlignment(static_cast<InfoTipWidgetAbstract::Alignment>(init.tipAlignment));
    tip->SetHideDelay(init.hideDelay);
    tip->hide();
    tip->installEventFilter(this);
    tip->show(true);
}

void ToolTipManager::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled && m_tip && m_tip->isVisible())
        m_tip->hide();
}

bool ToolTipManager::isEnabled() const
{
    return m_enabled;
}

InfoTipWidget* ToolTipManager::GetCurrentTip() const
{
    return m_tip;
}

bool ToolTipManager::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        if (auto* view = dynamic_cast<IScalableView*>(m_host))
            view->HandleWheelEvent(static_cast<QWheelEvent*>(event));
    return false;
}

} // namespace Orvane::Glimmora
