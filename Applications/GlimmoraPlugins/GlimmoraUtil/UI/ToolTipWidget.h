#pragma once

#include "GlimmoraUtilExport.h"

#include <QWidget>

class QLabel;

namespace Orvane::Glimmora {

/// A short-lived text balloon shown at a screen position of the program's
/// choosing, instead of Qt's tool tips. It hides itself after its duration,
/// and at once on any click, key press, wheel turn or window close in the
/// application, or when the mouse leaves its parent. The style sheet places
/// it through offsetX and offsetY.
/// @code
/// ToolTipWidget::showText(field->mapToGlobal(QPoint(0, field->height())), tr("Already in use"), 3000, true);
/// @endcode
class GLIMMORAUTIL_EXPORT ToolTipWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int offsetX READ GetOffsetX WRITE SetOffsetX)
    Q_PROPERTY(int offsetY READ GetOffsetY WRITE SetOffsetY)

public:
    /// Which point of the balloon goes to the position horizontally; its top
    /// edge always goes to the position's y.
    enum ClipPoint
    {
        Left = 0,
        Center = 1,
        Right = 2
    };

    ToolTipWidget(const QString& name, QWidget* parent);

    void Show(const QPoint& position, const QString& text, ClipPoint clip, int duration, bool deleteAfterHide);

    /// A new balloon over the main window; the caller keeps no pointer.
    static void showText(const QPoint& position, const QString& text, int duration, bool deleteAfterHide,
                         ClipPoint clip = Left);

    int GetOffsetX() const;
    void SetOffsetX(int offset);
    int GetOffsetY() const;
    void SetOffsetY(int offset);
    QLabel* GetLabel() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    /// Shows one event-loop turn later, once the label has its text laid out.
    virtual void ShowImpl(const QPoint& position, const QString& text, ClipPoint clip, int duration,
                          bool deleteAfterHide);

private:
    explicit ToolTipWidget(QWidget* parent);

    QLabel* m_label = nullptr;
    int m_offsetX = 0;
    int m_offsetY = 0;
};

} // namespace Orvane::Glimmora
