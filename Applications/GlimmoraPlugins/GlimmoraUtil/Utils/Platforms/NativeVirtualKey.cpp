#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/NativeVirtualKey.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <array>

namespace Orvane::Glimmora {

namespace {

constexpr uint32_t X_KEYCODE_OFFSET = 8;

/// Windows virtual keys by evdev code; 0 where a code has none.
constexpr std::array<uint8_t, 128> VirtualKeysByEvdev()
{
    std::array<uint8_t, 128> keys{};
    keys[1] = 27; // Escape
    const char digits[] = "1234567890";
    for (int i = 0; i < 10; ++i)
        keys[2 + i] = uint8_t(digits[i]);
    keys[12] = 189; // minus
    keys[13] = 187; // equal
    keys[14] = 8; // Backspace
    keys[15] = 9; // Tab
    const char upper[] = "QWERTYUIOP";
    for (int i = 0; i < 10; ++i)
        keys[16 + i] = uint8_t(upper[i]);
    keys[26] = 219; // [
    keys[27] = 221; // ]
    keys[28] = 13; // Enter
    keys[29] = 17; // left Ctrl
    const char middle[] = "ASDFGHJKL";
    for (int i = 0; i < 9; ++i)
        keys[30 + i] = uint8_t(middle[i]);
    keys[39] = 186; // ;
    keys[40] = 222; // '
    keys[41] = 192; // `
    keys[42] = 16; // left Shift
    keys[43] = 220; // backslash
    const char lower[] = "ZXCVBNM";
    for (int i = 0; i < 7; ++i)
        keys[44 + i] = uint8_t(lower[i]);
    keys[51] = 188; // ,
    keys[52] = 190; // .
    keys[53] = 191; // /
    keys[54] = 16; // right Shift
    keys[55] = 106; // keypad *
    keys[56] = 18; // left Alt
    keys[57] = 32; // Space
    keys[58] = 20; // Caps Lock
    for (int i = 0; i < 10; ++i)
        keys[59 + i] = uint8_t(112 + i); // F1 to F10
    keys[69] = 144; // Num Lock
    keys[70] = 145; // Scroll Lock
    const uint8_t keypad[] = {103, 104, 105, 109, 100, 101, 102, 107, 97, 98, 99, 96, 110};
    for (int i = 0; i < 13; ++i)
        keys[71 + i] = keypad[i]; // keypad 7 8 9 - 4 5 6 + 1 2 3 0 .
    keys[87] = 122; // F11
    keys[88] = 123; // F12
    keys[96] = 13; // keypad Enter
    keys[97] = 17; // right Ctrl
    keys[98] = 111; // keypad /
    keys[99] = 44; // Print Screen
    keys[100] = 18; // right Alt
    keys[102] = 36; // Home
    keys[103] = 38; // Up
    keys[104] = 33; // Page Up
    keys[105] = 37; // Left
    keys[106] = 39; // Right
    keys[107] = 35; // End
    keys[108] = 40; // Down
    keys[109] = 34; // Page Down
    keys[110] = 45; // Insert
    keys[111] = 46; // Delete
    keys[119] = 19; // Pause
    keys[125] = 91; // left Windows
    keys[126] = 92; // right Windows
    keys[127] = 93; // Menu
    return keys;
}

constexpr std::array<uint8_t, 128> VIRTUAL_KEYS = VirtualKeysByEvdev();

} // namespace

uint32_t VirtualKeyFromXKeycode(uint32_t keycode)
{
    if (keycode < X_KEYCODE_OFFSET || keycode - X_KEYCODE_OFFSET >= VIRTUAL_KEYS.size())
        return 0;
    return VIRTUAL_KEYS[keycode - X_KEYCODE_OFFSET];
}

uint32_t NativeVirtualKey(const QKeyEvent& event)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return VirtualKeyFromXKeycode(event.nativeScanCode());
    return event.nativeVirtualKey();
}

} // namespace Orvane::Glimmora
