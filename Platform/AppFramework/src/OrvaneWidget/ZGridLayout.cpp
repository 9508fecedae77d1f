#include "OrvaneWidget/ZGridLayout.h"

#include <QWidget>

namespace Orvane {

ZGridLayout::ZGridLayout(QWidget* parent) : QGridLayout(parent)
{
}

ZGridLayout::~ZGridLayout() = default;

void ZGridLayout::addRow(std::initializer_list<Item> items)
{
    int column = 0;
    for (const Item& item : items) {
        const int span = item.columnSpan > 0 ? item.columnSpan : 1;
        if (item.widget)
            addWidget(item.widget, m_nextRow, column, 1, span);
        if (item.modifier == Stretch)
            setColumnStretch(column, 1);
        column += span;
    }
    ++m_nextRow;
}

} // namespace Orvane
