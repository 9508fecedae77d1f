#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/Position.h"
#include "GlimmoraUtilExport.h"

#include <QFrame>
#include <QPoint>
#include <QPointer>

namespace Orvane::Glimmora {

/// The base of the guided demos' hint popups: it keeps itself next to an
/// anchor widget and follows the anchor's moves and resizes. The subclasses
/// draw the arrow and the content.
/// @code
/// popup->UpdatePositionSettings({Position::Bottom, Position::Top}); // under the anchor, arrow up
/// popup->SetOffset(QPoint(0, 8));
/// popup->SetAnchorWidget(button);
/// popup->show();
/// @endcode
class GLIMMORAUTIL_EXPORT WidgetWithArrowBase : public QFrame
{
    Q_OBJECT

public:
    struct PositionSettings
    {
        /// Which point of the anchor's rectangle the popup refers to.
        int32_t anchor = Position::None;
        /// Which side of the popup faces that point.
        int32_t arrow = Position::None;
    };

    explicit WidgetWithArrowBase(QWidget* parent);
    ~WidgetWithArrowBase() override;

    virtual void UpdatePositionSettings(PositionSettings settings);
    /// Null detaches; a destroyed anchor leaves the popup where it is.
    virtual void SetAnchorWidget(QWidget* anchor);
    /// x: the gap beside a left or right point; y: above or below the point.
    void SetOffset(const QPoint& offset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    virtual void UpdatePosition();

    QPointer<QWidget> m_anchor;
    PositionSettings m_settings;
    QPoint m_offset;
};

} // namespace Orvane::Glimmora
