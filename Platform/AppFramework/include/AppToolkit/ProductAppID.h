#pragma once

#include "AppFrameworkExport.h"
#include "XylVersion/Version.h"

#include <QString>

#include <string>

namespace Orvane::App {

/// The id under which one installed product line of the maker is known to the
/// other products: vendor, product, major version and the IPC id of its main
/// application, "orvane.glimmora.3.glimmoraipc".
class APPFRAMEWORK_EXPORT ProductAppID
{
public:
    ProductAppID(const std::string& vendor, const std::string& product, const Core::Version& version,
                 const std::string& ipcId);

    QString GetProductAppID() const;

private:
    std::string m_vendor;
    std::string m_product;
    Core::Version m_version;
    std::string m_ipcId;
};

} // namespace Orvane::App
