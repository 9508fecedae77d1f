#include "AppToolkit/AbstractParser.h"

#include "AppToolkit/AbstractHandler.h"

namespace Orvane::App {

AbstractParser::AbstractParser(QObject* parent) : QObject(parent)
{
}

AbstractParser::~AbstractParser() = default;

void AbstractParser::addHandler(AbstractHandler* handler)
{
    if (handler && !m_handlers.contains(QPointer<AbstractHandler>(handler)))
        m_handlers.append(QPointer<AbstractHandler>(handler));
}

void AbstractParser::parse(QObject* root)
{
    if (!root)
        return;
    show(root);
    for (QObject* child : root->findChildren<QObject*>())
        show(child);
}

void AbstractParser::show(QObject* object)
{
    m_handlers.removeAll(QPointer<AbstractHandler>());
    const QList<QPointer<AbstractHandler>> handlers = m_handlers;
    for (const QPointer<AbstractHandler>& handler : handlers) {
        if (handler)
            handler->handle(object);
    }
}

} // namespace Orvane::App
