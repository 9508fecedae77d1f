#include "ProcBridge/IParserCreator.h"

namespace Orvane::Proc {

IParserCreator::IParserCreator(const std::string& id, const std::string& implName) : IImplInfo(id, implName)
{
}

IParserCreator::~IParserCreator() = default;

} // namespace Orvane::Proc
