#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/LanguageChangeWatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>

namespace Orvane::Glimmora {

LanguageChangeWatcher::LanguageChangeWatcher(std::function<void()> retranslate, QObject* watched)
    : QObject(watched), m_retranslate(std::move(retranslate))
{
    watched->installEventFilter(this);
    m_retranslate();
}

LanguageChangeWatcher::~LanguageChangeWatcher() = default;

void LanguageChangeWatcher::Setup(std::function<QString()> text, QAbstractButton* button)
{
    new LanguageChangeWatcher([text, button] { button->setText(text()); }, button);
}

void LanguageChangeWatcher::Setup(std::function<QString()> text, QLabel* label)
{
    new LanguageChangeWatcher([text, label] { label->setText(text()); }, label);
}

void LanguageChangeWatcher::Setup(std::function<QString()> text, QAction* action)
{
    new LanguageChangeWatcher(
        [text, action] {
            action->setText(text());
            action->setToolTip(text());
        },
        action);
}

bool LanguageChangeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_retranslate();
        return false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Orvane::Glimmora
