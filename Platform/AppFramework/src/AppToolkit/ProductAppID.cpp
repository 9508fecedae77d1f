#include "AppToolkit/ProductAppID.h"

namespace Orvane::App {

ProductAppID::ProductAppID(const std::string& vendor, const std::string& product, const Core::Version& version,
                           const std::string& ipcId)
    : m_vendor(vendor), m_product(product), m_version(version), m_ipcId(ipcId)
{
}

QString ProductAppID::GetProductAppID() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(QString::fromStdString(m_vendor), QString::fromStdString(m_product), QString::number(m_version.Major()),
             QString::fromStdString(m_ipcId));
}

} // namespace Orvane::App
