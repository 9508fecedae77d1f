#pragma once

#include "GlimmoraUtilExport.h"
#include "PhotoUtil/Config/IParserConfigBase.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>

namespace Orvane::PhotoUtil {
class ISerializerCollection;
}

namespace Orvane::Glimmora {

/// Reads a list of downloadable resources: hands the node "items" of the
/// configuration to the handler, which takes "name" and "hash" of each item.
/// Exported for the tests and the fuzz target only.
/// @code
/// ResourceParser parser([&](const auto& items) { ... items->GetItem(i)->Get("name", std::string()) ... });
/// PhotoUtil::Config::BaseConfig().Parse(parser, "", listPath, true);
/// @endcode
class GLIMMORAUTIL_EXPORT ResourceParser : public PhotoUtil::Config::IParserConfigBase
{
public:
    using ItemsHandler = std::function<void(const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>&)>;

    explicit ResourceParser(ItemsHandler itemsHandler);
    ~ResourceParser() override;

    /// Throws Core::JsonException without "items"; whatever the handler throws
    /// passes on.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    ItemsHandler itemsHandler;
};

} // namespace Orvane::Glimmora
