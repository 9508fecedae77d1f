#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IRequestCurrentDrawingTool.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/UpdatesNotifySliderWidget.h"

#include <QPointer>

class QTimer;

namespace Orvane::Glimmora {

class BrushWindow;

/// A brush setting's slider (the brush size, say) that previews the brush:
/// while the user moves it, a small window left of the slider shows the
/// current tool's brush outline with the new value, and fades out 800 ms
/// after the last change or as soon as the mouse leaves the slider. The
/// current tool is asked for over the objects connector
/// (REQUEST_CURRENT_DRAWING_TOOL); without one no window shows.
/// @code
/// auto* size = new IndicativeSliderWidget(panel);
/// size->setObjectName("BrushSize");
/// size->SetConstraint(1, 500).SetValue(40);
/// @endcode
class GLIMMORAUTIL_EXPORT IndicativeSliderWidget : public UpdatesNotifySliderWidget, public IRequestCurrentDrawingTool
{
    Q_OBJECT

public:
    static constexpr int HIDE_MILLISECONDS = 800;
    /// How far left of the slider's left edge the window's centre lies.
    static constexpr int WINDOW_OFFSET = 68;

    explicit IndicativeSliderWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~IndicativeSliderWidget() override;

    /// Shows the tool's brush outline at the current brush settings; nothing
    /// for a tool without a brush.
    void SetDrawingTool(IDrawingTool& tool) override;

    BrushWindow* GetBrushWindow() const;

signals:
    void requestDrawingTool(IRequestCurrentDrawingTool& request);

protected:
    bool event(QEvent* event) override;

private:
    void UpdateSize();
    void TimerReset();
    void HideBrushWindow();
    void MoveBrushWindow();

    QPointer<BrushWindow> m_brushWindow;
    QPointer<QTimer> m_hideTimer;
};

} // namespace Orvane::Glimmora
