#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DragAndDrop/DragTipController.h"

namespace Orvane::Glimmora {

DragTipController::DragTipController() = default;

DragTipController::DragTipController(const DragTipController& other) = default;

DragTipController& DragTipController::operator=(const DragTipController& other) = default;

DragTipController::~DragTipController() = default;

bool DragTipController::IsEnabled() const
{
    return m_enabled;
}

void DragTipController::SetEnabled(bool enabled)
{
    m_enabled = enabled;
}

} // namespace Orvane::Glimmora
