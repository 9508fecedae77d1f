#pragma once

#include "GlimmoraUtilExport.h"

#include <QToolButton>

#include <memory>

class QLabel;

namespace Orvane::Glimmora {

/// A tool button whose face is an icon label and a text label side by side,
/// so the style sheet can style the text on its own: the text label carries
/// "isChecked" ("true"/"false") and "state" ("highlighted" or empty).
class GLIMMORAUTIL_EXPORT ToolButtonWithIcon : public QToolButton
{
    Q_OBJECT

public:
    explicit ToolButtonWithIcon(QWidget* parent = nullptr);
    ~ToolButtonWithIcon() override;

    /// Shown in the text label; the button's own text stays empty.
    void setText(const QString& text);
    QLabel* GetIconLabel() const;
    QLabel* GetTextLabel() const;
    void SetHighlightState(bool highlighted);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form;
    std::unique_ptr<Form> m_form;
};

} // namespace Orvane::Glimmora
