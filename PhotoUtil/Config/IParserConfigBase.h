#pragma once

#include "GlimmoraConfigExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoUtil::Config {

/// What BaseConfig::Parse fills and BaseConfig::Fill writes. A target that
/// takes a whole document overrides Deserialize, which receives the document's
/// root node ("schemaVersion" and the rest); a target written by Fill
/// overrides Serialize. Both do nothing here.
///
/// The nodes handed to Deserialize live only for the call: copy what you keep.
class GLIMMORACONFIG_EXPORT IParserConfigBase : public virtual ISerializable
{
public:
    IParserConfigBase();
    IParserConfigBase(const IParserConfigBase&);
    IParserConfigBase(IParserConfigBase&&) noexcept;
    IParserConfigBase& operator=(const IParserConfigBase&);
    IParserConfigBase& operator=(IParserConfigBase&&) noexcept;

    void Serialize(const boost::intrusive_ptr<ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const ISerializer>& serializer) override;

    ~IParserConfigBase() override;
};

} // namespace Orvane::PhotoUtil::Config
