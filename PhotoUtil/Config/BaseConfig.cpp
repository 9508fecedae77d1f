#include "PhotoUtil/Config/BaseConfig.h"

#include "PhotoUtil/Config/Details/StructureError.h"
#include "PhotoUtil/Config/IParserConfigBase.h"
#include "PhotoUtil/Config/IParserConfigGroup.h"
#include "PhotoUtil/Interfaces/Exceptions/ConfigLoaderException.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerFile.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylAppLocations/AppLocations.h"
#include "XylException/Exception.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputFile.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

namespace Orvane::PhotoUtil::Config {

namespace {

void Error(const QFile& file, const QString& reason, bool raise)
{
    const std::string message = QStringLiteral("Cannot read configuration: file \"%1\" %2")
                                    .arg(QFileInfo(file.fileName()).fileName(), reason)
                                    .toStdString();
    if (raise) {
        boost::throw_exception(ConfigLoaderException() << TagDescription(message) << TagCallStack(GetCallStack()));
    }
    VLOG(20) << message;
}

// A list in the tree is a node without a value whose children are all
// unnamed: what a JSON array reads as. An empty object and null read as an
// empty node too, and so pass as an empty list.
bool IsList(const Core::Property& node)
{
    if (node.Type() != Core::PT_NONE)
        return false;
    return std::all_of(node.begin(), node.end(), [](const Core::Property& child) { return child.Name().empty(); });
}

// The node a serializer made over `node` works on: its "data" child when it
// has one, as SerializerProperty does.
const Core::Property& WorkingNode(const Core::Property& node)
{
    static const std::string data("data");
    return node.ChildExists(data) ? node[data] : node;
}

// "groups" and the "items" of each enabled group must be arrays: another kind
// reads through the collection interface as an empty list (or as a list of
// the object's members), so a damaged file would pass as one without groups
// and the installed copy would never be read.
void CheckListKinds(const Core::Property& document)
{
    const Core::Property& root = WorkingNode(document);
    if (!root.ChildExists(Settings::ConfigData::GROUPS))
        return; // reported by the group checks
    const Core::Property& groups = root[Settings::ConfigData::GROUPS];
    if (!IsList(groups))
        ThrowStructureError("Node \"" + Settings::ConfigData::GROUPS + "\" of config is not an array", true);
    for (const Core::Property& element : groups) {
        const Core::Property& group = WorkingNode(element);
        if (group.ChildExists(Settings::EffectInfo::KEY_ENABLED)) {
            const Core::Property& enabled = group[Settings::EffectInfo::KEY_ENABLED];
            if (enabled.Type() == Core::PT_BOOL && !Core::GetValue<bool>(enabled))
                continue;
        }
        if (group.ChildExists(Settings::ConfigData::ITEMS) && !IsList(group[Settings::ConfigData::ITEMS]))
            ThrowStructureError("Node \"" + Settings::ConfigData::ITEMS + "\" of current group is not an array", true);
    }
}

// "schemaVersion" as an int; a value that does not fit one is no version we
// know, rather than whatever its low bits happen to be.
int ReadVersion(const ISerializer& root)
{
    const int64_t missing = -1;
    const auto stored =
        static_cast<int64_t>(root.Get(Settings::ConfigData::SCHEMA_VERSION_KEY, static_cast<uint64_t>(missing)));
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(stored);
}

} // namespace

BaseConfig::BaseConfig() = default;
BaseConfig::BaseConfig(const BaseConfig&) = default;
BaseConfig& BaseConfig::operator=(const BaseConfig&) = default;
BaseConfig::~BaseConfig() = default;

bool BaseConfig::Parse(IParserConfigBase& target, const std::string& moduleName, const std::string& fileName,
                       bool required) const
{
    const QString local = LocalPath(fileName);
    // A write of this file killed on the way leaves its temporary file
    // behind, up to the size of the file; the next start clears it away.
    Core::DataOutputFile::RemoveStaleTemporaryFiles(ioPath(local.toStdString()));
    if (ParseImpl(target, local, false))
        return true;
    return ParseImpl(target, ResourcePath(moduleName, fileName, "configs"), required);
}

QString BaseConfig::LocalPath(const std::string& fileName)
{
    ioPath path(fileName);
    if (!path.is_absolute()) {
        path = Core::AppLocations::GetLocations().GetApplicationFolder();
        path /= ioPath(fileName);
    }
    path.make_preferred();
    return QString::fromStdString(path.utf8string());
}

QString BaseConfig::ResourcePath(const std::string& moduleName, const std::string& fileName, const std::string& folder)
{
    return QString::fromStdString(":/" + moduleName + "/" + folder + "/" + fileName);
}

void BaseConfig::Fill(const IParserConfigBase& target, const std::string& fileName)
{
    // The file serializer writes the new text beside the file and renames it
    // over the old one, so a failed write never leaves half a configuration.
    boost::intrusive_ptr<ISerializer> serializer = SerializerFile::Create(ioPath(fileName), SerializerFile::Write);
    serializer->Set(Settings::ConfigData::SCHEMA_VERSION_KEY, 0);
    target.Serialize(serializer);
}

bool BaseConfig::ParseImpl(IParserConfigBase& target, const QString& path, bool raise) const
{
    std::string text = ReadOptionalFile(path, raise);
    if (text.empty())
        return false;

    std::string reason;
    try {
        // What a string serializer over the text holds, kept at hand for the
        // kind checks that the serializer interface cannot make.
        Core::Property document("data");
        Core::PropertySerializer::Deserialize(document, Core::DataInputString::Create(&text), true);
        if (dynamic_cast<IParserConfigGroup*>(&target))
            CheckListKinds(document);
        const boost::intrusive_ptr<ISerializer> root = SerializerProperty::Create(document);
        LoadVersion(target, root, ReadVersion(*root));
        return true;
    } catch (const Exception& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        reason = description ? *description : "Unknown exception";
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "Unknown exception";
    }
    Error(QFile(path), QString::fromStdString(reason), raise);
    return false;
}

std::string BaseConfig::ReadOptionalFile(const QString& path, bool raise) const
{
    VLOG(30) << "Reading config from " << path.toStdString() << "...";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Error(file, QStringLiteral("not found"), raise);
        return std::string();
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        Error(file, QStringLiteral("is empty"), raise);
        return std::string();
    }
    return bytes.toStdString();
}

void BaseConfig::CheckGroups(const ISerializer& root)
{
    if (!root.HasKey(Settings::ConfigData::GROUPS))
        ThrowStructureError("Not all required nodes are found in config", true);
    const boost::intrusive_ptr<const ISerializerCollection> groups = root.GetCollection(Settings::ConfigData::GROUPS);
    for (uint64_t i = 0, count = groups->Count(); i < count; ++i) {
        const boost::intrusive_ptr<const ISerializer> group = groups->GetItem(i);
        if (!group->Get(Settings::EffectInfo::KEY_ENABLED, true))
            continue;
        if (!group->HasKey(Settings::ConfigData::GROUP_ITEM_NAME) || !group->HasKey(Settings::ConfigData::ITEMS))
            ThrowStructureError("Not all required nodes are found in current group", true);
        // Read now what delivery reads later, so that delivery cannot fail on
        // the file's account once the first group has gone out.
        group->Get(Settings::ConfigData::GROUP_ITEM_NAME, "");
    }
}

void BaseConfig::LoadVersion(IParserConfigBase& target, const boost::intrusive_ptr<ISerializer>& root,
                             int version) const
{
    if (version != 0)
        ThrowStructureError("Unknown schema version of config", true);

    auto* groupTarget = dynamic_cast<IParserConfigGroup*>(&target);
    if (groupTarget == nullptr) {
        target.Deserialize(root);
        return;
    }

    // Check everything before delivering anything: a file rejected half-way
    // must leave the target as it was, since the installed copy is read into
    // the same target next.
    CheckGroups(*root);

    const boost::intrusive_ptr<const ISerializer> constRoot = root;
    const boost::intrusive_ptr<const ISerializerCollection> groups =
        constRoot->GetCollection(Settings::ConfigData::GROUPS);
    for (uint64_t i = 0, count = groups->Count(); i < count; ++i) {
        const boost::intrusive_ptr<const ISerializer> group = groups->GetItem(i);
        if (!group->Get(Settings::EffectInfo::KEY_ENABLED, true))
            continue;
        ParseGroupImpl(*groupTarget, group->Get(Settings::ConfigData::GROUP_ITEM_NAME, ""), group);
    }
}

void BaseConfig::ParseGroupImpl(IParserConfigGroup&, const std::string&,
                                const boost::intrusive_ptr<const ISerializer>&) const
{
}

} // namespace Orvane::PhotoUtil::Config
