#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ValidationSpinBox.h"

namespace Orvane::Glimmora {

/// A validating integer field with a signal its owner connects to whatever
/// "apply the typed number" means in its panel.
class GLIMMORAUTIL_EXPORT IntSpinBox : public ValidationSpinBox<QSpinBox>
{
    Q_OBJECT

public:
    explicit IntSpinBox(QWidget* parent = nullptr);
    ~IntSpinBox() override;

signals:
    void apply();
};

} // namespace Orvane::Glimmora
