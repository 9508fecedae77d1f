#pragma once

#include "GlimmoraUtilExport.h"

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QLabel;

namespace Orvane::Glimmora {

/// Keeps an object's texts in the current language without subclassing it:
/// the callback runs once at once and again on each language change of the
/// watched object. The watcher is the object's child, so it goes with it.
/// @code
/// LanguageChangeWatcher::Setup([] { return tr("Remove background"); }, button);
/// new LanguageChangeWatcher([view] { view->Retranslate(); }, view);
/// @endcode
/// An empty callback throws std::bad_function_call from the constructor.
class GLIMMORAUTIL_EXPORT LanguageChangeWatcher : public QObject
{
public:
    LanguageChangeWatcher(std::function<void()> retranslate, QObject* watched);
    ~LanguageChangeWatcher() override;

    static void Setup(std::function<QString()> text, QAbstractButton* button);
    static void Setup(std::function<QString()> text, QLabel* label);
    /// Text and tool tip, each from its own call of `text`.
    static void Setup(std::function<QString()> text, QAction* action);

private:
    /// Never consumes the event: the object's own handling still runs.
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void()> m_retranslate;
};

} // namespace Orvane::Glimmora
