#pragma once

#include "OrvaneWidgetExport.h"

#include <QBoxLayout>

namespace Orvane {

/// A box layout that can take in its widget's children by itself.
class ORVANEWIDGET_EXPORT ZBoxLayout : public QBoxLayout
{
public:
    explicit ZBoxLayout(Direction direction, QWidget* parent = nullptr);
    ~ZBoxLayout() override;

    /// Adds every child widget of the layout's widget that is not a window
    /// and not yet in the layout, in the order the children were made.
    void autoFill();
};

class ORVANEWIDGET_EXPORT ZHBoxLayout : public ZBoxLayout
{
public:
    explicit ZHBoxLayout(QWidget* parent = nullptr);
    ~ZHBoxLayout() override;
};

class ORVANEWIDGET_EXPORT ZVBoxLayout : public ZBoxLayout
{
public:
    explicit ZVBoxLayout(QWidget* parent = nullptr);
    ~ZVBoxLayout() override;
};

} // namespace Orvane
