#pragma once

#include "GlimmoraUtilExport.h"

#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace Orvane::Glimmora {

/// A push or tool button that opens a popup panel under it (or above it),
/// right edges aligned, and closes it on the next click. The owner fills
/// popup() with a layout and widgets.
/// @code
/// auto* presets = new ButtonWithPopup<QToolButton>(dialog);
/// auto* layout = new QVBoxLayout(presets->popup());
/// layout->addWidget(presetList);
/// presets->SetPopupOffset(QPoint(0, -4));
/// @endcode
template <class Button>
class ButtonWithPopup : public Button
{
public:
    enum Position
    {
        Below = 0,
        /// Any value but Below places the popup above the button.
        Above = 2,
    };

    explicit ButtonWithPopup(QWidget* parent = nullptr);
    ~ButtonWithPopup() override;

    QPointer<QWidget> popup() const;
    /// Shifts the popup left and up by the offset.
    void SetPopupOffset(const QPoint& offset);
    const QPoint& GetPopupOffset() const;
    void SetPosition(Position position);
    void ShowPopup(bool show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_popup;
    QPoint m_popupOffset;
    Position m_position = Below;
    /// The press that closed the popup landed on the button: the click that
    /// follows must not open it again.
    bool m_closedByButtonPress = false;
};

extern template class GLIMMORAUTIL_EXPORT ButtonWithPopup<QPushButton>;
extern template class GLIMMORAUTIL_EXPORT ButtonWithPopup<QToolButton>;

} // namespace Orvane::Glimmora
