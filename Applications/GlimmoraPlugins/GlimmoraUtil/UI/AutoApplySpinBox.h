#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/DoubleSpinBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/IntSpinBox.h"

namespace Orvane::Glimmora {

/// A field that applies on Return or Enter: apply() comes first, then the
/// key reaches the field as usual (which commits the typed number).
/// Instantiated for IntSpinBox and DoubleSpinBox.
/// @code
/// auto* width = new AutoApplySpinBox<DoubleSpinBox>(form);
/// connect(width, &DoubleSpinBox::apply, form, &SizeForm::OnApply);
/// @endcode
template <class T>
class AutoApplySpinBox : public T
{
public:
    explicit AutoApplySpinBox(QWidget* parent = nullptr);
    ~AutoApplySpinBox() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern template class GLIMMORAUTIL_EXPORT AutoApplySpinBox<IntSpinBox>;
extern template class GLIMMORAUTIL_EXPORT AutoApplySpinBox<DoubleSpinBox>;

} // namespace Orvane::Glimmora
