// Draws the stock images of the stock effect module (textures and bokeh
// shapes) and writes them as PNG files for the module's resource bundle:
//   StockImageGenerator <output folder>
// writes <output folder>/texture/<Name>.png and
// <output folder>/bokeh_template/<name>.png. The images are drawn from fixed
// seeds, so every build writes the same bytes. The PNG files hold only the
// image header, the image data and the end chunk, non-interlaced.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

/// An image of 1 (grey) or 3 (RGB) channels, values 0 to 1.
struct Image
{
    uint32_t width;
    uint32_t height;
    uint32_t channels;
    std::vector<double> data;

    Image(uint32_t w, uint32_t h, uint32_t c) : width(w), height(h), channels(c), data(size_t(w) * h * c, 0.0) {}
    double& At(uint32_t x, uint32_t y, uint32_t c) { return data[(size_t(y) * width + x) * channels + c]; }
};

/// xorshift: a fixed sequence per seed, whatever the platform.
class Random
{
public:
    explicit Random(uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }

private:
    uint64_t m_state;
};

double Hash(int x, int y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFF) / 16777215.0;
}

double Smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

/// Value noise on a lattice of `cell` pixels.
double Noise(double x, double y, double cell, uint32_t seed)
{
    const double fx = x / cell;
    const double fy = y / cell;
    const int ix = static_cast<int>(std::floor(fx));
    const int iy = static_cast<int>(std::floor(fy));
    const double tx = Smooth(fx - ix);
    const double ty = Smooth(fy - iy);
    const double a = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * tx;
    const double b = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * tx;
    return a + (b - a) * ty;
}

/// Noise of several octaves, 0 to 1.
double Fractal(double x, double y, double cell, uint32_t seed, int octaves = 4)
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * Noise(x, y, cell, seed + i);
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    return sum / total;
}

double Clamp01(double v)
{
    return std::min(1.0, std::max(0.0, v));
}

/// Adds a soft disc of a colour.
void AddDisc(Image& image, double cx, double cy, double radius, const double color[3], double strength)
{
    const int x0 = std::max(0, static_cast<int>(cx - radius - 2));
    const int x1 = std::min(static_cast<int>(image.width) - 1, static_cast<int>(cx + radius + 2));
    const int y0 = std::max(0, static_cast<int>(cy - radius - 2));
    const int y1 = std::min(static_cast<int>(image.height) - 1, static_cast<int>(cy + radius + 2));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            const double edge = Clamp01(radius - d + 0.5);
            const double a = strength * edge * (0.75 + 0.25 * d / std::max(radius, 1.0));
            for (uint32_t c = 0; c < image.channels; ++c)
                image.At(x, y, c) = Clamp01(image.At(x, y, c) + a * color[image.channels == 1 ? 0 : c]);
        }
    }
}

bool InHeart(double x, double y)
{
    // (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, y up.
    const double a = x * x + y * y - 1.0;
    return a * a * a - x * x * y * y * y <= 0.0;
}

bool InPolygon(double x, double y, const std::vector<std::pair<double, double>>& corners)
{
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const double xi = corners[i].first, yi = corners[i].second;
        const double xj = corners[j].first, yj = corners[j].second;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

/// A five-pointed star, one point up.
bool InStar(double x, double y)
{
    static const std::vector<std::pair<double, double>> corners = [] {
        std::vector<std::pair<double, double>> points;
        for (int i = 0; i < 10; ++i) {
            const double radius = i % 2 == 0 ? 0.97 : 0.4;
            const double angle = kPi / 2.0 + i * kPi / 5.0;
            points.emplace_back(radius * std::cos(angle), radius * std::sin(angle) - 0.05);
        }
        return points;
    }();
    return InPolygon(x, y, corners);
}

bool InTriangle(double x, double y)
{
    // Equilateral, pointing up, inside the unit circle.
    const double h = 0.95;
    if (y < -h * 0.5)
        return false;
    const double top = h;
    return y <= top - std::abs(x) * std::sqrt(3.0);
}

/// A white shape on black, antialiased by 4 x 4 samples per pixel.
Image Shape(uint32_t size, const std::function<bool(double, double)>& inside)
{
    Image image(size, size, 1);
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const double u = ((x + (sx + 0.5) / 4.0) / size) * 2.0 - 1.0;
                    const double v = 1.0 - ((y + (sy + 0.5) / 4.0) / size) * 2.0;
                    hits += inside(u * 1.05, v * 1.05) ? 1 : 0;
                }
            }
            image.At(x, y, 0) = hits / 16.0;
        }
    }
    return image;
}

Image Bokeh(uint32_t w, uint32_t h, uint32_t seed, const double base[3], const double palette[][3], int colours)
{
    Image image(w, h, 3);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            for (uint32_t c = 0; c < 3; ++c)
                image.At(x, y, c) = base[c] * (0.6 + 0.4 * y / h);
    Random random(seed);
    for (int i = 0; i < 34; ++i) {
        const double* colour = palette[static_cast<int>(random.Next() * colours) % colours];
        AddDisc(image, random.Next() * w, random.Next() * h, 6.0 + random.Next() * 18.0, colour,
                0.25 + random.Next() * 0.45);
    }
    return image;
}

Image Hearts(uint32_t w, uint32_t h)
{
    Image image(w, h, 3);
    Random random(7);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const double n = Fractal(x, y, 40.0, 71);
            image.At(x, y, 0) = 0.93 - 0.05 * n;
            image.At(x, y, 1) = 0.72 - 0.08 * n;
            image.At(x, y, 2) = 0.80 - 0.06 * n;
        }
    for (int i = 0; i < 26; ++i) {
        const double cx = random.Next() * w;
        const double cy = random.Next() * h;
        const double size = 6.0 + random.Next() * 12.0;
        const double shade = 0.5 + random.Next() * 0.4;
        for (int y = static_cast<int>(cy - size * 1.3); y <= static_cast<int>(cy + size * 1.3); ++y) {
            for (int x = static_cast<int>(cx - size * 1.3); x <= static_cast<int>(cx + size * 1.3); ++x) {
                if (x < 0 || y < 0 || x >= static_cast<int>(w) || y >= static_cast<int>(h))
                    continue;
                if (InHeart((x - cx) / size, (cy - y) / size)) {
                    image.At(x, y, 0) = 0.85 * shade + 0.15;
                    image.At(x, y, 1) = 0.15 * shade;
                    image.At(x, y, 2) = 0.30 * shade;
                }
            }
        }
    }
    return image;
}

/// Fills every pixel from a function of (x, y) giving grey or RGB.
Image Paint(uint32_t w, uint32_t h, uint32_t channels, const std::function<void(uint32_t, uint32_t, double*)>& pixel)
{
    Image image(w, h, channels);
    double value[3];
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            pixel(x, y, value);
            for (uint32_t c = 0; c < channels; ++c)
                image.At(x, y, c) = Clamp01(value[c]);
        }
    return image;
}

void PutUint32(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    PutUint32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutUint32(out, static_cast<uint32_t>(crc));
}

/// Writes the image as an 8-bit grey or RGB PNG, or as a 1-bit grey one
/// (threshold one half) when bitDepth is 1.
bool WritePng(const std::filesystem::path& path, const Image& image, int bitDepth)
{
    const int colourType = image.channels == 1 ? 0 : 2;
    const size_t rowBytes = bitDepth == 1 ? (image.width + 7) / 8 : size_t(image.width) * image.channels;
    std::vector<uint8_t> raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (uint32_t y = 0; y < image.height; ++y) {
        raw.push_back(0); // no filter
        if (bitDepth == 1) {
            std::vector<uint8_t> row(rowBytes, 0);
            for (uint32_t x = 0; x < image.width; ++x)
                if (image.data[size_t(y) * image.width + x] >= 0.5)
                    row[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
            raw.insert(raw.end(), row.begin(), row.end());
            continue;
        }
        for (size_t i = 0; i < rowBytes; ++i)
            raw.push_back(static_cast<uint8_t>(std::lround(image.data[size_t(y) * rowBytes + i] * 255.0)));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutUint32(header, image.width);
    PutUint32(header, image.height);
    header.push_back(static_cast<uint8_t>(bitDepth));
    header.push_back(static_cast<uint8_t>(colourType));
    header.push_back(0); // deflate
    header.push_back(0); // adaptive filtering
    header.push_back(0); // not interlaced

    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(stream);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: StockImageGenerator <output folder>\n";
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    std::filesystem::create_directories(root / "texture");
    std::filesystem::create_directories(root / "bokeh_template");

    struct Entry
    {
        std::string path;
        Image image;
        int bitDepth;
    };
    std::vector<Entry> entries;

    entries.push_back(
        {"bokeh_template/circle.png", Shape(256, [](double x, double y) { return x * x + y * y <= 0.9; }), 8});
    entries.push_back({"bokeh_template/heart.png",
                       Shape(256, [](double x, double y) { return InHeart(x * 1.3, y * 1.3 + 0.15); }), 8});
    entries.push_back({"bokeh_template/star.png", Shape(256, InStar), 8});
    entries.push_back({"bokeh_template/triangle.png", Shape(256, InTriangle), 8});
    entries.push_back(
        {"bokeh_template/test.png", Shape(22, [](double x, double y) { return x * x + y * y <= 0.7; }), 1});

    const double night[3] = {0.05, 0.06, 0.16};
    const double warm[][3] = {{1.0, 0.75, 0.35}, {1.0, 0.55, 0.25}, {0.95, 0.9, 0.6}, {0.6, 0.8, 1.0}};
    const double dusk[3] = {0.18, 0.08, 0.22};
    const double neon[][3] = {{1.0, 0.3, 0.6}, {0.4, 0.5, 1.0}, {0.9, 0.8, 0.3}};
    entries.push_back({"texture/Bokeh.png", Bokeh(210, 210, 11, night, warm, 4), 8});
    entries.push_back({"texture/BokehNew.png", Bokeh(210, 140, 12, dusk, neon, 3), 8});
    entries.push_back({"texture/Grunge.png",
                       Paint(210, 140, 1,
                             [](uint32_t x, uint32_t y, double* v) {
                                 const double stain = Fractal(x, y, 60.0, 21);
                                 const double grain = Hash(x, y, 22);
                                 v[0] = 0.35 + 0.5 * stain + 0.15 * (grain - 0.5)
                                        - (Hash(x / 3, y, 23) > 0.985 ? 0.3 : 0.0);
                             }),
                       8});
    entries.push_back({"texture/Grungy.png",
                       Paint(210, 140, 3,
                             [](uint32_t x, uint32_t y, double* v) {
                                 const double stain = Fractal(x, y, 50.0, 31);
                                 const double grain = Hash(x, y, 32) - 0.5;
                                 v[0] = 0.45 + 0.4 * stain + 0.12 * grain;
                                 v[1] = 0.35 + 0.35 * stain + 0.12 * grain;
                                 v[2] = 0.22 + 0.25 * stain + 0.12 * grain;
                             }),
                       8});
    entries.push_back({"texture/Hearts.png", Hearts(210, 202), 8});
    entries.push_back({"texture/Metal.png",
                       Paint(210, 210, 3,
                             [](uint32_t x, uint32_t y, double* v) {
                                 // Brushed along the rows.
                                 const double streak = Fractal(x * 0.08, y * 3.0, 8.0, 41, 3);
                                 const double sheen = 0.5 + 0.5 * std::sin((x + y * 0.3) / 210.0 * kPi);
                                 const double grey = 0.45 + 0.25 * streak + 0.2 * sheen;
                                 v[0] = grey * 0.95;
                                 v[1] = grey * 0.97;
                                 v[2] = grey;
                             }),
                       8});
    entries.push_back({"texture/NightLights.png", Bokeh(210, 210, 51, night, neon, 3), 8});
    entries.push_back({"texture/Paper.png",
                       Paint(210, 150, 3,
                             [](uint32_t x, uint32_t y, double* v) {
                                 const double fibre = Fractal(x * 2.0, y * 0.5, 12.0, 61, 3);
                                 const double grain = Hash(x, y, 62) - 0.5;
                                 const double tone = 0.88 + 0.06 * fibre + 0.03 * grain;
                                 v[0] = tone;
                                 v[1] = tone * 0.96;
                                 v[2] = tone * 0.86;
                             }),
                       8});
    entries.push_back({"texture/Stars.png",
                       Paint(210, 210, 1,
                             [](uint32_t x, uint32_t y, double* v) {
                                 const double h = Hash(x, y, 71);
                                 const double haze = 0.08 * Fractal(x, y, 70.0, 72);
                                 v[0] = h > 0.992 ? 0.6 + 0.4 * Hash(x, y, 73) : haze;
                             }),
                       8});
    entries.push_back({"texture/Sunshine.png",
                       Paint(210, 156, 3,
                             [](uint32_t x, uint32_t y, double* v) {
                                 const double dx = x - 160.0;
                                 const double dy = y - 30.0;
                                 const double d = std::hypot(dx, dy) / 210.0;
                                 const double rays = 0.5 + 0.5 * std::cos(std::atan2(dy, dx) * 14.0);
                                 const double light = Clamp01(1.1 - d * 1.6) + 0.12 * rays * Clamp01(1.0 - d);
                                 v[0] = 0.35 + 0.65 * light;
                                 v[1] = 0.25 + 0.6 * light;
                                 v[2] = 0.1 + 0.35 * light;
                             }),
                       8});
    entries.push_back({"texture/VintageGrunge.png",
                       Paint(210, 140, 3,
                             [](uint32_t x, uint32_t y, double* v) {
                                 const double stain = Fractal(x, y, 45.0, 81);
                                 const double dx = (x - 105.0) / 105.0;
                                 const double dy = (y - 70.0) / 70.0;
                                 const double vignette = Clamp01(1.0 - 0.45 * (dx * dx + dy * dy));
                                 const double tone = (0.45 + 0.45 * stain) * vignette + 0.05 * (Hash(x, y, 82) - 0.5);
                                 v[0] = tone * 1.0 + 0.08;
                                 v[1] = tone * 0.85 + 0.05;
                                 v[2] = tone * 0.62;
                             }),
                       8});
    entries.push_back({"texture/Water.png",
                       Paint(210, 210, 3,
                             [](uint32_t x, uint32_t y, double* v) {
                                 const double ripple = std::sin(x * 0.11 + 3.0 * Fractal(x, y, 40.0, 91))
                                                       * std::sin(y * 0.09 + 3.0 * Fractal(x, y, 35.0, 92));
                                 const double caustic = std::pow(std::abs(ripple), 6.0);
                                 v[0] = 0.05 + 0.35 * caustic;
                                 v[1] = 0.35 + 0.3 * caustic + 0.1 * ripple;
                                 v[2] = 0.6 + 0.3 * caustic + 0.1 * ripple;
                             }),
                       8});

    for (const Entry& entry : entries) {
        if (!WritePng(root / entry.path, entry.image, entry.bitDepth)) {
            std::cerr << "cannot write " << (root / entry.path).string() << "\n";
            return 1;
        }
    }
    return 0;
}
