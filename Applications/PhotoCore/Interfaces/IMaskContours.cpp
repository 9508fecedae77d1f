#include "Applications/PhotoCore/Interfaces/IMaskContours.h"

namespace Orvane::PhotoCore {

IMaskContours::IMaskContours() = default;
IMaskContours::IMaskContours(const IMaskContours& other) = default;
IMaskContours& IMaskContours::operator=(const IMaskContours& other) = default;
IMaskContours::~IMaskContours() = default;

} // namespace Orvane::PhotoCore
