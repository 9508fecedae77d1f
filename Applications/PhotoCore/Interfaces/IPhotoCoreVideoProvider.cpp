#include "Applications/PhotoCore/Interfaces/IPhotoCoreVideoProvider.h"

namespace Orvane::PhotoCore {

IPhotoCoreVideoProvider::IPhotoCoreVideoProvider() = default;
IPhotoCoreVideoProvider::IPhotoCoreVideoProvider(const IPhotoCoreVideoProvider& other) = default;
IPhotoCoreVideoProvider& IPhotoCoreVideoProvider::operator=(const IPhotoCoreVideoProvider& other) = default;
IPhotoCoreVideoProvider::~IPhotoCoreVideoProvider() = default;

} // namespace Orvane::PhotoCore
