#include "PhotoUtil/Interfaces/Zip/IBlobDeserializer.h"

namespace Orvane::PhotoUtil {

IBlobDeserializer::~IBlobDeserializer() = default;

} // namespace Orvane::PhotoUtil
