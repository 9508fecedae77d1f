#include "Applications/PhotoCore/Interfaces/IPhotoCoreIO.h"

namespace Orvane::PhotoCore {

IPhotoCoreIO::IPhotoCoreIO() = default;
IPhotoCoreIO::IPhotoCoreIO(const IPhotoCoreIO& other) = default;
IPhotoCoreIO& IPhotoCoreIO::operator=(const IPhotoCoreIO& other) = default;
IPhotoCoreIO::~IPhotoCoreIO() = default;

} // namespace Orvane::PhotoCore
