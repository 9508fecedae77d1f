#pragma once

#include "OrvaneWidgetExport.h"

#include <QFrame>

namespace Orvane {

/// A frame whose layout the style sheet places (see installLayoutController).
class ORVANEWIDGET_EXPORT ZFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ZFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZFrame() override;
};

} // namespace Orvane
