#pragma once

#include <QString>

#include <string>

namespace Orvane::Glimmora {

/// What a download handler may read of a resource. Never deleted through this
/// interface: the resource's owner destroys it.
class IDownloadableResourceInfo
{
public:
    /// The resource's name, UTF-8.
    virtual const std::string& GetName() const = 0;
    /// The local file; empty unless the resource is ready.
    virtual const QString& GetFilePath() const = 0;

protected:
    ~IDownloadableResourceInfo() = default;
};

} // namespace Orvane::Glimmora
