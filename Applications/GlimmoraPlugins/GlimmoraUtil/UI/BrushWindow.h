#pragma once

#include "GlimmoraUtilExport.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

namespace Orvane::Glimmora {

/// A small frameless window, above everything and never taking focus or
/// the mouse, that shows the brush outline while a brush slider moves;
/// hiding fades it out over a second. Its show and hide take the place of
/// QWidget's for the slider that owns it.
/// @code
/// auto* preview = new BrushWindow(slider);
/// preview->show(tool.GetCursorImage(1.0, -1, true));
/// preview->hide(); // fades, then hides itself
/// @endcode
class GLIMMORAUTIL_EXPORT BrushWindow : public QWidget
{
public:
    static constexpr int FADE_MILLISECONDS = 1000;

    explicit BrushWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~BrushWindow() override;

    /// At full opacity, stopping a fade under way.
    void show(const QPixmap& pixmap);
    /// Starts the fade; the window hides itself at its end.
    void hide();

    QLabel* GetLabel() const;
    double GetOpacity() const;
    bool IsFading() const;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
    QPointer<QGraphicsOpacityEffect> m_opacityEffect;
    QPointer<QPropertyAnimation> m_fadeAnimation;
};

} // namespace Orvane::Glimmora
