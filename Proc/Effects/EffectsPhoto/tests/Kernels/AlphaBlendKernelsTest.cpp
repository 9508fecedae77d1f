// The alpha-blend kernels: the vector forms against the per-byte forms over
// widths, alignments, strides and opacities, and the worked examples of each
// formula. Buffers are allocated to the byte, so that a kernel that reads or
// writes past a row's end trips AddressSanitizer (or the guard bytes).
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendKernels.h"
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendScalarKernels.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <vector>

using namespace Orvane;

namespace {

/// Every plane a kernel may take; unused ones stay null.
struct Planes
{
    uint8_t* dst;
    int32_t dstStride;
    const uint8_t* src;
    int32_t srcStride;
    const uint8_t* second;
    int32_t secondStride;
    const uint8_t* alpha;
    int32_t alphaStride;
    const uint16_t* weights;
    int32_t weightStride;
};

typedef std::function<void(const Planes&, uint32_t width, uint32_t height, uint32_t opacity)> Call;

struct KernelRow
{
    const char* name;
    /// Destination bytes per unit of width.
    uint32_t unit;
    /// Alpha-plane bytes per unit of width; 0 without an alpha plane.
    uint32_t alphaUnit;
    bool second;
    bool weights;
    Call vector;
    Call scalar;
};

#define PLANE_KERNEL(name)                                                                                             \
    [](const Planes& p, uint32_t w, uint32_t h, uint32_t o) { name(p.dst, p.dstStride, p.src, p.srcStride, w, h, o); }
#define MASK_KERNEL(name)                                                                                              \
    [](const Planes& p, uint32_t w, uint32_t h, uint32_t o) {                                                          \
        name(p.dst, p.dstStride, p.src, p.srcStride, p.alpha, p.alphaStride, w, h, o);                                 \
    }
#define WEIGHTED_KERNEL(name)                                                                                          \
    [](const Planes& p, uint32_t w, uint32_t h, uint32_t) {                                                            \
        name(p.dst, p.dstStride, p.src, p.srcStride, p.second, p.secondStride, p.weights, p.weightStride, w, h);       \
    }

const std::vector<KernelRow>& Kernels()
{
    static const std::vector<KernelRow> rows{
        {"PlaneUniform", 1, 0, false, false, PLANE_KERNEL(Proc::AlphaBlendPlaneUniformKernel),
         PLANE_KERNEL(Proc::Scalar::AlphaBlendPlaneUniformKernel)},
        {"Planes", 1, 1, false, false, MASK_KERNEL(Proc::AlphaBlendPlanesKernel),
         MASK_KERNEL(Proc::Scalar::AlphaBlendPlanesKernel)},
        {"PackedAlphaLast", 4, 0, false, false, PLANE_KERNEL(Proc::AlphaBlendPackedAlphaLastKernel),
         PLANE_KERNEL(Proc::Scalar::AlphaBlendPackedAlphaLastKernel)},
        {"PackedAlphaFirst", 4, 0, false, false, PLANE_KERNEL(Proc::AlphaBlendPackedAlphaFirstKernel),
         PLANE_KERNEL(Proc::Scalar::AlphaBlendPackedAlphaFirstKernel)},
        {"PackedMaskAlphaLast", 4, 1, false, false, MASK_KERNEL(Proc::AlphaBlendPackedMaskAlphaLastKernel),
         MASK_KERNEL(Proc::Scalar::AlphaBlendPackedMaskAlphaLastKernel)},
        {"PackedMaskAlphaFirst", 4, 1, false, false, MASK_KERNEL(Proc::AlphaBlendPackedMaskAlphaFirstKernel),
         MASK_KERNEL(Proc::Scalar::AlphaBlendPackedMaskAlphaFirstKernel)},
        {"OverPackedAlphaLast", 4, 0, false, false, PLANE_KERNEL(Proc::AlphaOverPackedAlphaLastKernel),
         PLANE_KERNEL(Proc::Scalar::AlphaOverPackedAlphaLastKernel)},
        {"OverPackedAlphaFirst", 4, 0, false, false, PLANE_KERNEL(Proc::AlphaOverPackedAlphaFirstKernel),
         PLANE_KERNEL(Proc::Scalar::AlphaOverPackedAlphaFirstKernel)},
        {"Pairs", 2, 1, false, false, MASK_KERNEL(Proc::AlphaBlendPairsKernel),
         MASK_KERNEL(Proc::Scalar::AlphaBlendPairsKernel)},
        {"WeightedPlanes", 1, 0, true, true, WEIGHTED_KERNEL(Proc::AlphaBlendWeightedPlanesKernel),
         WEIGHTED_KERNEL(Proc::Scalar::AlphaBlendWeightedPlanesKernel)},
    };
    return rows;
}

/// A buffer that ends exactly where its last row does, its first byte
/// `offset` bytes into the allocation (to vary the alignment), and
/// `guard` bytes of 0xA5 after each row's used bytes.
class Buffer
{
public:
    Buffer(uint32_t rowBytes, uint32_t rows, uint32_t offset, uint32_t guard, std::mt19937& random)
        : m_rowBytes(rowBytes), m_stride(rowBytes + guard), m_rows(rows), m_offset(offset),
          m_size(offset + size_t(m_stride) * (rows ? rows - 1 : 0) + rowBytes),
          m_bytes(new uint8_t[m_size ? m_size : 1])
    {
        std::uniform_int_distribution<int> byte(0, 255);
        for (size_t i = 0; i < m_size; ++i)
            m_bytes[i] = 0xA5;
        for (uint32_t y = 0; y < rows; ++y)
            for (uint32_t x = 0; x < rowBytes; ++x)
                Row(y)[x] = static_cast<uint8_t>(byte(random));
    }

    uint8_t* Data() { return m_bytes.get() + m_offset; }
    uint8_t* Row(uint32_t y) { return Data() + size_t(y) * m_stride; }
    int32_t Stride() const { return int32_t(m_stride); }
    /// Limits every byte to 0 ... 255 / 2 (weights are pairs of bytes, the high one 0).
    void AsWeights()
    {
        for (uint32_t y = 0; y < m_rows; ++y)
            for (uint32_t x = 1; x < m_rowBytes; x += 2)
                Row(y)[x] = 0;
    }
    std::vector<uint8_t> Bytes() const { return std::vector<uint8_t>(m_bytes.get(), m_bytes.get() + m_size); }

private:
    uint32_t m_rowBytes;
    uint32_t m_stride;
    uint32_t m_rows;
    uint32_t m_offset;
    size_t m_size;
    std::unique_ptr<uint8_t[]> m_bytes;
};

/// The destination after the vector and the per-byte form have blended the
/// same inputs into two copies of it.
struct Outcome
{
    std::vector<uint8_t> vector;
    std::vector<uint8_t> scalar;
};

Outcome Blend(const KernelRow& kernel, uint32_t width, uint32_t height, uint32_t opacity, uint32_t offset,
              uint32_t guard, bool repeatSources, uint32_t seed)
{
    std::mt19937 random(seed);
    const uint32_t bytes = width * kernel.unit;
    Buffer vectorDst(bytes, height, offset, guard, random);
    std::mt19937 same(seed);
    Buffer scalarDst(bytes, height, offset, guard, same);
    const uint32_t sourceRows = repeatSources ? 1 : height;
    Buffer src(bytes, sourceRows, (offset + 5) % 16, guard + 3, random);
    Buffer second(bytes, sourceRows, (offset + 11) % 16, guard, random);
    Buffer alpha(width * kernel.alphaUnit, sourceRows, (offset + 9) % 16, guard + 1, random);
    Buffer weights(2 * width, sourceRows, 2 * (offset % 8), 2 * guard, random);
    weights.AsWeights();
    const int32_t repeat = repeatSources ? 0 : 1;
    Planes planes{nullptr,
                  0,
                  src.Data(),
                  src.Stride() * repeat,
                  kernel.second ? second.Data() : nullptr,
                  second.Stride() * repeat,
                  kernel.alphaUnit ? alpha.Data() : nullptr,
                  alpha.Stride() * repeat,
                  kernel.weights ? reinterpret_cast<const uint16_t*>(weights.Data()) : nullptr,
                  weights.Stride() * repeat};
    planes.dst = vectorDst.Data();
    planes.dstStride = vectorDst.Stride();
    kernel.vector(planes, width, height, opacity);
    planes.dst = scalarDst.Data();
    kernel.scalar(planes, width, height, opacity);
    return {vectorDst.Bytes(), scalarDst.Bytes()};
}

class AlphaBlendKernelTest : public ::testing::TestWithParam<KernelRow>
{
};

TEST_P(AlphaBlendKernelTest, VectorFormMatchesTheFormulaOverWidthsAndAlignments)
{
    for (uint32_t width = 0; width <= 40; ++width)
        for (uint32_t offset = 0; offset < 16; offset += 3)
            for (uint32_t opacity : {0u, 1u, 77u, 128u, 254u, 255u}) {
                const Outcome outcome = Blend(GetParam(), width, 1, opacity, offset, 0, false, width * 31 + offset);
                ASSERT_EQ(outcome.vector, outcome.scalar)
                    << "width " << width << ", offset " << offset << ", opacity " << opacity;
            }
}

TEST_P(AlphaBlendKernelTest, RowsAdvanceByTheirOwnStridesAndLeaveTheBytesBetweenThem)
{
    for (uint32_t width : {1u, 5u, 16u, 23u}) {
        for (bool repeat : {false, true}) {
            const Outcome outcome = Blend(GetParam(), width, 4, 200, 7, 9, repeat, width);
            ASSERT_EQ(outcome.vector, outcome.scalar) << "width " << width << (repeat ? ", one source row" : "");
            // The guard bytes after each row keep the buffer's filling.
            const uint32_t rowBytes = width * GetParam().unit;
            for (uint32_t y = 0; y + 1 < 4; ++y)
                for (uint32_t g = 0; g < 9; ++g)
                    ASSERT_EQ(outcome.vector[7 + size_t(y) * (rowBytes + 9) + rowBytes + g], 0xA5);
        }
    }
}

TEST_P(AlphaBlendKernelTest, HeightZeroChangesNothing)
{
    std::mt19937 random(3);
    Buffer dst(64, 1, 0, 0, random);
    Buffer src(64, 1, 0, 0, random);
    const std::vector<uint8_t> before = dst.Bytes();
    const Planes planes{
        dst.Data(), 64, src.Data(), 64, src.Data(), 64, src.Data(), 64, reinterpret_cast<const uint16_t*>(src.Data()),
        64};
    GetParam().vector(planes, 16, 0, 255);
    EXPECT_EQ(dst.Bytes(), before);
}

INSTANTIATE_TEST_SUITE_P(Kernels, AlphaBlendKernelTest, ::testing::ValuesIn(Kernels()),
                         Testing::RowName());

TEST(AlphaBlendPlaneUniformKernelTest, FullOpacityCopiesTheSourceAndNoneKeepsTheDestination)
{
    for (uint32_t width = 1; width <= 33; ++width) {
        std::mt19937 random(width);
        Buffer dst(width, 1, width % 16, 0, random);
        Buffer src(width, 1, (width * 7) % 16, 0, random);
        const std::vector<uint8_t> before = dst.Bytes();
        Proc::AlphaBlendPlaneUniformKernel(dst.Data(), 0, src.Data(), 0, width, 1, 0);
        EXPECT_EQ(dst.Bytes(), before) << width;
        Proc::AlphaBlendPlaneUniformKernel(dst.Data(), 0, src.Data(), 0, width, 1, 255);
        EXPECT_EQ(std::vector<uint8_t>(dst.Data(), dst.Data() + width),
                  std::vector<uint8_t>(src.Data(), src.Data() + width))
            << width;
        // The bytes before the row's start are the allocation's own.
        for (uint32_t i = 0; i < width % 16; ++i)
            EXPECT_EQ(dst.Bytes()[i], 0xA5);
    }
}

TEST(AlphaBlendPlanesKernelTest, AtFullOpacityTheMaskByteIsTheAlpha)
{
    std::vector<uint8_t> mask(256);
    std::vector<uint8_t> src(256, 200);
    std::vector<uint8_t> dst(256, 100);
    for (uint32_t m = 0; m < 256; ++m)
        mask[m] = uint8_t(m);
    Proc::AlphaBlendPlanesKernel(dst.data(), 0, src.data(), 0, mask.data(), 0, 256, 1, 255);
    for (uint32_t m = 0; m < 256; ++m)
        EXPECT_EQ(dst[m], (200 * m + 100 * (255 - m)) / 255) << m;
    EXPECT_EQ(dst[0], 100);
    EXPECT_EQ(dst[255], 200);
}

struct ExampleRow
{
    const char* name;
    std::function<std::vector<uint8_t>()> run;
    std::vector<uint8_t> expected;
};

/// One pixel (or sample) of each plane blended by a kernel.
std::vector<uint8_t> Plane(void (*kernel)(uint8_t*, int32_t, const uint8_t*, int32_t, uint32_t, uint32_t, uint32_t),
                           std::vector<uint8_t> dst, std::vector<uint8_t> src, uint32_t width, uint32_t opacity)
{
    kernel(dst.data(), 0, src.data(), 0, width, 1, opacity);
    return dst;
}

std::vector<uint8_t> Masked(std::vector<uint8_t> dst, std::vector<uint8_t> src, uint8_t mask, uint32_t opacity)
{
    Proc::AlphaBlendPlanesKernel(dst.data(), 0, src.data(), 0, &mask, 0, 1, 1, opacity);
    return dst;
}

/// A one-pixel YUVA destination under an opaque YUV source.
std::vector<uint8_t> OpaqueOver(uint8_t destination, uint8_t destinationAlpha, uint8_t source, uint32_t opacity)
{
    uint8_t y = destination, u = destination, v = destination, a = destinationAlpha;
    const Proc::BlendYuvaImage dst{&y, &u, &v, &a, 1, 1, 1, 1};
    const Proc::BlendYuvImage src{&source, &source, &source, 1, 1, 1};
    Proc::AlphaOverYuvOnYuva444Kernel(dst, src, 1, 1, opacity);
    return {y, u, v, a};
}

class AlphaBlendExampleTest : public ::testing::TestWithParam<ExampleRow>
{
};

TEST_P(AlphaBlendExampleTest, GivesTheWorkedBytes)
{
    EXPECT_EQ(GetParam().run(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AlphaBlendExampleTest,
    ::testing::Values(
        ExampleRow{
            "UniformHalf", [] { return Plane(Proc::AlphaBlendPlaneUniformKernel, {100}, {200}, 1, 128); }, {150}},
        ExampleRow{"PlanesFullOpacityMask128", [] { return Masked({100}, {200}, 128, 255); }, {150}},
        ExampleRow{"PlanesHalfOpacityMask200", [] { return Masked({100}, {200}, 200, 128); }, {139}},
        ExampleRow{
            "PackedAlphaLastFullOpacity",
            [] {
                return Plane(Proc::AlphaBlendPackedAlphaLastKernel, {100, 100, 100, 77}, {200, 50, 0, 128}, 1, 255);
            },
            {150, 74, 49, 77}},
        ExampleRow{
            "PackedAlphaLastHalfOpacity",
            [] {
                return Plane(Proc::AlphaBlendPackedAlphaLastKernel, {100, 100, 100, 77}, {200, 50, 0, 128}, 1, 128);
            },
            {125, 87, 74, 77}},
        ExampleRow{
            "PackedAlphaFirstKeepsByteZero",
            [] {
                return Plane(Proc::AlphaBlendPackedAlphaFirstKernel, {77, 100, 100, 100}, {128, 200, 50, 0}, 1, 255);
            },
            {77, 150, 74, 49}},
        ExampleRow{
            "OverOpaqueDestination",
            [] {
                return Plane(Proc::AlphaOverPackedAlphaLastKernel, {100, 100, 100, 255}, {200, 200, 200, 128}, 1, 255);
            },
            {150, 150, 150, 255}},
        ExampleRow{
            "OverTransparentDestination",
            [] {
                return Plane(Proc::AlphaOverPackedAlphaLastKernel, {100, 100, 100, 0}, {200, 200, 200, 128}, 1, 255);
            },
            {200, 200, 200, 128}},
        ExampleRow{
            "OverTransparentSourceKeepsTheDestination",
            [] {
                return Plane(Proc::AlphaOverPackedAlphaFirstKernel, {77, 100, 100, 100}, {0, 200, 200, 200}, 1, 255);
            },
            {77, 100, 100, 100}},
        ExampleRow{
            "OverNothingOfEitherIsZero",
            [] {
                return Plane(Proc::AlphaOverPackedAlphaLastKernel, {100, 100, 100, 0}, {200, 200, 200, 0}, 1, 255);
            },
            {0, 0, 0, 0}},
        ExampleRow{"YuvOverOpaqueYuva", [] { return OpaqueOver(100, 255, 200, 128); }, {150, 150, 150, 255}},
        ExampleRow{"YuvOverTransparentYuva", [] { return OpaqueOver(100, 0, 200, 128); }, {200, 200, 200, 128}},
        ExampleRow{"YuvOverHalfTransparentYuva", [] { return OpaqueOver(100, 77, 200, 128); }, {177, 177, 177, 166}},
        ExampleRow{"YuvAtNoOpacityOverTransparentIsZero", [] { return OpaqueOver(100, 0, 200, 0); }, {0, 0, 0, 0}}),
    Testing::RowName());

TEST(AlphaOverYuvaKernelTest, OddEdgesOfFourTwoZeroTakeTheirAlphaFromPairsAndTheCornerAlone)
{
    // A 3 x 3 source, transparent but for single pixels, over a transparent
    // destination: a chroma sample takes the source's colour where its block
    // alpha rounds above 0, and becomes 0 where it rounds to 0.
    std::vector<uint8_t> sourceY(9, 60), sourceU(4, 90), sourceV(4, 30), sourceA(9, 0);
    sourceA[0 * 3 + 0] = 1; // block (0, 0): (1 + 2) / 4 = 0
    sourceA[0 * 3 + 2] = 1; // last column, pair (0, 2) and (1, 2): (1 + 1) / 2 = 1
    sourceA[2 * 3 + 0] = 1; // last row, pair (2, 0) and (2, 1): 1
    sourceA[2 * 3 + 2] = 1; // the corner alone: 1
    std::vector<uint8_t> y(9, 10), u(4, 20), v(4, 40), a(9, 0);
    const Proc::BlendYuvaImage dst{y.data(), u.data(), v.data(), a.data(), 3, 2, 2, 3};
    const Proc::BlendYuvaImage src{sourceY.data(), sourceU.data(), sourceV.data(), sourceA.data(), 3, 2, 2, 3};
    Proc::AlphaOverYuva420Kernel(dst, src, 3, 3, 255);
    EXPECT_EQ(u, (std::vector<uint8_t>{0, 90, 90, 90}));
    EXPECT_EQ(v, (std::vector<uint8_t>{0, 30, 30, 30}));
    // Luma and alpha: each position under its own alpha.
    EXPECT_EQ(y, (std::vector<uint8_t>{60, 0, 60, 0, 0, 0, 60, 0, 60}));
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(a[1], 0);

    // Alpha 2 alone in a full block rounds up to 1.
    std::fill(sourceA.begin(), sourceA.end(), 0);
    sourceA[1 * 3 + 1] = 2;
    std::fill(u.begin(), u.end(), 20);
    std::fill(a.begin(), a.end(), 0);
    Proc::AlphaOverYuva420Kernel(dst, src, 3, 3, 255);
    EXPECT_EQ(u[0], 90);
}

TEST(AlphaOverYuvaKernelTest, FourTwoTwoPairsTheChromaAcrossAndKeepsTheOddColumnAlone)
{
    std::vector<uint8_t> sourceY(3, 60), sourceU(2, 90), sourceV(2, 30), sourceA{1, 0, 1};
    std::vector<uint8_t> y(3, 10), u(2, 20), v(2, 40), a(3, 0);
    const Proc::BlendYuvaImage dst{y.data(), u.data(), v.data(), a.data(), 3, 2, 2, 3};
    const Proc::BlendYuvaImage src{sourceY.data(), sourceU.data(), sourceV.data(), sourceA.data(), 3, 2, 2, 3};
    Proc::AlphaOverYuva422Kernel(dst, src, 3, 1, 255);
    EXPECT_EQ(u, (std::vector<uint8_t>{90, 90})); // (1 + 0 + 1) / 2 = 1, and 1 alone
}

TEST(AlphaOverYuvaKernelTest, AnOpaqueSourceAtFullOpacityCopiesItsColourAndMakesAlpha255)
{
    for (uint8_t destinationAlpha : {0, 77, 255}) {
        std::vector<uint8_t> sourceY(4, 60), sourceU(1, 90), sourceV(1, 30), sourceA(4, 255);
        std::vector<uint8_t> y(4, 10), u(1, 20), v(1, 40), a(4, destinationAlpha);
        const Proc::BlendYuvaImage dst{y.data(), u.data(), v.data(), a.data(), 2, 1, 1, 2};
        const Proc::BlendYuvaImage src{sourceY.data(), sourceU.data(), sourceV.data(), sourceA.data(), 2, 1, 1, 2};
        Proc::AlphaOverYuva420Kernel(dst, src, 2, 2, 255);
        EXPECT_EQ(y, sourceY);
        EXPECT_EQ(u, sourceU);
        EXPECT_EQ(v, sourceV);
        EXPECT_EQ(a, std::vector<uint8_t>(4, 255));
    }
}

} // namespace
