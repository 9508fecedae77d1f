#pragma once

#include "AppFrameworkExport.h"
#include "AppKernel/URLKeys.h"

#include <QMap>
#include <QString>

namespace Orvane::App {

/// Turns link keys into addresses.
class APPFRAMEWORK_EXPORT ILinksGenerator
{
public:
    virtual ~ILinksGenerator();

    /// The address of a key string; empty when the product has none for it.
    virtual QString GetUrl(const QString& key) const = 0;
    /// The address of a link key; empty when the product has none for it.
    virtual QString GetUrl(URLKeys key) const = 0;
    /// The address with the parameters added to its query.
    virtual QString GenerateUrl(const QString& url, const QMap<QString, QString>& parameters) const = 0;
};

} // namespace Orvane::App
