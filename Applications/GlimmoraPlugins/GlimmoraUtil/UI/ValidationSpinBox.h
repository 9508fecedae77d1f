#pragma once

#include "GlimmoraUtilExport.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace Orvane::Glimmora {

/// A number field that refuses what only makes a number longer without
/// changing it: a plus sign, and a zero typed in front of or after a lone
/// zero ("0" -> "00"). Instantiated for QSpinBox and QDoubleSpinBox.
template <class T>
class ValidationSpinBox : public T
{
public:
    explicit ValidationSpinBox(QWidget* parent = nullptr);
    ~ValidationSpinBox() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern template class GLIMMORAUTIL_EXPORT ValidationSpinBox<QSpinBox>;
extern template class GLIMMORAUTIL_EXPORT ValidationSpinBox<QDoubleSpinBox>;

} // namespace Orvane::Glimmora
