#include "Applications/PhotoCore/Helpers/FormatHelperJpeg.h"

#include "GlimmoraOpenCVWrapper/JpegDensity.h"
#include "ProcBridge/IBlob.h"

namespace Orvane::PhotoCore::Helpers {

namespace {

/// JFIF density units: dots per inch. Other programs read a density without
/// unit as a mere aspect ratio, so the unit is always written with it.
constexpr uint8_t UNITS_DOTS_PER_INCH = 1;

} // namespace

FormatHelperJpeg::FormatHelperJpeg(const boost::intrusive_ptr<IBlob>& data) : FormatHelper(data)
{
}

FormatHelperJpeg::FormatHelperJpeg(const ioPath& path)
{
    const auto [x, y] = OpenCV::GetJpegDensity(path);
    if (x != 0 && y != 0)
        FormatHelper::SetResolution(x, y);
}

FormatHelperJpeg::~FormatHelperJpeg() = default;

void FormatHelperJpeg::SetResolution(int32_t x, int32_t y)
{
    FormatHelper::SetResolution(x, y);
    const boost::intrusive_ptr<IBlob>& data = GetData();
    if (!data)
        return;
    const auto density = OpenCV::FindJfifDensity(data->GetData(), static_cast<size_t>(data->GetSize()));
    if (!density)
        return;
    uint8_t* fields = data->GetWritableData() + density->unitsOffset;
    fields[0] = UNITS_DOTS_PER_INCH;
    fields[1] = static_cast<uint8_t>(x >> 8);
    fields[2] = static_cast<uint8_t>(x);
    fields[3] = static_cast<uint8_t>(y >> 8);
    fields[4] = static_cast<uint8_t>(y);
}

} // namespace Orvane::PhotoCore::Helpers
