#include "Proc/Effects/EffectsPhoto/Matting/GlobalSampling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace Orvane::Proc {

namespace {

constexpr uint8_t BACKGROUND = 0;
constexpr uint8_t UNKNOWN = 128;
constexpr uint8_t FOREGROUND = 255;
constexpr int ITERATIONS = 10;
constexpr float NO_COST = std::numeric_limits<float>::max();

float Distance(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    const int32_t dx = x0 - x1;
    const int32_t dy = y0 - y1;
    return std::sqrt(float(dx * dx + dy * dy));
}

float NearestSampleDistance(const std::vector<GlobalSampling::Point>& samples, int32_t x, int32_t y)
{
    int64_t best = std::numeric_limits<int64_t>::max();
    for (const GlobalSampling::Point& p : samples) {
        const int64_t dx = p.x - x;
        const int64_t dy = p.y - y;
        best = std::min(best, dx * dx + dy * dy);
    }
    return std::sqrt(float(best));
}

/// The run of one region: its views, samples, grid and generator.
class Run
{
public:
    Run(const TrimapRegions::View& trimap, const GlobalSampling::ImageView& image,
        std::vector<GlobalSampling::Point> foreground, std::vector<GlobalSampling::Point> background, uint32_t seed)
        : m_trimap(trimap),
          m_image(image),
          m_foreground(std::move(foreground)),
          m_background(std::move(background)),
          m_random(seed),
          m_grid(size_t(image.width) * image.height)
    {
    }

    bool Sample(Core::IProgressController& progress)
    {
        const int32_t width = int32_t(m_image.width);
        const int32_t height = int32_t(m_image.height);
        std::uniform_int_distribution<int32_t> pickForeground(0, int32_t(m_foreground.size()) - 1);
        std::uniform_int_distribution<int32_t> pickBackground(0, int32_t(m_background.size()) - 1);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                if (m_trimap.At(uint32_t(x), uint32_t(y)) != UNKNOWN)
                    continue;
                GlobalSampling::SampleState& state = At(x, y);
                state.foreground = pickForeground(m_random);
                state.background = pickBackground(m_random);
                state.foregroundDistance = NearestSampleDistance(m_foreground, x, y);
                state.backgroundDistance = NearestSampleDistance(m_background, x, y);
                state.cost = NO_COST;
            }
        std::vector<int32_t> order(size_t(width) * size_t(height));
        std::iota(order.begin(), order.end(), 0);
        if (progress.CheckForStop())
            return false;
        progress.IncProgress(1);
        for (int iteration = 0; iteration < ITERATIONS; ++iteration) {
            std::shuffle(order.begin(), order.end(), m_random);
            for (int32_t index : order) {
                const int32_t x = index % width;
                const int32_t y = index / width;
                if (m_trimap.At(uint32_t(x), uint32_t(y)) != UNKNOWN)
                    continue;
                for (int32_t v = y - 1; v <= y + 1; ++v)
                    for (int32_t u = x - 1; u <= x + 1; ++u) {
                        if (u < 0 || u >= width || v < 0 || v >= height
                            || m_trimap.At(uint32_t(u), uint32_t(v)) != UNKNOWN)
                            continue;
                        const GlobalSampling::SampleState& neighbour = At(u, v);
                        Try(x, y, neighbour.foreground, neighbour.background);
                    }
            }
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x)
                    if (m_trimap.At(uint32_t(x), uint32_t(y)) == UNKNOWN)
                        RandomSearch(x, y);
            if (progress.CheckForStop())
                return false;
            progress.IncProgress(1);
        }
        return true;
    }

    float Alpha(int32_t x, int32_t y) const { return m_grid[size_t(y) * m_image.width + size_t(x)].alpha; }

private:
    GlobalSampling::SampleState& At(int32_t x, int32_t y) { return m_grid[size_t(y) * m_image.width + size_t(x)]; }

    const uint8_t* Color(int32_t x, int32_t y) const
    {
        return &m_image.data[y * m_image.pitch + x * m_image.bytesPerPixel];
    }

    /// Takes the pair (f, g) for the pixel when it costs less.
    void Try(int32_t x, int32_t y, int32_t f, int32_t g)
    {
        GlobalSampling::SampleState& state = At(x, y);
        const GlobalSampling::Point& fp = m_foreground[size_t(f)];
        const GlobalSampling::Point& bp = m_background[size_t(g)];
        const uint8_t* fc = Color(fp.x, fp.y);
        const uint8_t* bc = Color(bp.x, bp.y);
        const uint8_t* c = Color(x, y);
        const float alpha = GlobalSampling::EstimateAlpha(fc, bc, c);
        // Two samples of one colour explain nothing: never taken.
        if (alpha < 0.0f)
            return;
        const float cost = GlobalSampling::ColorCost(fc, bc, c, alpha)
                           + Distance(x, y, fp.x, fp.y) / state.foregroundDistance
                           + Distance(x, y, bp.x, bp.y) / state.backgroundDistance;
        if (cost < state.cost) {
            state.foreground = f;
            state.background = g;
            state.cost = cost;
            state.alpha = alpha;
        }
    }

    void RandomSearch(int32_t x, int32_t y)
    {
        const size_t most = std::max(m_foreground.size(), m_background.size());
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        float r = float(most);
        for (int k = 1; r > 1.0f; ++k) {
            const GlobalSampling::SampleState& state = At(x, y);
            const double u1 = unit(m_random);
            const int64_t f = state.foreground + int64_t(double(r) * u1);
            const double u2 = unit(m_random);
            const int64_t g = state.background + int64_t(double(r) * u2);
            if (f >= 0 && f < int64_t(m_foreground.size()) && g >= 0 && g < int64_t(m_background.size()))
                Try(x, y, int32_t(f), int32_t(g));
            r = float(std::pow(0.5, k) * double(most));
        }
    }

    TrimapRegions::View m_trimap;
    GlobalSampling::ImageView m_image;
    std::vector<GlobalSampling::Point> m_foreground;
    std::vector<GlobalSampling::Point> m_background;
    std::mt19937 m_random;
    std::vector<GlobalSampling::SampleState> m_grid;
};

} // namespace

std::vector<GlobalSampling::Point> GlobalSampling::FindBoundaryPixels(const TrimapRegions::View& trimap, uint8_t value,
                                                                      uint8_t neighbour)
{
    std::vector<Point> points;
    for (uint32_t y = 1; y + 1 < trimap.height; ++y)
        for (uint32_t x = 1; x + 1 < trimap.width; ++x)
            if (trimap.At(x, y) == value
                && (trimap.At(x, y - 1) == neighbour || trimap.At(x, y + 1) == neighbour
                    || trimap.At(x - 1, y) == neighbour || trimap.At(x + 1, y) == neighbour))
                points.push_back({int32_t(x), int32_t(y)});
    return points;
}

float GlobalSampling::EstimateAlpha(const uint8_t* f, const uint8_t* b, const uint8_t* c)
{
    float numerator = 0.0f;
    float denominator = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float fb = float(f[i]) - float(b[i]);
        numerator += (float(c[i]) - float(b[i])) * fb;
        denominator += fb * fb;
    }
    if (denominator == 0.0f)
        return -1.0f;
    return std::min(1.0f, std::max(0.0f, numerator / denominator));
}

float GlobalSampling::ColorCost(const uint8_t* f, const uint8_t* b, const uint8_t* c, float alpha)
{
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = float(c[i]) - (alpha * float(f[i]) + (1.0f - alpha) * float(b[i]));
        sum += d * d;
    }
    return std::sqrt(sum);
}

bool GlobalSampling::EstimateRegionAlpha(const TrimapRegions::View& trimap, const ImageView& image,
                                         Core::IProgressController& progress, std::vector<uint8_t>& alpha,
                                         const SeedSource& seeds)
{
    std::vector<Point> foreground = FindBoundaryPixels(trimap, FOREGROUND, UNKNOWN);
    std::vector<Point> background = FindBoundaryPixels(trimap, BACKGROUND, UNKNOWN);
    if (foreground.empty() || background.empty())
        return false;
    std::random_device device;
    const SeedSource seed = seeds ? seeds : SeedSource([&device] { return uint32_t(device()); });

    std::mt19937 random(seed());
    std::uniform_int_distribution<int32_t> pickX(0, int32_t(image.width) - 1);
    std::uniform_int_distribution<int32_t> pickY(0, int32_t(image.height) - 1);
    const size_t extra = foreground.size() + background.size();
    for (size_t i = 0; i < extra; ++i) {
        const int32_t x = pickX(random);
        const int32_t y = pickY(random);
        const uint8_t label = trimap.At(uint32_t(x), uint32_t(y));
        if (label == BACKGROUND)
            background.push_back({x, y});
        else if (label == FOREGROUND)
            foreground.push_back({x, y});
    }
    const auto brightness = [&image](const Point& p) {
        const uint8_t* c = &image.data[p.y * image.pitch + p.x * image.bytesPerPixel];
        return int(c[0]) + int(c[1]) + int(c[2]);
    };
    const auto darker = [&brightness](const Point& a, const Point& b) { return brightness(a) < brightness(b); };
    std::sort(background.begin(), background.end(), darker);
    std::sort(foreground.begin(), foreground.end(), darker);

    Run run(trimap, image, std::move(foreground), std::move(background), seed());
    if (!run.Sample(progress))
        return false;
    alpha.assign(size_t(image.width) * image.height, 0);
    for (uint32_t y = 0; y < trimap.height; ++y)
        for (uint32_t x = 0; x < trimap.width; ++x) {
            const uint8_t label = trimap.At(x, y);
            uint8_t& out = alpha[size_t(y) * image.width + x];
            if (label == BACKGROUND || label == FOREGROUND)
                out = label;
            else if (label == UNKNOWN)
                out = uint8_t(run.Alpha(int32_t(x), int32_t(y)) * 255.0f);
        }
    return true;
}

} // namespace Orvane::Proc
