#pragma once

#include "GlimmoraUtilExport.h"

#include <cstdint>

class QKeyEvent;

namespace Orvane::Glimmora {

/// The Windows virtual-key code of the physical key of the event, which does
/// not depend on the keyboard layout: what QtKeyCode takes as its native key.
/// Under X11 Qt's native virtual key is a keysym, which follows the layout,
/// so the key's X keycode is looked up instead (evdev codes, US positions);
/// elsewhere Qt's own native virtual key. 0 for a key without a code.
GLIMMORAUTIL_EXPORT uint32_t NativeVirtualKey(const QKeyEvent& event);

/// The Windows virtual-key code of the key with that X keycode (an evdev
/// code plus 8) on a US keyboard; 0 for a keycode without one.
GLIMMORAUTIL_EXPORT uint32_t VirtualKeyFromXKeycode(uint32_t keycode);

} // namespace Orvane::Glimmora
