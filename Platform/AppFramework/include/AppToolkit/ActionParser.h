#pragma once

#include "AppFrameworkExport.h"
#include "AppToolkit/AbstractParser.h"

class QAction;

namespace Orvane::App {

/// Shows a given list of actions to its handlers, for actions that live
/// outside any window the widget parser walks.
class APPFRAMEWORK_EXPORT ActionParser : public AbstractParser
{
    Q_OBJECT

public:
    explicit ActionParser(QObject* parent = nullptr);
    ~ActionParser() override;

    void parseActions(const QList<QAction*>& actions);
};

} // namespace Orvane::App
