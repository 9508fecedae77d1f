#include "GlContextManager/ShaderStorage.h"

namespace Orvane::Ogl {

ShaderStorage::ShaderStorage() = default;
ShaderStorage::~ShaderStorage() = default;

} // namespace Orvane::Ogl
