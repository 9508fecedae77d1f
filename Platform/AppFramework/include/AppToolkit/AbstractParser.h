#pragma once

#include "AppFrameworkExport.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orvane::App {

class AbstractHandler;

/// Shows objects to its handlers; each handler picks the ones it cares about.
/// Handlers are not owned, and one destroyed is skipped.
/// @code
/// AbstractParser parser(window);
/// parser.addHandler(new HotkeyButtonHandler(window));
/// parser.parse(window);   // the window and everything under it
/// @endcode
class APPFRAMEWORK_EXPORT AbstractParser : public QObject
{
    Q_OBJECT

public:
    explicit AbstractParser(QObject* parent = nullptr);
    ~AbstractParser() override;

    /// A handler added twice is shown each object once.
    void addHandler(AbstractHandler* handler);
    /// The root and all its descendants, parents before children.
    void parse(QObject* root);

protected:
    void show(QObject* object);

private:
    QList<QPointer<AbstractHandler>> m_handlers;
};

} // namespace Orvane::App
