#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IDrawingTool.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "GlimmoraUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Orvane::Glimmora {

class IDrawingToolProvider;
class IRequestCurrentDrawingTool;

/// The one canvas tool the workspace view holds. It has no behaviour of its
/// own: each call goes to the tool of the active paint mode, asked for anew
/// from the provider every time, so the view never needs to hear of mode
/// switches and never calls a tool the registry has replaced.
/// @code
/// boost::intrusive_ptr<UniversalDrawingTool> tool(new UniversalDrawingTool(paintTools));
/// tool->SetWorkspaceController(controller); // the active mode gets its tool
/// view.tool = tool;
/// @endcode
/// On the objects connector it announces key presses no tool consumed
/// (UNHANDLED_KEY_EVENT), abandons a drawing when another control of the
/// window is used (UI_CONTROL_USED) and hands the current tool to widgets that
/// ask (REQUEST_CURRENT_DRAWING_TOOL). Once the provider is gone every call
/// throws std::logic_error, except cancelDrawing. GUI thread only.
class GLIMMORAUTIL_EXPORT UniversalDrawingTool : public IDrawingTool, public IWorkspaceUser
{
    Q_OBJECT
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit UniversalDrawingTool(const std::weak_ptr<IDrawingToolProvider>& provider);
    ~UniversalDrawingTool() override;

    /// The registry activates the real tools; nothing here.
    void setActive(bool active) override;
    bool HandleLeaveEvent(QEvent* event) override;
    /// A press the current tool leaves is also announced as unhandledKeyEvent.
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleKeyReleaseEvent(QKeyEvent* event) override;
    bool HandleContextMenuEvent(QContextMenuEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void HandleResetWorkspaceController() override;
    void updateCursor() override;
    QPixmap GetCursorImage(double scale, CursorType type, bool drawOutline) const override;
    bool NeedDiscardChanges() const override;

    /// Stores the controller, then makes the registry create the active
    /// mode's tool if it has none.
    void SetWorkspaceController(const std::weak_ptr<IWorkspaceController>& controller) override;

signals:
    void unhandledKeyEvent(QKeyEvent* event);

public slots:
    /// Quiet also after the provider is gone: other controls of the window
    /// call it whenever they are used.
    void cancelDrawing() override;
    void OnRequestCurrentDrawingTool(IRequestCurrentDrawingTool& request) const;

private:
    boost::intrusive_ptr<IDrawingTool> GetCurrentDrawingTool() const;

    RefCountImpl m_refCount;
    std::weak_ptr<IDrawingToolProvider> m_provider;
};

} // namespace Orvane::Glimmora
