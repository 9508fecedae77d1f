#pragma once

#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

/// The base of the canvas's drag tip: the view asks IsEnabled before it
/// shows the tip, which the workspace's subclass draws.
class GLIMMORAUTIL_EXPORT DragTipController
{
public:
    DragTipController();
    DragTipController(const DragTipController& other);
    DragTipController& operator=(const DragTipController& other);
    virtual ~DragTipController();

    /// Shows the tip only while enabled and `show` is true.
    virtual void ShowTip(bool show) = 0;

    bool IsEnabled() const;
    void SetEnabled(bool enabled);

private:
    bool m_enabled = true;
};

} // namespace Orvane::Glimmora
