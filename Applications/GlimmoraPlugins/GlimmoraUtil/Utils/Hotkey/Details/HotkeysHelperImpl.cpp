#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/Details/HotkeysHelperImpl.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"

#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "XylIO/JsonException.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <exception>

namespace Orvane::Glimmora {

namespace {

const char* const HOTKEYS_TRANSLATION_CONTEXT = "Orvane::Glimmora::HotkeysHelper";
// Bit 2 keeps the primary binding editable, bit 4 the secondary one.
const int HOTKEY_EDITABLE_PRIMARY = 2;
const int HOTKEY_EDITABLE_SECONDARY = 4;
const int HOTKEY_EDITABLE_BOTH = HOTKEY_EDITABLE_PRIMARY | HOTKEY_EDITABLE_SECONDARY;

[[noreturn]] void ThrowHotkeyNodesMissing()
{
    boost::throw_exception(Core::JsonException()
                               << Core::JsonException::TagParseError("Not all required nodes are found in config"),
                           BOOST_CURRENT_LOCATION);
}

QString TranslatedDefaultKeys(const std::string& text)
{
    const QByteArray portable = KeySequence(QString::fromStdString(text)).toString(QKeySequence::PortableText).toUtf8();
    return QCoreApplication::translate(HOTKEYS_TRANSLATION_CONTEXT, portable.constData());
}

} // namespace

HotkeysHelperImpl::HotkeysHelperImpl(std::vector<std::string> loadedPlugins) : m_loadedPlugins(std::move(loadedPlugins))
{
}

HotkeysHelperImpl::~HotkeysHelperImpl() = default;

void HotkeysHelperImpl::LoadFile(const std::string& fileName, bool defaults)
{
    m_fileName = fileName;
    if (!QFile::exists(QString::fromStdString(fileName)) && !QFile::exists(HotkeyNames::DEFAULT_FILE))
        return;
    try {
        PhotoUtil::Config::BaseConfig().Parse(*this, HotkeyNames::MODULE.toStdString(), fileName, defaults);
    } catch (const std::exception&) {
        if (defaults)
            LOG(ERROR) << boost::current_exception_diagnostic_information();
        else
            LOG(WARNING) << boost::current_exception_diagnostic_information();
    }
}

void HotkeysHelperImpl::Save(const std::string& path) const
{
    PhotoUtil::Config::BaseConfig::Fill(*this, path);
}

std::vector<HotkeyGroup>& HotkeysHelperImpl::Groups()
{
    return m_groups;
}

std::list<QString> HotkeysHelperImpl::Order(std::size_t group) const
{
    return m_order.at(group);
}

QHash<QString, HotkeyBindings> HotkeysHelperImpl::Flattened() const
{
    QHash<QString, HotkeyBindings> all;
    for (const HotkeyGroup& group : m_groups) {
        for (auto it = group.second.cbegin(); it != group.second.cend(); ++it)
            all.insert(it.key(), it.value());
    }
    return all;
}

void HotkeysHelperImpl::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> groups =
        serializer->CreateCollection(HotkeyNames::KEY_GROUPS);
    for (const HotkeyGroup& group : m_groups) {
        const boost::intrusive_ptr<PhotoUtil::ISerializer> item = groups->Add();
        item->Set(HotkeyNames::KEY_GROUP, group.first);
        const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> sequences =
            item->CreateCollection(HotkeyNames::KEY_SEQUENCES);
        for (auto it = group.second.cbegin(); it != group.second.cend(); ++it) {
            const boost::intrusive_ptr<PhotoUtil::ISerializer> sequence = sequences->Add();
            const HotkeyBindings& bindings = it.value();
            sequence->Set(HotkeyNames::KEY_NAME, it.key().toStdString());
            sequence->Set(HotkeyNames::KEY_PRIMARY,
                          bindings.isEmpty() ? std::string()
                                             : bindings[0].toString(QKeySequence::PortableText).toStdString());
            sequence->Set(HotkeyNames::KEY_SECONDARY,
                          bindings.size() < 2 ? std::string()
                                              : bindings[1].toString(QKeySequence::PortableText).toStdString());
        }
    }
}

void HotkeysHelperImpl::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    const bool defaults = IsDefaultsRead();
    if (defaults) {
        // The order lists go with the groups, so that their indexes stay one.
        m_groups.clear();
        m_order.clear();
    }
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> groups =
        serializer->GetCollection(HotkeyNames::KEY_GROUPS);
    if (!groups)
        ThrowHotkeyNodesMissing();
    for (uint64_t g = 0, groupCount = groups->Count(); g < groupCount; ++g) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> group = groups->GetItem(g);
        const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> sequences =
            group ? group->GetCollection(HotkeyNames::KEY_SEQUENCES) : nullptr;
        if (!sequences)
            ThrowHotkeyNodesMissing();
        const std::string groupName = group->Get(HotkeyNames::KEY_GROUP, std::string());
        auto held = std::find_if(m_groups.begin(), m_groups.end(),
                                 [&groupName](const HotkeyGroup& known) { return known.first == groupName; });
        std::list<QString> names;
        QHash<QString, HotkeyBindings> working;
        if (!defaults && held != m_groups.end())
            working = held->second;

        for (uint64_t s = 0, sequenceCount = sequences->Count(); s < sequenceCount; ++s) {
            const boost::intrusive_ptr<const PhotoUtil::ISerializer> sequence = sequences->GetItem(s);
            if (!sequence || !PluginFilterPasses(*sequence))
                continue;
            const QString name = QString::fromStdString(sequence->Get(HotkeyNames::KEY_NAME, std::string()));
            const std::string primary = sequence->Get(HotkeyNames::KEY_PRIMARY, std::string());
            const std::string secondary = sequence->Get(HotkeyNames::KEY_SECONDARY, std::string());
            if (!defaults) {
                auto bindings = working.find(name);
                // A name the defaults lack: the file belongs to another set of
                // plug-ins or version, and nothing after it can be trusted.
                if (bindings == working.end() || bindings->size() < 2)
                    return;
                if ((*bindings)[0].Editable())
                    (*bindings)[0] = KeySequence(QString::fromStdString(primary));
                if ((*bindings)[1].Editable())
                    (*bindings)[1] = KeySequence(QString::fromStdString(secondary));
                continue;
            }
            const QString primaryKeys = TranslatedDefaultKeys(primary);
            const QString secondaryKeys = TranslatedDefaultKeys(secondary);
            HotkeyBindings& bindings = working[name];
            bindings.append(KeySequence(primaryKeys, primaryKeys));
            bindings.append(KeySequence(secondaryKeys, secondaryKeys));
            names.push_back(name);
            const int editable = sequence->Get(HotkeyNames::KEY_EDITABLE, HOTKEY_EDITABLE_BOTH);
            if (editable != HOTKEY_EDITABLE_BOTH) {
                if (!(editable & HOTKEY_EDITABLE_PRIMARY))
                    bindings[0].SetEditable(false);
                if (!(editable & HOTKEY_EDITABLE_SECONDARY))
                    bindings[1].SetEditable(false);
            }
        }

        if (working.isEmpty())
            continue;
        if (held != m_groups.end()) {
            held->second = working;
        } else {
            m_groups.emplace_back(groupName, working);
            if (defaults)
                m_order.push_back(names);
        }
    }
}

bool HotkeysHelperImpl::IsDefaultsRead() const
{
    return m_fileName == HotkeyNames::FILE.toStdString();
}

bool HotkeysHelperImpl::PluginFilterPasses(const PhotoUtil::ISerializer& sequence) const
{
    if (!sequence.HasKey(HotkeyNames::KEY_PLUGINS))
        return true;
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> plugins =
        sequence.GetCollection(HotkeyNames::KEY_PLUGINS);
    if (!plugins)
        return false;
    for (uint64_t i = 0, count = plugins->Count(); i < count; ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> plugin = plugins->GetItem(i);
        if (!plugin)
            continue;
        const std::string name = plugin->Get(HotkeyNames::KEY_PLUGIN_NAME, std::string());
        if (std::find(m_loadedPlugins.begin(), m_loadedPlugins.end(), name) != m_loadedPlugins.end())
            return true;
    }
    return false;
}

} // namespace Orvane::Glimmora
