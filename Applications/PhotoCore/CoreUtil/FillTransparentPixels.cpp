#include "Applications/PhotoCore/CoreUtil/FillTransparentPixels.h"

#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/ImplNames.h"
#include "ConfBridge/PixFmtDescription.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

/// The word a transparent pixel becomes and the bits that hold its alpha,
/// for a pixel read as a little-endian 32-bit word.
struct Fill
{
    uint32_t word;
    uint32_t alphaMask;
};

Fill FillFor(PixFmt format, const Proc::Color& color)
{
    switch (format) {
    case PIX_FMT_ARGB:
        return {color.argb(), 0x000000FFu};
    case PIX_FMT_RGBA:
        return {color.rgba(), 0xFF000000u};
    case PIX_FMT_ABGR:
        return {color.abgr(), 0x000000FFu};
    case PIX_FMT_BGRA:
        return {color.bgra(), 0xFF000000u};
    default:
        // No format the converter was asked for: every pixel counts as
        // opaque and nothing changes.
        return {0, 0xFFFFFFFFu};
    }
}

/// Runs `rows(first, last)` over the frame's rows, in bands on a few threads
/// for a large frame: the pass is memory-bound and a save waits for it.
template <typename Rows>
void ForRowBands(const Conf::FrameInfo& info, const Rows& rows)
{
    constexpr uint64_t BAND_PIXELS = 2'000'000;
    const uint64_t pixels = uint64_t(info.width) * info.height;
    const uint32_t bands = static_cast<uint32_t>(
        std::clamp<uint64_t>(pixels / BAND_PIXELS, 1, std::max(1u, std::min(4u, std::thread::hardware_concurrency()))));
    if (bands == 1) {
        rows(0, info.height);
        return;
    }
    std::vector<std::thread> helpers;
    const uint32_t step = (info.height + bands - 1) / bands;
    for (uint32_t first = step; first < info.height; first += step)
        helpers.emplace_back([&rows, first, last = std::min(info.height, first + step)] { rows(first, last); });
    rows(0, std::min(info.height, step));
    for (std::thread& helper : helpers)
        helper.join();
}

/// Writes each row's pixels as B, G, R: a pixel read as a little-endian word
/// becomes `toBgr(word)` (blue in the low byte), or `fill` where its alpha
/// bits are 0. Each pixel is stored as a whole word, whose fourth byte the
/// next pixel overwrites; the row's last pixel stores three bytes.
template <typename ToBgr>
void FlattenRows(const Proc::Details::PlaneTemplate<1>& source, const Proc::Details::PlaneTemplate<0>& target,
                 const Conf::FrameInfo& info, uint32_t alphaMask, uint32_t fill, ToBgr toBgr)
{
    if (info.width == 0)
        return;
    ForRowBands(info, [&](uint32_t first, uint32_t last) {
        for (uint32_t y = first; y < last; ++y) {
            const uint8_t* in = source.GetOffsetPtr(0, y);
            uint8_t* out = target.GetOffsetPtr(0, y);
            uint32_t bgr = 0;
            for (uint32_t x = 0;; ++x, in += 4, out += 3) {
                uint32_t word;
                std::memcpy(&word, in, 4);
                bgr = (word & alphaMask) != 0 ? toBgr(word) : fill;
                if (x + 1 == info.width)
                    break;
                std::memcpy(out, &bgr, 4);
            }
            std::memcpy(out, &bgr, 3);
        }
    });
}

} // namespace

boost::intrusive_ptr<Proc::IDataVideo>
FlattenTransparentPixels(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, const Proc::Color& color)
{
    const PixFmt format = frame->GetPixFmt();
    if (format != PIX_FMT_ARGB && format != PIX_FMT_RGBA && format != PIX_FMT_ABGR && format != PIX_FMT_BGRA)
        return nullptr;
    const Conf::FrameInfo info = frame->GetFrameInfo();
    boost::intrusive_ptr<Proc::IDataVideo> flat = Proc::DataVideoFF::Create(PIX_FMT_BGR24, info);
    flat->SetTime(frame->GetTime());
    flat->SetDuration(frame->GetDuration());
    const Proc::Details::PlaneTemplate<1> source = frame->GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<0> target = flat->GetWritablePlane(0);
    const uint32_t fill = uint32_t(color.b) | uint32_t(color.g) << 8 | uint32_t(color.r) << 16;
    switch (format) {
    case PIX_FMT_ARGB: // A R G B in memory: the reversed word is B G R A
        FlattenRows(source, target, info, 0x000000FFu, fill, [](uint32_t w) { return __builtin_bswap32(w); });
        break;
    case PIX_FMT_RGBA:
        FlattenRows(source, target, info, 0xFF000000u, fill,
                    [](uint32_t w) { return (w & 0xFF) << 16 | (w & 0xFF00) | (w >> 16 & 0xFF); });
        break;
    case PIX_FMT_ABGR:
        FlattenRows(source, target, info, 0x000000FFu, fill, [](uint32_t w) { return w >> 8; });
        break;
    default: // BGRA: blue, green, red are already the low bytes
        FlattenRows(source, target, info, 0xFF000000u, fill, [](uint32_t w) { return w; });
        break;
    }
    return flat;
}

boost::intrusive_ptr<Proc::IDataVideo> FillTransparentPixels(const Proc::ICoreFactories* factories,
                                                             const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                             const Proc::Color& color)
{
    // A deep copy: a shared one would write the fill into the caller's frame,
    // which is an undo step's image.
    boost::intrusive_ptr<Proc::IDataVideo> copy = frame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(copy->GetPixFmt());
    if (!description || !description->HasAlpha())
        return copy;

    static const std::vector<PixFmt> kPacked{PIX_FMT_BGRA, PIX_FMT_RGBA, PIX_FMT_ARGB, PIX_FMT_ABGR};
    if (std::find(kPacked.begin(), kPacked.end(), copy->GetPixFmt()) == kPacked.end()) {
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
            factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                                Proc::ImplNames::DEFAULT);
        converter->SetSettings(Proc::SettingsColorspaceConverter(kPacked, true));
        converter->Process(copy);
    }

    const Fill fill = FillFor(copy->GetPixFmt(), color);
    const Proc::Details::PlaneTemplate<0> plane = copy->GetWritablePlane(0);
    const uint32_t pixels = plane.GetWidth() / 4;
    // Row by row from each row's own address: rows may be padded, and a plane
    // may run bottom-up with a negative pitch.
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < pixels; ++x) {
            uint32_t word;
            std::memcpy(&word, row + 4 * x, 4);
            if ((word & fill.alphaMask) == 0)
                std::memcpy(row + 4 * x, &fill.word, 4);
        }
    }
    return copy;
}

} // namespace Orvane::PhotoCore::CoreUtil
