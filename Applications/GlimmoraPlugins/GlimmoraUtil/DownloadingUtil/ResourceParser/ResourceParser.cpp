#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceParser/ResourceParser.h"

#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "XylException/Exception.h"
#include "XylIO/JsonException.h"

#include <boost/throw_exception.hpp>

namespace Orvane::Glimmora {

ResourceParser::ResourceParser(ItemsHandler itemsHandler) : itemsHandler(std::move(itemsHandler))
{
}

ResourceParser::~ResourceParser() = default;

void ResourceParser::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    // Handlers read the collection without asking: a node that cannot give
    // one counts as missing.
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items =
        serializer->HasKey("items") ? serializer->GetCollection("items") : nullptr;
    if (!items) {
        boost::throw_exception(Core::JsonException()
                                   << Core::JsonException::TagParseError("Not all required nodes are found in config"),
                               BOOST_CURRENT_LOCATION);
    }
    itemsHandler(items);
}

} // namespace Orvane::Glimmora
