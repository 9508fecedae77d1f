#pragma once

#include "GlimmoraUtilExport.h"

#include <QStyledItemDelegate>

namespace Orvane {
class ZComboBox;
}

namespace Orvane::Glimmora {

class ComboBoxStyle;

/// Paints the rows of a combo box in the theme's look: separators as thin
/// lines across the list, the selected or hovered row filled, a dot before
/// the current choice, texts elided to the row. The colours and sizes come
/// from the style sheet through a hidden ComboBoxStyle child of the box.
/// @code
/// box->setItemDelegate(new StyledComboBoxDelegate(box));
/// @endcode
class GLIMMORAUTIL_EXPORT StyledComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit StyledComboBoxDelegate(ZComboBox* comboBox);
    ~StyledComboBoxDelegate() override;

    /// On by default: the dot before the current choice.
    void SetHighlightCurrentItem(bool highlight);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    static bool IsSeparator(const QModelIndex& index);

    ZComboBox* m_comboBox;
    ComboBoxStyle* m_style;
    bool m_highlightCurrentItem = true;
};

} // namespace Orvane::Glimmora
