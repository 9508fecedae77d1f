#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/UncheckableButtonGroup.h"

namespace Orvane::Glimmora {

UncheckableButtonGroup::UncheckableButtonGroup(QPointer<QAbstractButton> noneButton, QObject* parent, int id)
    : QButtonGroup(parent), m_noneButton(noneButton)
{
    addButton(m_noneButton, id);
    m_noneButton->setCheckable(true);
    m_noneButton->setChecked(true);
    connect(this, qOverload<QAbstractButton*>(&QButtonGroup::buttonPressed), this, &UncheckableButtonGroup::OnPressed);
    connect(this, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, &UncheckableButtonGroup::OnClicked);
}

UncheckableButtonGroup::~UncheckableButtonGroup() = default;

void UncheckableButtonGroup::OnPressed(QAbstractButton* button)
{
    // The press comes before the toggle, so this is the state the click will undo.
    m_pressedWhileChecked = button != m_noneButton && button->isChecked();
}

void UncheckableButtonGroup::OnClicked(QAbstractButton* button)
{
    if (!m_pressedWhileChecked) {
        emit currentButtonChanged(id(button));
        return;
    }
    m_pressedWhileChecked = false;
    // The exclusive group would keep the button checked; selecting the none
    // button is what lets it go, and reports the none id on the way.
    if (m_noneButton)
        m_noneButton->click();
}

} // namespace Orvane::Glimmora
