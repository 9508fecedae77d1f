#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Unrenderable.h"
#include "GlimmoraSceneItemExport.h"

#include <QGraphicsPathItem>
#include <QPointer>

#include <memory>

class QGraphicsView;
class QTimer;

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// The moving-dash outline of a selection being drawn. The tools keep their
/// point list in the item and edit it by element index: the first point is
/// stored twice (a move and a line to it), closing adds a line back to the
/// start, and edits at the start of a closed outline keep it closed.
class GLIMMORASCENEITEM_EXPORT PathItem : public QGraphicsPathItem, public Unrenderable
{
public:
    PathItem(QGraphicsView& view, bool backward, QObject* unused = nullptr, QGraphicsItem* parent = nullptr);
    ~PathItem() override;

    void AddPoint(const QPoint& point);
    void Close();
    void Open();
    bool IsClosed() const;
    bool IsEmpty() const;
    void DeletePoint(int index);
    /// Removes the elements from `first` up to but not including `last`.
    void DeletePoints(int first, int last);
    void InsertPoint(int index, const QPoint& point);
    /// Moves the element at `index`, or appends a point when `index` is past the end.
    void SetPoint(int index, const QPointF& point);
    void SetBackwardDirection(bool backward);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void Tick();
    void Replace(QPainterPath&& path);

    QPointer<QGraphicsView> m_view;
    QPointF m_centre;
    bool m_backward;
    QPainterPath m_path;
    int m_dashPhase = 0;
    std::unique_ptr<QTimer> m_timer;
    bool m_closed = false;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
