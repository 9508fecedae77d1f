#pragma once

#include "GlimmoraUtilExport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>

namespace Orvane::Glimmora {

/// An exclusive button group whose checked button the user can uncheck by
/// clicking it again: the group then clicks its none button (often hidden),
/// so the selection moves to nothing. Every change, that one included, comes
/// as currentButtonChanged with the id of the button now selected.
/// @code
/// auto* group = new UncheckableButtonGroup(hiddenNone, panel, -1);
/// group->addButton(brush, 1);
/// group->addButton(eraser, 2); // a second click on the eraser selects -1
/// @endcode
class GLIMMORAUTIL_EXPORT UncheckableButtonGroup : public QButtonGroup
{
    Q_OBJECT

public:
    /// The none button must exist; it is checked at once.
    UncheckableButtonGroup(QPointer<QAbstractButton> noneButton, QObject* parent, int id);
    ~UncheckableButtonGroup() override;

signals:
    void currentButtonChanged(int id);

private:
    void OnPressed(QAbstractButton* button);
    void OnClicked(QAbstractButton* button);

    QPointer<QAbstractButton> m_noneButton;
    bool m_pressedWhileChecked = false;
};

} // namespace Orvane::Glimmora
