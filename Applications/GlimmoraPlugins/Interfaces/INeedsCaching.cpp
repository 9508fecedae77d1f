#include "Applications/GlimmoraPlugins/Interfaces/INeedsCaching.h"

namespace Orvane::Glimmora {

INeedsCaching::INeedsCaching() = default;

INeedsCaching::INeedsCaching(const INeedsCaching& other) = default;

INeedsCaching& INeedsCaching::operator=(const INeedsCaching& other) = default;

INeedsCaching::~INeedsCaching() = default;

} // namespace Orvane::Glimmora
