#pragma once

#include "GlimmoraUtilExport.h"

#include <QFrame>

#include <memory>

class QVBoxLayout;

namespace Orvane::Glimmora {

/// The small panel that follows the pipette button's cursor: a swatch, the
/// red, green and blue values and the hexadecimal name of the colour under
/// the cursor. Subclasses add their own view below the colour row.
class GLIMMORAUTIL_EXPORT PipetteWidget : public QFrame
{
public:
    explicit PipetteWidget(QWidget* parent);
    ~PipetteWidget() override;

    /// Where subclasses add their view, below the colour row.
    QVBoxLayout* GetLayout();
    virtual void SetColor(const QColor& color);
    /// The screen pixels around the cursor; this panel does not show them.
    virtual void SetScreenArea(const QPixmap& area);

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

} // namespace Orvane::Glimmora
