#include "DibFixture.h"

namespace Orvane::Testing::DibFixture {

namespace {

void Put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    if (bytes.size() < offset + 4)
        bytes.resize(offset + 4);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Put16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

} // namespace

std::vector<uint8_t> Make(const Layout& layout)
{
    std::vector<uint8_t> bytes(layout.headerSize, 0);
    Put32(bytes, 0, layout.headerSize);
    Put32(bytes, 4, static_cast<uint32_t>(layout.width));
    Put32(bytes, 8, static_cast<uint32_t>(layout.height));
    Put16(bytes, 12, 1);
    Put16(bytes, 14, layout.bitCount);
    Put32(bytes, 16, layout.compression);
    Put32(bytes, 32, layout.coloursUsed);
    if (layout.headerSize >= 56) {
        for (size_t i = 0; i < layout.headerMasks.size() && i < 4; ++i)
            Put32(bytes, 40 + 4 * i, layout.headerMasks[i]);
    }
    bytes.resize(layout.headerSize);
    for (uint32_t word : layout.maskWords)
        Put32(bytes, bytes.size(), word);
    bytes.insert(bytes.end(), layout.palette.begin(), layout.palette.end());
    for (size_t i = 0; i < layout.rows.size(); ++i) {
        bytes.insert(bytes.end(), layout.rows[i].begin(), layout.rows[i].end());
        const bool last = i + 1 == layout.rows.size();
        if (!(last && layout.unpaddedLastRow))
            bytes.resize(bytes.size() + (4 - layout.rows[i].size() % 4) % 4, 0);
    }
    return bytes;
}

bool FakeDibClipboard::TryOpen()
{
    ++tries;
    if (tries <= busyTries)
        return false;
    ++opens;
    open = true;
    return true;
}

void FakeDibClipboard::Close()
{
    ++closes;
    open = false;
}

FakeDibClipboard::Block FakeDibClipboard::GetBlock(uint32_t format) const
{
    if (!open)
        ++readsWhileClosed;
    const auto found = entries.find(format);
    if (found == entries.end() || found->second.empty())
        return Block();
    return Block{found->second.data(), found->second.size()};
}

} // namespace Orvane::Testing::DibFixture
