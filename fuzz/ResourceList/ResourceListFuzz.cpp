// Outside bytes as a downloaded resource list, read through the configuration
// reader as the list manager and the validator read it: every item's name and
// hash. Without the required flag nothing may leave the reader.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceParser/ResourceParser.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "TestSupport/Fuzz/FuzzFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "ResourceListFuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const Testing::FuzzFolder folder("resource-list", [](const ioPath&) {});
    static const std::string path = (folder.Path() / ioPath("list.json")).utf8string();

    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    size_t characters = 0;
    Glimmora::ResourceParser parser(
        [&characters](const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& items) {
            for (uint64_t i = 0, count = items->Count(); i < count; ++i) {
                const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = items->GetItem(i);
                if (!item)
                    continue;
                characters += item->Get("name", std::string()).size() + item->Get("hash", std::string()).size();
            }
        });
    try {
        PhotoUtil::Config::BaseConfig().Parse(parser, "", path, false);
    } catch (...) {
        std::fprintf(stderr, "Parse without the required flag let an exception out\n");
        std::abort();
    }
    (void)characters;
    return 0;
}
