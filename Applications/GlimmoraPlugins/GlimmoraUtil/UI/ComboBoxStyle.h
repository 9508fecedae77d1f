#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QWidget>

namespace Orvane::Glimmora {

/// A hidden widget whose properties the style sheet sets
/// ("Orvane--Glimmora--ComboBoxStyle { qproperty-dotSize: 6; }"): the colours
/// and sizes with which StyledComboBoxDelegate paints the rows. Unset
/// colours are invalid and unset sizes 0.
class GLIMMORAUTIL_EXPORT ComboBoxStyle : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor)
    Q_PROPERTY(QColor dotColor MEMBER dotColor)
    Q_PROPERTY(QColor separatorColor MEMBER separatorColor)
    Q_PROPERTY(QColor normalTextColor MEMBER normalTextColor)
    Q_PROPERTY(QColor disabledTextColor MEMBER disabledTextColor)
    Q_PROPERTY(int itemPadding MEMBER itemPadding)
    Q_PROPERTY(int itemPaddingRight MEMBER itemPaddingRight)
    Q_PROPERTY(int dotSize MEMBER dotSize)
    Q_PROPERTY(int separatorItemHeight MEMBER separatorItemHeight)

public:
    explicit ComboBoxStyle(QWidget* parent);
    ~ComboBoxStyle() override;

    QColor selectedColor;
    QColor dotColor;
    QColor separatorColor;
    QColor normalTextColor;
    QColor disabledTextColor;
    /// The left text inset, and the width of the dot's column.
    int itemPadding = 0;
    int itemPaddingRight = 0;
    int dotSize = 0;
    int separatorItemHeight = 0;
};

} // namespace Orvane::Glimmora
