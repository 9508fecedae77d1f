#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ValidationSpinBox.h"

namespace Orvane::Glimmora {

/// The floating-point form of IntSpinBox.
class GLIMMORAUTIL_EXPORT DoubleSpinBox : public ValidationSpinBox<QDoubleSpinBox>
{
    Q_OBJECT

public:
    explicit DoubleSpinBox(QWidget* parent = nullptr);
    ~DoubleSpinBox() override;

signals:
    void apply();
};

} // namespace Orvane::Glimmora
