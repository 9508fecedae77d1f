#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FontsLoader/FontsLoader.h"

#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "XylException/Exception.h"
#include "XylIO/JsonException.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QFontDatabase>

#include <mutex>

namespace Orvane::Glimmora {

namespace {

const std::string MODULE = "GlimmoraUtil";
const std::string LIST_FILE = "Fonts-utf8-photo.json";
const std::string FONTS_FOLDER = "Fonts";
const std::string KEY_ITEMS = "items";
const std::string KEY_NAME = "name";

[[noreturn]] void ThrowMissingNodes()
{
    boost::throw_exception(Core::JsonException()
                               << Core::JsonException::TagParseError("Not all required nodes are found in config"),
                           BOOST_CURRENT_LOCATION);
}

std::mutex& LoadMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

FontsLoader::FontsLoader() = default;
FontsLoader::~FontsLoader() = default;

void FontsLoader::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer->HasKey(KEY_ITEMS))
        ThrowMissingNodes();
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items = serializer->GetCollection(KEY_ITEMS);
    for (uint64_t i = 0, count = items->Count(); i < count; ++i) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = items->GetItem(i);
        if (!item->HasKey(KEY_NAME))
            ThrowMissingNodes();
        const QString path =
            PhotoUtil::Config::BaseConfig::ResourcePath(MODULE, item->Get(KEY_NAME, std::string()), FONTS_FOLDER);
        // A list read again after a failed copy must not add a font twice.
        if (m_loaded.contains(path))
            continue;
        if (QFontDatabase::addApplicationFont(path) < 0)
            VLOG(20) << "Cannot load" << path.toStdString();
        else
            m_loaded.append(path);
    }
}

void LoadPathForFonts()
{
    // Set only after a load that did not throw, so that a failed one is
    // tried again by the next caller; callers wait for a load under way.
    static bool loaded = false;
    const std::lock_guard<std::mutex> lock(LoadMutex());
    if (loaded)
        return;
    FontsLoader loader;
    PhotoUtil::Config::BaseConfig().Parse(loader, MODULE, LIST_FILE, true);
    loaded = true;
}

} // namespace Orvane::Glimmora
