#include "TestSupport/RawImages/DngWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Orvane::Testing {

namespace {

enum TiffType : uint16_t
{
    BYTE = 1,
    ASCII = 2,
    SHORT = 3,
    LONG = 4,
    RATIONAL = 5,
    SRATIONAL = 10,
};

struct Entry
{
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    std::string value; // little-endian bytes
};

void Put16(std::string& out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

class IfdBuilder
{
public:
    void Shorts(uint16_t tag, std::initializer_list<uint16_t> values)
    {
        Entry entry{tag, SHORT, static_cast<uint32_t>(values.size()), {}};
        for (uint16_t v : values)
            Put16(entry.value, v);
        m_entries.push_back(entry);
    }
    void Long(uint16_t tag, uint32_t value)
    {
        Entry entry{tag, LONG, 1, {}};
        Put32(entry.value, value);
        m_entries.push_back(entry);
    }
    /// Changes the value of a LONG entry added before; an inline value, so
    /// the directory's size stays.
    void SetLong(uint16_t tag, uint32_t value)
    {
        for (Entry& entry : m_entries)
            if (entry.tag == tag)
            {
                entry.value.clear();
                Put32(entry.value, value);
            }
    }
    void Bytes(uint16_t tag, std::initializer_list<uint8_t> values)
    {
        Entry entry{tag, BYTE, static_cast<uint32_t>(values.size()), {}};
        for (uint8_t v : values)
            entry.value.push_back(static_cast<char>(v));
        m_entries.push_back(entry);
    }
    void Ascii(uint16_t tag, const std::string& text)
    {
        if (text.empty())
            return;
        Entry entry{tag, ASCII, static_cast<uint32_t>(text.size() + 1), text};
        entry.value.push_back('\0');
        m_entries.push_back(entry);
    }
    /// Pairs of numerator and denominator.
    void Rationals(uint16_t tag, uint16_t type, const std::vector<int32_t>& pairs)
    {
        Entry entry{tag, type, static_cast<uint32_t>(pairs.size() / 2), {}};
        for (int32_t v : pairs)
            Put32(entry.value, static_cast<uint32_t>(v));
        m_entries.push_back(entry);
    }

    /// The bytes of the directory with its out-of-line values.
    uint32_t Size() const
    {
        uint32_t size = static_cast<uint32_t>(2 + 12 * m_entries.size() + 4);
        for (const Entry& entry : m_entries)
            if (entry.value.size() > 4)
                size += static_cast<uint32_t>((entry.value.size() + 1) & ~size_t(1));
        return size;
    }

    /// The directory as it stands at `offset` in the file, its strip at
    /// `stripOffset` (the value of StripOffsets), with no further directory.
    std::string Build(uint32_t offset, uint32_t stripOffset)
    {
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        const uint32_t tableSize = static_cast<uint32_t>(2 + 12 * m_entries.size() + 4);
        std::string out;
        std::string extra;
        Put16(out, static_cast<uint16_t>(m_entries.size()));
        for (Entry& entry : m_entries)
        {
            if (entry.tag == kStripOffsets)
            {
                entry.value.clear();
                Put32(entry.value, stripOffset);
            }
            Put16(out, entry.tag);
            Put16(out, entry.type);
            Put32(out, entry.count);
            if (entry.value.size() <= 4)
            {
                std::string inline_ = entry.value;
                inline_.resize(4, '\0');
                out += inline_;
            }
            else
            {
                Put32(out, offset + tableSize + static_cast<uint32_t>(extra.size()));
                extra += entry.value;
                if (extra.size() & 1)
                    extra.push_back('\0');
            }
        }
        Put32(out, 0); // no further IFD
        return out + extra;
    }

    static constexpr uint16_t kStripOffsets = 273;

private:
    std::vector<Entry> m_entries;
};

/// The tags of an uncompressed picture in one strip.
void DescribeStrip(IfdBuilder& ifd, uint32_t width, uint32_t height, uint32_t stripSize)
{
    ifd.Long(256, width);
    ifd.Long(257, height);
    ifd.Shorts(259, {1});                   // no compression
    ifd.Long(IfdBuilder::kStripOffsets, 0); // set when the layout is known
    ifd.Long(278, height);                  // RowsPerStrip
    ifd.Long(279, stripSize);
    ifd.Shorts(284, {1});                   // PlanarConfiguration: chunky
}

// The parameters of LibRaw's default output curve (BT.709: power 0.45, toe
// slope 4.5), solved the way LibRaw solves them so that the inverse is exact.
struct Curve
{
    double power = 0.45;
    double slope = 4.5;
    double toeEnd = 0;   // linear value where the power segment starts
    double offset = 0;

    Curve()
    {
        double bounds[2] = {0, 0};
        bounds[slope >= 1] = 1;
        double knee = 0;
        for (int i = 0; i < 48; ++i)
        {
            knee = (bounds[0] + bounds[1]) / 2;
            bounds[(std::pow(knee / slope, -power) - 1) / power - 1 / knee > -1] = knee;
        }
        toeEnd = knee / slope;
        offset = knee * (1 / power - 1);
    }

    double Inverse(double encoded) const
    {
        if (encoded < toeEnd * slope)
            return encoded / slope;
        return std::pow((encoded + offset) / (1 + offset), 1 / power);
    }
};

} // namespace

uint16_t DngWriter::Linearize(uint8_t value)
{
    static const Curve curve;
    // LibRaw keeps the high byte of its 16-bit curve: aim at the middle of
    // the value's interval.
    const double encoded = (value + 0.5) / 256.0;
    const double linear = std::min(1.0, curve.Inverse(encoded));
    return static_cast<uint16_t>(std::lround(linear * 65535.0));
}

DngWriter::Picture DngWriter::FromRgb8(uint32_t width, uint32_t height, const uint8_t* rgb, size_t stride)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.samples.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y)
    {
        const uint8_t* row = rgb + y * stride;
        for (uint32_t x = 0; x < width; ++x)
        {
            // RGGB: red at even row and column, blue at odd row and column.
            int channel = 1;
            if (y % 2 == 0 && x % 2 == 0)
                channel = 0;
            else if (y % 2 == 1 && x % 2 == 1)
                channel = 2;
            picture.samples[size_t(y) * width + x] = Linearize(row[x * 3 + channel]);
        }
    }
    return picture;
}

DngWriter::Picture DngWriter::FromGray8(uint32_t width, uint32_t height, const uint8_t* gray, size_t stride)
{
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.monochrome = true;
    picture.samples.resize(size_t(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            picture.samples[size_t(y) * width + x] = Linearize(gray[y * stride + x]);
    return picture;
}

std::string DngWriter::Write(const Picture& picture)
{
    if (picture.samples.size() != size_t(picture.width) * picture.height)
        throw std::invalid_argument("DngWriter: sample count does not match the size");
    const bool preview = picture.previewWidth != 0 && picture.previewHeight != 0;
    if (preview && picture.previewRgb.size() != size_t(picture.previewWidth) * picture.previewHeight * 3)
        throw std::invalid_argument("DngWriter: preview size does not match its samples");

    std::string strip;
    strip.reserve(picture.samples.size() * 2);
    for (uint16_t sample : picture.samples)
        Put16(strip, sample);

    // The directory of the file as a whole: the main picture's, or with a
    // preview the preview's, as cameras lay their files out.
    IfdBuilder main;
    IfdBuilder raw;
    main.Ascii(270, picture.description);
    main.Ascii(271, picture.make);
    main.Ascii(272, picture.model);
    if (picture.orientation != 0)
        main.Shorts(274, {picture.orientation});
    main.Ascii(306, picture.dateTime);
    main.Ascii(315, picture.artist);
    main.Bytes(50706, {1, 4, 0, 0});        // DNGVersion
    main.Ascii(50708, picture.make + " " + picture.model);
    if (!picture.monochrome)
    {
        // ColorMatrix1: XYZ (D65) to linear sRGB, so that the camera space is linear sRGB.
        main.Rationals(50721, SRATIONAL,
                       {32406, 10000, -15372, 10000, -4986, 10000,
                        -9689, 10000, 18758, 10000, 415, 10000,
                        557, 10000, -2040, 10000, 10570, 10000});
        main.Rationals(50728, RATIONAL, {1, 1, 1, 1, 1, 1}); // AsShotNeutral
        main.Shorts(50778, {21});                            // CalibrationIlluminant1: D65
    }
    IfdBuilder& sensor = preview ? raw : main;
    sensor.Long(254, 0);                    // NewSubfileType: the main image
    DescribeStrip(sensor, picture.width, picture.height, static_cast<uint32_t>(strip.size()));
    sensor.Shorts(258, {16});               // BitsPerSample
    sensor.Shorts(262, {picture.monochrome ? uint16_t(34892) : uint16_t(32803)}); // LinearRaw or CFA
    sensor.Shorts(277, {1});                // SamplesPerPixel
    if (!picture.monochrome)
    {
        sensor.Shorts(33421, {2, 2});       // CFARepeatPatternDim
        sensor.Bytes(33422, {0, 1, 1, 2});  // CFAPattern: R G / G B
    }
    sensor.Shorts(50717, {65535});          // WhiteLevel
    if (picture.defaultScaleX != 1.0 || picture.defaultScaleY != 1.0)
        sensor.Rationals(50718, RATIONAL,
                         {static_cast<int32_t>(std::lround(picture.defaultScaleX * 1000)), 1000,
                          static_cast<int32_t>(std::lround(picture.defaultScaleY * 1000)), 1000});

    std::string out = "II";
    Put16(out, 42);
    Put32(out, 8);
    if (!preview)
        return out + main.Build(8, 8 + main.Size()) + strip;

    const std::string previewStrip(picture.previewRgb.begin(), picture.previewRgb.end());
    main.Long(254, 1);                      // NewSubfileType: a reduced picture
    DescribeStrip(main, picture.previewWidth, picture.previewHeight, static_cast<uint32_t>(previewStrip.size()));
    main.Shorts(258, {8, 8, 8});            // BitsPerSample
    main.Shorts(262, {2});                  // RGB
    main.Shorts(277, {3});                  // SamplesPerPixel
    main.Long(330, 0);                      // SubIFDs: the raw directory follows this one
    const uint32_t rawOffset = 8 + main.Size();
    main.SetLong(330, rawOffset);
    const uint32_t previewOffset = rawOffset + raw.Size();
    const uint32_t rawStripOffset = previewOffset + static_cast<uint32_t>((previewStrip.size() + 1) & ~size_t(1));
    std::string file = out + main.Build(8, previewOffset) + raw.Build(rawOffset, rawStripOffset) + previewStrip;
    if (file.size() & 1)
        file.push_back('\0');
    return file + strip;
}

} // namespace Orvane::Testing
