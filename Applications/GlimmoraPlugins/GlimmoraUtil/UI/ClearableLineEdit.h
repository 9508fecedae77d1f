#pragma once

#include "GlimmoraUtilExport.h"

#include <QLineEdit>
#include <QPointer>

class QToolButton;

namespace Orvane::Glimmora {

/// A line edit with a clear button ("clearBtn") at its right end, shown
/// while the field has the focus, or always on request. The button's place
/// is taken when the field is shown.
class GLIMMORAUTIL_EXPORT ClearableLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ClearableLineEdit(QWidget* parent = nullptr);
    ~ClearableLineEdit() override;

    void SetButtonToolTip(const QString& text);
    /// True keeps the button shown whatever the focus; false hides it and
    /// hands it back to the focus.
    void SetClearButtonVisible(bool visible);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QToolButton> m_clearButton;
    bool m_alwaysVisible = false;
};

} // namespace Orvane::Glimmora
