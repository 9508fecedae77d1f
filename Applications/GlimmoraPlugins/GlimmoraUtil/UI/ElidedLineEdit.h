#pragma once

#include "GlimmoraUtilExport.h"

#include <QLineEdit>

namespace Orvane::Glimmora {

/// A line edit that shows its text elided at the right whenever the user is
/// not editing it (no focus, read-only or disabled), and whole while editing.
class GLIMMORAUTIL_EXPORT ElidedLineEdit : public QLineEdit
{
public:
    explicit ElidedLineEdit(QWidget* parent);
    ~ElidedLineEdit() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Orvane::Glimmora
