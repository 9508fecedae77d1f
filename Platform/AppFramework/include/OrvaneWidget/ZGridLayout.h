#pragma once

#include "OrvaneWidgetExport.h"

#include <QGridLayout>

#include <initializer_list>

namespace Orvane {

/// A grid filled row by row.
/// @code
/// grid->addRow({{nameLabel}, {nameEdit, 2, ZGridLayout::Stretch}});
/// @endcode
class ORVANEWIDGET_EXPORT ZGridLayout : public QGridLayout
{
public:
    /// Cell modifiers.
    enum Modifier
    {
        None = 0,
        /// The cell's column takes the room left over.
        Stretch = 1,
    };

    struct Item
    {
        Item(QWidget* widget, int columnSpan = 1, int modifier = None)
            : widget(widget), columnSpan(columnSpan), modifier(modifier)
        {
        }

        QWidget* widget;
        int columnSpan;
        int modifier;
    };

    explicit ZGridLayout(QWidget* parent = nullptr);
    ~ZGridLayout() override;

    /// Puts the items into the next row, from the first column on; a null
    /// widget leaves its cells empty.
    void addRow(std::initializer_list<Item> items);

private:
    int m_nextRow = 0;
};

} // namespace Orvane
