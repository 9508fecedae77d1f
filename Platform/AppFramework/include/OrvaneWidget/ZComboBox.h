#pragma once

#include "OrvaneWidgetExport.h"

#include <QComboBox>

namespace Orvane {

/// The widget library's combo box; style sheets select it by its class.
/// Panels switch the mouse wheel off where scrolling the panel would change
/// the choice by accident, and let the list grow wider than the box where
/// its entries are long.
class ORVANEWIDGET_EXPORT ZComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ZComboBox(QWidget* parent = nullptr);
    ~ZComboBox() override;

    /// On by default. Off: the wheel goes to the widget below.
    void setMouseWheelEnabled(bool enabled);
    bool isMouseWheelEnabled() const;
    /// Off by default. On: the open list is as wide as its widest entry.
    void setWidePopupEnabled(bool enabled);
    bool isWidePopupEnabled() const;

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_mouseWheelEnabled = true;
    bool m_widePopupEnabled = false;
};

} // namespace Orvane
