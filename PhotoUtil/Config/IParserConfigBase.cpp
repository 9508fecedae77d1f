#include "PhotoUtil/Config/IParserConfigBase.h"

namespace Orvane::PhotoUtil::Config {

IParserConfigBase::IParserConfigBase() = default;
IParserConfigBase::IParserConfigBase(const IParserConfigBase&) = default;
IParserConfigBase::IParserConfigBase(IParserConfigBase&&) noexcept = default;
IParserConfigBase& IParserConfigBase::operator=(const IParserConfigBase&) = default;
IParserConfigBase& IParserConfigBase::operator=(IParserConfigBase&&) noexcept = default;
IParserConfigBase::~IParserConfigBase() = default;

void IParserConfigBase::Serialize(const boost::intrusive_ptr<ISerializer>&) const
{
}

void IParserConfigBase::Deserialize(const boost::intrusive_ptr<const ISerializer>&)
{
}

} // namespace Orvane::PhotoUtil::Config
