#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/AreaPlace.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/DrawingTool.h"

#include <QColor>
#include <QCursor>
#include <QPointF>
#include <QRect>
#include <QRectF>

namespace Orvane::Glimmora {

/// A rectangular frame over the image that the user drags out, moves,
/// resizes by eight handles (keeping its aspect ratio on request), turns by
/// 90 degrees and nudges with the arrow keys, always inside the image. The
/// frame lives in scene coordinates, where the image is (0, 0, W, H); hit
/// tests and painting work in viewport pixels. Paints a dashed border with
/// corner marks and fills the viewport outside the frame with outsideColor.
class GLIMMORAUTIL_EXPORT DrawingToolFrame : public DrawingTool
{
    Q_OBJECT

public:
    enum State
    {
        Idle = 0,
        Drawing = 1,
        Resizing = 2,
        Moving = 3,
    };

    ~DrawingToolFrame() override;

    void cancelDrawing() override;
    bool HandleKeyPressEvent(QKeyEvent* event) override;
    bool HandleMousePressEvent(QMouseEvent* event) override;
    bool HandleMouseMoveEvent(QMouseEvent* event) override;
    bool HandleMouseReleaseEvent(QMouseEvent* event) override;
    bool HandleMouseDoubleClickEvent(QMouseEvent* event) override;
    void HandlePaintEvent(QPaintEvent* event, QPaintDevice* device) override;
    void updateCursor() override;

protected:
    DrawingToolFrame(QGraphicsView& view, boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer);

    /// A new frame starts.
    virtual void OnFramePaintStartedInternal();
    /// After every change, with GetFrameArea.
    virtual void OnAreaChangedInternal(const QRect& area);
    /// From cancelDrawing.
    virtual void Cleanup();

    /// The frame in whole pixels; a frame from (0, 0) to (W, H) is
    /// (0, 0, W, H).
    QRect GetFrameArea() const;
    QRectF GetFrameAreaF() const;
    QRectF GetImageRect() const;
    void SetFrameArea(const QRectF& area);
    void SetFrameCursor(const QCursor& cursor);
    void SetVisible(bool visible);
    /// On: the ratio becomes that of the current frame (1 for an empty one).
    void UpdateKeepRatio(bool on);
    /// Turns the frame by 90 degrees about its centre, inside the image.
    void RotateFrameInternal();
    /// A size typed in by the user; the frame keeps its top-left corner.
    void ChangeAreaInternal(const QRect& area);
    AreaPlace AreaForMousePosition(const QPoint& point) const;

    float ratio = 1.0f;
    bool keepRatio = false;
    QColor outsideColor = Qt::transparent;
    bool visible = true;
    State state = Idle;
    QPointF firstPoint;
    QPointF secondPoint;
    QCursor frameCursor;
    QRect frameRect;
    QPointF lastScenePos;
    int activePlace = 8;

private:
    QPoint CornerPointForPlace(AreaPlace place) const;
    void CorrectMove(const QRectF& target);
    void DoResize(QPointF delta, bool interactive);
    void SetCursorForMousePosition(const QPoint& point);
    void SetSecondPoint(const QPointF& point);
    void SetState(State state);
    QRect ViewportFrameRect() const;
    void Repaint();
};

} // namespace Orvane::Glimmora
