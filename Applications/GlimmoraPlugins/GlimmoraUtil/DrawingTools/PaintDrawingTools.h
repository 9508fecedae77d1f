#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IDrawingTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IDrawingToolProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPaintTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPaintToolsRegistrator.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "GlimmoraUtilExport.h"

#include <QButtonGroup>
#include <QObject>
#include <QPointer>

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QGraphicsView;

namespace Orvane::PhotoCore {
class IPhotoCoreDrawer;
class ISettingsPainter;
class SettingsBrush;
class ShapeInfo;
} // namespace Orvane::PhotoCore

namespace Orvane::Glimmora {

class IToolTip;

/// The editor's registry and switch of paint modes, one per editor window.
/// A paint mode pairs a canvas tool with a settings painter of the editor
/// core; plug-ins bind one button per mode, and a click makes that mode
/// active: its tool is made (or taken from the cache of the cached modes),
/// a fresh settings painter and the brush go to the core's drawer, and
/// DRAWING_TOOL_CHANGED tells the editor.
/// @code
/// auto tools = std::make_shared<PaintDrawingTools>(view, toolTip);
/// tools->AddControlToGroup(textButton, PaintTools::TEXT);
/// tools->SetWorkspaceController(controller);   // back to EMPTY, cached tools rebuilt
/// tools->ActivateMode(PaintTools::TEXT);
/// @endcode
/// GUI thread only.
class GLIMMORAUTIL_EXPORT PaintDrawingTools : public QObject,
                                              public IPaintToolsRegistrator,
                                              public IPaintTool,
                                              public IDrawingToolProvider,
                                              public IWorkspaceUser
{
    Q_OBJECT

public:
    PaintDrawingTools(QGraphicsView& view, IToolTip& toolTip);
    ~PaintDrawingTools() override;

    void AddControlToGroup(QPointer<QAbstractButton> button, const std::string& mode) override;
    void AddControlWithSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                       BrushSettingsFactory brushSettings) override;
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                              PainterConfigurator configurePainter) override;
    void AddControlWithPainterSettingsToGroup(QPointer<QAbstractButton> button, const std::string& mode,
                                              BrushSettingsFactory brushSettings,
                                              PainterConfigurator configurePainter) override;
    /// Clicks the mode's button; a mode without a live button is logged and
    /// changes nothing.
    void ActivateMode(const std::string& mode) override;
    /// False only for the two compare views.
    bool IsModeRestorable(const std::string& mode) const override;
    const std::string& GetActiveMode() const override;
    const std::string& GetPreviousMode() const override;
    const std::string& GetRestorableMode() const override;
    void OnScaleChanged(double scale) override;
    void OnCanvasScaleChanged(double scale) override;
    QAbstractButton* GetActiveButton() const override;
    void ReconfigurePainterSettings() override;
    void UpdatePainterSettings() override;

    boost::intrusive_ptr<IDrawingTool> GetDrawingToolForCurrentPaintMode(bool reuseCurrent) const override;

    /// Back to EMPTY at scale 100 with the cached tools made anew for the new
    /// image.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void drawingToolChanged(int id);

public slots:
    /// The active mode's brush at the current scale goes to the drawer.
    void UpdateSettings();

private:
    void ConfigurePainter(const std::string& mode);
    void ConfigureBrush(const PhotoCore::SettingsBrush& brush) const;
    void CreateDrawingTool() const;
    /// Makes the tool of a cached mode, registers it and tells it the frame
    /// and the shapes of the image.
    boost::intrusive_ptr<IDrawingTool> MakeCachedTool(const std::string& mode,
                                                      const std::shared_ptr<IWorkspaceController>& controller,
                                                      const std::vector<PhotoCore::ShapeInfo>& shapes) const;
    /// Every shape of the image; none without an image.
    std::vector<PhotoCore::ShapeInfo> Shapes() const;
    const PaintMode& FindMode(const std::string& mode) const;

    boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer;
    std::string activeMode;
    std::string previousMode;
    std::string restorableMode;
    double scale = 100.0;
    double canvasScale = 1.0;
    QButtonGroup buttonGroup;
    std::map<std::string, QPointer<QAbstractButton>> buttons;
    std::map<std::string, BrushSettingsFactory> settingsCreators;
    std::map<std::string, PainterConfigurator> configurators;
    mutable boost::intrusive_ptr<IDrawingTool> currentTool;
    mutable std::map<std::string, boost::intrusive_ptr<IDrawingTool>> cachedTools;
    QGraphicsView* view;
    IToolTip* toolTip;
};

} // namespace Orvane::Glimmora
