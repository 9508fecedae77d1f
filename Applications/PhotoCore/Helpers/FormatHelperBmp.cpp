#include "Applications/PhotoCore/Helpers/FormatHelperBmp.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "ProcBridge/IBlob.h"
#include "XylIO/DataInputFile.h"

#include <boost/endian/conversion.hpp>
#include <boost/throw_exception.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace Orvane::PhotoCore::Helpers {

namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr size_t INFO_HEADER_SIZE_OFFSET = 14;
constexpr uint32_t CORE_HEADER_SIZE = 12;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr size_t X_PPM_OFFSET = 38;
constexpr size_t Y_PPM_OFFSET = 42;
/// Both resolution fields lie below this offset.
constexpr size_t RESOLUTION_END = 46;

constexpr uint16_t Signature(char first, char second)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(first) | static_cast<uint8_t>(second) << 8);
}

[[noreturn]] void NotABitmap(const char* reason)
{
    boost::throw_exception(PhotoCoreException() << TagDescription(std::string("File is not a bitmap: ") + reason)
                                                << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

uint32_t ReadLittle32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof(value));
    return boost::endian::little_to_native(value);
}

uint16_t ReadLittle16(const uint8_t* bytes)
{
    uint16_t value;
    std::memcpy(&value, bytes, sizeof(value));
    return boost::endian::little_to_native(value);
}

/// Reads exactly `size` bytes; a file that ends first has no complete header.
void ReadExactly(Core::IDataInput& input, uint8_t* bytes, size_t size)
{
    if (input.Read(bytes, size) != static_cast<int64_t>(size))
        NotABitmap("header not found");
}

// Both conversions run in 64 bits: in 32 a header value above 33,818,640
// pixels per metre, or a resolution above 858,993 dots per inch, would wrap
// around to an unrelated small number.

/// Pixels per metre to dots per inch, to the nearest (at most 109,092,169).
int32_t DotsPerInch(uint32_t pixelsPerMetre)
{
    return static_cast<int32_t>((uint64_t(pixelsPerMetre) * 127u + 2500u) / 5000u);
}

/// Dots per inch to pixels per metre, to the nearest; what the field cannot
/// hold is written as its largest value, and no resolution as 0.
uint32_t PixelsPerMetre(int32_t dotsPerInch)
{
    if (dotsPerInch <= 0)
        return 0;
    const uint64_t pixelsPerMetre = (uint64_t(dotsPerInch) * 5000u + 64u) / 127u;
    return static_cast<uint32_t>(std::min<uint64_t>(pixelsPerMetre, std::numeric_limits<uint32_t>::max()));
}

} // namespace

FormatHelperBmp::FormatHelperBmp(const boost::intrusive_ptr<IBlob>& data) : FormatHelper(data)
{
    const uint64_t size = data ? data->GetSize() : 0;
    if (size < 2)
        NotABitmap("too short");
    const uint8_t* bytes = data->GetData();
    CheckForBitmap(ReadLittle16(bytes));
    if (size <= INFO_HEADER_SIZE_OFFSET + 3)
        NotABitmap("header not found");
    m_header = ReadLittle32(bytes + INFO_HEADER_SIZE_OFFSET) >= INFO_HEADER_SIZE && size > RESOLUTION_END;
}

FormatHelperBmp::FormatHelperBmp(const ioPath& path)
{
    const boost::intrusive_ptr<Core::IDataInput> input = Core::DataInputFile::Create(path);
    std::array<uint8_t, FILE_HEADER_SIZE> fileHeader{};
    ReadExactly(*input, fileHeader.data(), fileHeader.size());
    // A bitmap array starts with the file header of its first bitmap.
    if (ReadLittle16(fileHeader.data()) == Signature('B', 'A'))
        ReadExactly(*input, fileHeader.data(), fileHeader.size());
    CheckForBitmap(ReadLittle16(fileHeader.data()));

    std::array<uint8_t, INFO_HEADER_SIZE> infoHeader{};
    ReadExactly(*input, infoHeader.data(), 4);
    const uint32_t infoSize = ReadLittle32(infoHeader.data());
    if (infoSize == CORE_HEADER_SIZE) {
        // Width, height, planes and bit count; no resolution.
        ReadExactly(*input, infoHeader.data() + 4, CORE_HEADER_SIZE - 4);
        return;
    }
    ReadExactly(*input, infoHeader.data() + 4, INFO_HEADER_SIZE - 4);
    const uint32_t x = ReadLittle32(infoHeader.data() + X_PPM_OFFSET - FILE_HEADER_SIZE);
    const uint32_t y = ReadLittle32(infoHeader.data() + Y_PPM_OFFSET - FILE_HEADER_SIZE);
    if (x != 0 && y != 0) {
        FormatHelper::SetResolution(DotsPerInch(x), DotsPerInch(y));
        m_header = true;
    }
}

FormatHelperBmp::~FormatHelperBmp() = default;

void FormatHelperBmp::SetResolution(int32_t x, int32_t y)
{
    // A helper over a file has no bytes to write: its flag says that the
    // resolution was read.
    if (!m_header || !GetData())
        return;
    uint8_t* bytes = GetData()->GetWritableData();
    const uint32_t fields[2] = {boost::endian::native_to_little(PixelsPerMetre(x)),
                                boost::endian::native_to_little(PixelsPerMetre(y))};
    std::memcpy(bytes + X_PPM_OFFSET, &fields[0], sizeof(uint32_t));
    std::memcpy(bytes + Y_PPM_OFFSET, &fields[1], sizeof(uint32_t));
}

void FormatHelperBmp::CheckForBitmap(uint16_t signature)
{
    switch (signature) {
    case Signature('B', 'M'):
    case Signature('B', 'A'):
    case Signature('C', 'I'):
    case Signature('C', 'P'):
    case Signature('I', 'C'):
        return;
    default:
        NotABitmap("wrong signature");
    }
}

} // namespace Orvane::PhotoCore::Helpers
