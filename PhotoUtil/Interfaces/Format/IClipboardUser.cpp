#include "PhotoUtil/Interfaces/Format/IClipboardUser.h"

namespace Orvane::PhotoUtil {

IClipboardUser::IClipboardUser() = default;
IClipboardUser::IClipboardUser(const IClipboardUser&) = default;
IClipboardUser& IClipboardUser::operator=(const IClipboardUser&) = default;
IClipboardUser::~IClipboardUser() = default;

} // namespace Orvane::PhotoUtil
