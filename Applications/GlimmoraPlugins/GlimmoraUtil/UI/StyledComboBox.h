#pragma once

#include "GlimmoraUtilExport.h"
#include "OrvaneWidget/ZComboBox.h"

#include <cstdint>

namespace Orvane::Glimmora {

enum class PopupDirection : int32_t
{
    /// The list opens above the box.
    Up = 0,
    /// Where the combo box's own logic puts it.
    Down = 1,
};

/// A combo box that elides its current text, opens its list at an offset
/// the style sheet may set ("qproperty-popupHMargin") and, on request,
/// above itself. The mouse wheel does not change its choice.
/// @code
/// auto* box = new StyledComboBox(panel);
/// box->setItemDelegate(new StyledComboBoxDelegate(box));
/// box->SetPopupDirection(PopupDirection::Up);
/// @endcode
class GLIMMORAUTIL_EXPORT StyledComboBox : public ZComboBox
{
    Q_OBJECT
    Q_PROPERTY(int popupHMargin READ GetPopupHMargin WRITE SetPopupHMargin)

public:
    explicit StyledComboBox(QWidget* parent);
    ~StyledComboBox() override;

    PopupDirection GetPopupDirection() const;
    void SetPopupDirection(PopupDirection direction);
    int GetPopupHMargin() const;
    void SetPopupHMargin(int margin);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnPopupShow();

    PopupDirection m_direction = PopupDirection::Down;
    int m_popupHMargin = 0;
};

} // namespace Orvane::Glimmora
