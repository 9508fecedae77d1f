#pragma once

#include "AppFrameworkExport.h"

#include <QColor>
#include <QFrame>

namespace Orvane::Gui {

/// An outline over a widget that marks it as the target of what the user
/// does next (a click to pick a colour from it). It covers the target's
/// rectangle, follows its size and lets every input through.
/// @code
/// auto* highlight = new Gui::HighlightFrame(imageView);
/// ...
/// delete highlight;
/// @endcode
class APPFRAMEWORK_EXPORT HighlightFrame : public QFrame
{
    Q_OBJECT

public:
    explicit HighlightFrame(QWidget* target);
    ~HighlightFrame() override;

    static QColor outlineColor();
    static int outlineWidth();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Orvane::Gui
