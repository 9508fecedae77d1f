// Outside bytes as a configuration file through BaseConfig::Parse, with a
// document target and with group targets of every reader. With the required
// flag clear nothing may leave Parse; with it set only the loader exception.
// A target is only ever handed complete, checked content.
#include "PhotoUtil/Config/BackgroundConfig.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Config/FilterConfig.h"
#include "PhotoUtil/Config/IParserConfigGroup.h"
#include "PhotoUtil/Config/PresetConfig.h"
#include "PhotoUtil/Interfaces/Exceptions/ConfigLoaderException.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Orvane;

namespace {
// Walks what it is given, as real targets do, so that every node handed over
// is read.
class WalkingTarget : public PhotoUtil::Config::IParserConfigGroup
{
public:
    void ParseGroup(const std::string& groupName,
                    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& items,
                    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& node) override
    {
        ++groups;
        if (items)
            Walk(*items);
        if (node)
            node->Get("name", "");
    }
    void ParseAdditionalInfo(const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& info) override
    {
        if (info)
            Walk(*info);
    }
    void ParseAdditionalInfo(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& info) override
    {
        if (info)
            info->HasKey("data");
    }

    uint64_t groups = 0;

private:
    static void Walk(const PhotoUtil::ISerializerCollection& list)
    {
        for (uint64_t i = 0; i < list.Count(); ++i)
            list.GetItem(i)->HasKey("name");
    }
};

class DocumentTarget : public PhotoUtil::Config::IParserConfigBase
{
public:
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& root) override { root->HasKey("items"); }
};

uint64_t Delivered(const PhotoUtil::Config::IParserConfigBase& target)
{
    const auto* walking = dynamic_cast<const WalkingTarget*>(&target);
    return walking ? walking->groups : 0;
}

void ParseQuietly(const PhotoUtil::Config::BaseConfig& config, PhotoUtil::Config::IParserConfigBase& target,
                  const std::string& path)
{
    const uint64_t before = Delivered(target);
    bool read = false;
    try {
        read = config.Parse(target, "Fuzz", path, false);
    } catch (...) {
        std::fprintf(stderr, "Parse without the required flag let an exception out\n");
        std::abort();
    }
    // The target never throws, so a rejected file must have delivered nothing.
    if (!read && Delivered(target) != before) {
        std::fprintf(stderr, "Groups were delivered from a rejected copy\n");
        std::abort();
    }
}

void ParseRequired(const PhotoUtil::Config::BaseConfig& config, PhotoUtil::Config::IParserConfigBase& target,
                   const std::string& path)
{
    try {
        config.Parse(target, "Fuzz", path, true);
    } catch (const PhotoUtil::ConfigLoaderException&) {
    } catch (...) {
        std::fprintf(stderr, "Parse let an exception other than ConfigLoaderException out\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static const std::string path = folder.filePath("Fuzz-utf8-photo.json").toStdString();

    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        if (size != 0)
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    DocumentTarget document;
    ParseQuietly(PhotoUtil::Config::BaseConfig(), document, path);
    ParseRequired(PhotoUtil::Config::BaseConfig(), document, path);

    WalkingTarget background;
    ParseQuietly(PhotoUtil::Config::BackgroundConfig(), background, path);
    WalkingTarget filter;
    ParseQuietly(PhotoUtil::Config::FilterConfig(), filter, path);
    WalkingTarget presets;
    ParseQuietly(PhotoUtil::Config::PresetConfig("Fuzz"), presets, path);

    if (filter.groups != background.groups) {
        std::fprintf(stderr, "Readers disagree on the groups of one file\n");
        std::abort();
    }
    return 0;
}
