#pragma once

#include "OrvaneWidgetExport.h"

#include <QSpinBox>

namespace Orvane {

/// The widget library's number field; style sheets select it by its class.
class ORVANEWIDGET_EXPORT ZSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit ZSpinBox(QWidget* parent = nullptr);
    ~ZSpinBox() override;
};

} // namespace Orvane
