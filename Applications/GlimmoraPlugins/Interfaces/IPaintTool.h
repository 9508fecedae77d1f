#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <QPointer>

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <string>

class QAbstractButton;

namespace Orvane::PhotoCore {
class ISettingsPainter;
}

namespace Orvane::Glimmora {

class IBasePaintBrushSettings;

/// The editor's paint-mode switch as tool panels see it: buttons bound to
/// mode names, the active mode, and the brush and painter settings of the
/// active mode.
class GLIMMORAPLUGINSINT_EXPORT IPaintTool
{
public:
    typedef std::function<std::unique_ptr<IBasePaintBrushSettings>()> BrushSettingsFactory;
    typedef std::function<void(const boost::intrusive_ptr<PhotoCore::ISettingsPainter>&)> PainterConfigurator;

    IPaintTool();
    IPaintTool(const IPaintTool& other);
    IPaintTool& operator=(const IPaintTool& other);

    /// Clicking the button activates the mode.
    virtual void AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode) = 0;
    /// The factory makes the brush settings used while the mode is active.
    virtual void AddControlWithSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                               BrushSettingsFactory brushSettings) = 0;
    /// The callback configures the mode's painter settings when they are made.
    virtual void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                      PainterConfigurator configurePainter) = 0;
    virtual void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                                      BrushSettingsFactory brushSettings,
                                                      PainterConfigurator configurePainter) = 0;
    /// As if the mode's button were clicked.
    virtual void ActivateMode(const std::string& mode) = 0;
    virtual bool IsModeRestorable(const std::string& mode) const = 0;
    virtual const std::string& GetActiveMode() const = 0;
    virtual const std::string& GetPreviousMode() const = 0;
    virtual const std::string& GetRestorableMode() const = 0;
    /// The view's zoom changed.
    virtual void OnScaleChanged(double scale) = 0;
    virtual void OnCanvasScaleChanged(double scale) = 0;
    /// The checked button of the group, or null.
    virtual QAbstractButton* GetActiveButton() const = 0;
    virtual void ReconfigurePainterSettings() = 0;
    /// Runs the active mode's painter callback on the current painter again.
    virtual void UpdatePainterSettings() = 0;
    virtual ~IPaintTool();
};

} // namespace Orvane::Glimmora
