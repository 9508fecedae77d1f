#include "PhotoUtil/Config/tests/ConfigTestTargets.h"

#include "PhotoUtil/Interfaces/Exceptions/ConfigLoaderException.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "XylAppLocations/AppLocations.h"
#include "XylException/Exception.h"
#include "XylFilesystem/ioPath.h"

#include <boost/exception/get_error_info.hpp>

#include <QFile>

#include <stdexcept>

namespace Orvane::Testing {

void RecordingGroupTarget::ParseGroup(const std::string& groupName,
                                      const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& items,
                                      const boost::intrusive_ptr<const PhotoUtil::ISerializer>& node)
{
    if (groupName == failOnGroup)
        throw std::runtime_error("target rejects " + groupName);
    std::string line = "group " + groupName + " items=" + std::to_string(items ? items->Count() : 0);
    if (!node)
        line += " node=null";
    else if (node->HasKey("default"))
        line += " node=intensity";
    else if (node->HasKey("items"))
        line += " node=group";
    else
        line += " node=other";
    calls.push_back(line);
}

void RecordingGroupTarget::ParseAdditionalInfo(const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& info)
{
    calls.push_back("editors " + (info ? std::to_string(info->Count()) : std::string("null")));
}

void RecordingGroupTarget::ParseAdditionalInfo(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& info)
{
    if (!info) {
        calls.push_back("custom null");
        return;
    }
    const std::string preset = info->Get("preset", "");
    calls.push_back(preset.empty() ? "custom empty" : "custom " + preset);
}

void DocumentTarget::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set("title", title);
    auto items = serializer->CreateCollection("items");
    for (uint64_t i = 0; i < itemCount; ++i)
        items->Add()->Set("step", static_cast<int>(i + 1));
}

void DocumentTarget::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    ++deserializeCalls;
    title = serializer->Get("title", "");
    const auto items = serializer->GetCollection("items");
    itemCount = items ? items->Count() : 0;
}

void ConfigFixture::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    Core::AppLocations::GetLocations().SetApplicationFolder(ioPath(m_folder.path().toStdString()));
}

void ConfigFixture::TearDown()
{
    Core::AppLocations::GetLocations().SetApplicationFolder(ioPath());
}

std::string ConfigFixture::WriteFile(const std::string& name, const std::string& text) const
{
    const QString path = m_folder.filePath(QString::fromStdString(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path.toStdString();
}

std::string LoaderFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const PhotoUtil::ConfigLoaderException& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        return description ? *description : std::string("no description");
    }
    return "no exception";
}

} // namespace Orvane::Testing
