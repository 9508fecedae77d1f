#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/Position.h"
#include "GlimmoraPluginsIntExport.h"

#include <memory>

class QWidget;

namespace Orvane::Glimmora {

class IToolTipProvider;

/// The info-tip manager as callers see it.
/// @code
/// IToolTip::Init init(std::make_shared<AdjustTipProvider>());
/// init.hideDelay = 5000;
/// toolTip->showToolTip(init);
/// @endcode
class GLIMMORAPLUGINSINT_EXPORT IToolTip
{
public:
    /// What a caller fills to show a tip.
    struct GLIMMORAPLUGINSINT_EXPORT Init
    {
        Init() = default;
        /// The placement most tips use: 1.2 s, 30 px right and down of the
        /// target's bottom-right corner, inside.
        explicit Init(std::shared_ptr<IToolTipProvider> provider);

        /// Null only closes the tip that is showing.
        std::shared_ptr<IToolTipProvider> provider;
        /// Milliseconds; 0 or less keeps the tip until it is closed.
        int hideDelay = 1200;
        int offsetX = 30;
        int offsetY = 30;
        /// Null: the manager's own widget.
        QWidget* target = nullptr;
        Position anchorPosition = static_cast<Position>(Bottom | Right);
        /// 0 inside, 1 outside the anchor point.
        int tipAlignment = 0;
    };

    IToolTip();
    IToolTip(const IToolTip& other);
    IToolTip& operator=(const IToolTip& other);

    /// Closes the tip that is showing, then shows the new one if it has a
    /// provider.
    virtual void showToolTip(const Init& init) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual ~IToolTip();
};

} // namespace Orvane::Glimmora
