#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IValidationRequester.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"

namespace Orvane::Glimmora {

IValidationRequester::IValidationRequester() : id(GenerateUuid())
{
}

IValidationRequester::IValidationRequester(const IValidationRequester& other) = default;

IValidationRequester::~IValidationRequester() = default;

bool IValidationRequester::operator==(const IValidationRequester& other) const
{
    return id == other.id;
}

} // namespace Orvane::Glimmora
