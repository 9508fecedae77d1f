#include "Applications/GlimmoraPlugins/Interfaces/IToolWidget.h"

namespace Orvane::Glimmora {

IToolWidget::IToolWidget() = default;

IToolWidget::IToolWidget(const IToolWidget& other) = default;

IToolWidget& IToolWidget::operator=(const IToolWidget& other) = default;

IToolWidget::~IToolWidget() = default;

} // namespace Orvane::Glimmora
