#include "MediaGateway/PictureSizeLimit.h"

#include <atomic>

namespace Orvane::Proc {

namespace {

std::atomic<uint64_t> g_maxPixels{PictureSizeLimit::DEFAULT_MAX_PIXELS};

} // namespace

uint64_t PictureSizeLimit::GetMaxPixels()
{
    return g_maxPixels.load(std::memory_order_relaxed);
}

void PictureSizeLimit::SetMaxPixels(uint64_t pixels)
{
    g_maxPixels.store(pixels == 0 ? DEFAULT_MAX_PIXELS : pixels, std::memory_order_relaxed);
}

bool PictureSizeLimit::Allows(uint64_t width, uint64_t height)
{
    // Each side fits 32 bits in every format, so the product cannot overflow;
    // larger values are refused before they are multiplied.
    if (width > UINT32_MAX || height > UINT32_MAX)
        return false;
    return width * height <= GetMaxPixels();
}

std::string PictureSizeLimit::Describe(uint64_t width, uint64_t height)
{
    return "The picture is " + std::to_string(width) + " x " + std::to_string(height)
           + " pixels, more than the limit of " + std::to_string(GetMaxPixels()) + " pixels";
}

} // namespace Orvane::Proc
