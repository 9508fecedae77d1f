#pragma once

#include "PhotoUtil/QtImageUtil/Clipboard/IDibClipboard.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Orvane::Testing::DibFixture {

/// What a test bitmap block holds. Rows are given as stored (first row
/// first) and padded to four bytes when the block is written.
struct Layout
{
    uint32_t headerSize = 40;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    /// BITMAPV5HEADER masks (red, green, blue, alpha), written into the
    /// header when it is at least 56 bytes long.
    std::vector<uint32_t> headerMasks;
    /// Words written right after the header (CF_DIB bit fields).
    std::vector<uint32_t> maskWords;
    /// Palette entries (blue, green, red, fourth byte), written after the
    /// masks.
    std::vector<uint8_t> palette;
    std::vector<std::vector<uint8_t>> rows;
    /// Leaves the padding of the last row out.
    bool unpaddedLastRow = false;
};

/// The little-endian block of the layout.
std::vector<uint8_t> Make(const Layout& layout);

/// A clipboard of bitmap entries, busy for its first `busyTries` opens.
class FakeDibClipboard : public Orvane::PhotoUtil::IDibClipboard
{
public:
    bool TryOpen() override;
    void Close() override;
    Block GetBlock(uint32_t format) const override;

    std::map<uint32_t, std::vector<uint8_t>> entries;
    int busyTries = 0;
    int opens = 0;
    int closes = 0;
    int tries = 0;
    bool open = false;
    /// GetBlock called while the clipboard was closed.
    mutable int readsWhileClosed = 0;
};

} // namespace Orvane::Testing::DibFixture
