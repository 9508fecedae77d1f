#pragma once

#include "AppFrameworkExport.h"
#include "AppToolkit/TagsProvider.h"

#include <QObject>

namespace Orvane::App {

/// Something a parser shows objects to: it picks those it cares about.
class APPFRAMEWORK_EXPORT AbstractHandler : public QObject, public virtual TagsProvider
{
    Q_OBJECT

public:
    explicit AbstractHandler(QObject* parent = nullptr);
    ~AbstractHandler() override;

    /// Looks at one object; objects the handler does not care about are left alone.
    virtual void handle(QObject* object) = 0;
    /// Applies again what the handler holds to every object it knows.
    virtual void update() = 0;

signals:
    /// A key (not a click) used a tagged object; carries its hotkey name.
    /// Also sent on the connector bus under HOTKEY_APPLIED_EVENT.
    void hotkeyApplied(const QString& name);
};

} // namespace Orvane::App
