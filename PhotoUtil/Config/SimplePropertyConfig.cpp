#include "PhotoUtil/Config/SimplePropertyConfig.h"

#include "XylFilesystem/ioPath.h"
#include "XylIO/DataInputMemory.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>

namespace Orvane::PhotoUtil::Config {

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

SimplePropertyConfig::SimplePropertyConfig(const ioPath& path) : m_root(std::make_unique<Core::Property>(std::string()))
{
    const QString given = QString::fromStdString(path.utf8string());
    QByteArray text;
    if (QCoreApplication::instance() != nullptr)
        text = ReadAll(QCoreApplication::applicationDirPath() + QDir::separator() + QFileInfo(given).fileName());
    if (text.isEmpty())
        text = ReadAll(given);
    Core::PropertySerializer::Deserialize(
        *m_root, Core::DataInputMemory::Create(text.constData(), static_cast<size_t>(text.size())), false);
}

SimplePropertyConfig::~SimplePropertyConfig() = default;

bool SimplePropertyConfig::Parse(const std::function<bool(const Core::Property&)>& visitor) const
{
    for (const Core::Property& child : *m_root) {
        if (visitor(child))
            return true;
    }
    return false;
}

uint64_t SimplePropertyConfig::Count() const
{
    return m_root->Count();
}

} // namespace Orvane::PhotoUtil::Config
