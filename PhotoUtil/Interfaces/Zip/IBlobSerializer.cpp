#include "PhotoUtil/Interfaces/Zip/IBlobSerializer.h"

namespace Orvane::PhotoUtil {

IBlobSerializer::~IBlobSerializer() = default;

} // namespace Orvane::PhotoUtil
