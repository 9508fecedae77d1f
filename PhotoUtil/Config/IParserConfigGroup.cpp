#include "PhotoUtil/Config/IParserConfigGroup.h"

#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

namespace Orvane::PhotoUtil::Config {

IParserConfigGroup::IParserConfigGroup() = default;
IParserConfigGroup::IParserConfigGroup(const IParserConfigGroup&) = default;
IParserConfigGroup& IParserConfigGroup::operator=(const IParserConfigGroup&) = default;
IParserConfigGroup::~IParserConfigGroup() = default;

void IParserConfigGroup::ParseAdditionalInfo(const boost::intrusive_ptr<const ISerializerCollection>&)
{
}

void IParserConfigGroup::ParseAdditionalInfo(const boost::intrusive_ptr<const ISerializer>&)
{
}

} // namespace Orvane::PhotoUtil::Config
