#include "AppToolkit/ActionParser.h"

#include <QAction>

namespace Orvane::App {

ActionParser::ActionParser(QObject* parent) : AbstractParser(parent)
{
}

ActionParser::~ActionParser() = default;

void ActionParser::parseActions(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (action)
            show(action);
    }
}

} // namespace Orvane::App
