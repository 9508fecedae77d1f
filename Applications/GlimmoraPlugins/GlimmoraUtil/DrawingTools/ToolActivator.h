#pragma once

#include "GlimmoraUtilExport.h"

#include <QToolButton>

namespace Orvane::Glimmora {

/// A hidden, checkable button that stands for a paint mode without a visible
/// button of its own: bound to the paint tool's exclusive group, checking it
/// activates the mode and the group unchecks it when another mode's button is
/// checked. It is never shown.
class GLIMMORAUTIL_EXPORT ToolActivator : public QToolButton
{
public:
    explicit ToolActivator(QWidget* parent);
    ~ToolActivator() override;
};

} // namespace Orvane::Glimmora
