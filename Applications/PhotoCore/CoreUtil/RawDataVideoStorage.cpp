#include "Applications/PhotoCore/CoreUtil/RawDataVideoStorage.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "XylIO/IDataInput.h"
#include "XylIO/IDataOutput.h"

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

static_assert(sizeof(Conf::FrameInfo) == 16 && std::is_trivially_copyable_v<Conf::FrameInfo>,
              "the record stores the frame info as four 32-bit fields");

struct Header
{
    int32_t format;
    Conf::FrameInfo info;
};
constexpr size_t HEADER_SIZE = sizeof(int32_t) + sizeof(Conf::FrameInfo);

/// The duration of a restored frame, in the framework's microseconds.
constexpr int64_t RESTORED_DURATION = 40000;

[[noreturn]] void Fail(const char* description)
{
    boost::throw_exception(PhotoCoreException(TEMP_STORAGE_ERROR)
                               << TagDescription(description) << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

[[noreturn]] void ReadFailed()
{
    Fail("Read from temporary storage failed");
}

void Write(Core::IDataOutput& output, const void* data, uint64_t size)
{
    if (output.Write(data, size) != static_cast<int64_t>(size))
        Fail("Write to temporary storage failed");
}

/// Reads exactly `size` bytes, however the input splits them.
bool ReadFully(Core::IDataInput& input, void* data, uint64_t size)
{
    auto* bytes = static_cast<uint8_t*>(data);
    while (size > 0) {
        const int64_t read = input.Read(bytes, size);
        if (read <= 0)
            return false;
        bytes += read;
        size -= static_cast<uint64_t>(read);
    }
    return true;
}

/// The bytes of the planes of a frame of that format and size, or nothing when
/// the format is unknown or the pixels alone need more than `available` bytes
/// (every pixel takes at least one byte of plane 0).
std::optional<uint64_t> RecordPixelBytes(const Proc::PixFmtDescription& format, const Conf::FrameInfo& info,
                                         uint64_t available)
{
    if (info.width == 0 || info.height == 0)
        return std::nullopt;
    if (info.width > available || info.height > available / info.width)
        return std::nullopt;
    uint64_t total = 0;
    for (uint32_t plane = 0; plane < format.GetPlanesCount(); ++plane)
        total += uint64_t(format.GetPlanWidthSize(info.width, plane)) * format.GetPlaneHeight(info.height, plane);
    if (total > available)
        return std::nullopt;
    return total;
}

bool IsSupported(const Proc::IFactoryDataVideo& factory, PixFmt format)
{
    const std::vector<PixFmt>& formats = factory.GetSupportedPixFmts();
    return std::find(formats.begin(), formats.end(), format) != formats.end();
}

} // namespace

void SaveRawFrame(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                  const boost::intrusive_ptr<Core::IDataOutput>& output)
{
    uint8_t header[HEADER_SIZE];
    const int32_t format = frame->GetPixFmt();
    const Conf::FrameInfo info = frame->GetFrameInfo();
    std::memcpy(header, &format, sizeof(format));
    std::memcpy(header + sizeof(format), &info, sizeof(info));
    // A header that did not go out whole would make every later read of the
    // record wrong, so it is checked like the rows.
    Write(*output, header, sizeof(header));

    // Only the planes of the pixel format: those are what a reader gets back
    // from the format and the size. Planes attached to the frame for one
    // effect's run are not part of its picture.
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(frame->GetPixFmt());
    const uint32_t planes = std::min(Proc::GetPlanesCount(frame), description ? description->GetPlanesCount() : 0u);
    for (uint32_t index = 0; index < planes; ++index) {
        const Proc::Details::PlaneTemplate<1> plane = frame->GetReadOnlyPlane(index);
        // Rows without padding between them go out in one write: a swap-out
        // is then one sequential write, whatever the output does per call.
        if (plane.GetPitch() == static_cast<int64_t>(plane.GetWidth())) {
            Write(*output, plane.GetData(), static_cast<uint64_t>(plane.GetWidth()) * plane.GetHeight());
            continue;
        }
        for (uint32_t row = 0; row < plane.GetHeight(); ++row)
            Write(*output, plane.GetOffsetPtr(0, row), plane.GetWidth());
    }
}

void LoadRawFrame(const Proc::ICoreFactories* factories, boost::intrusive_ptr<Proc::IDataVideo>& frame,
                  const boost::intrusive_ptr<Core::IDataInput>& input)
{
    uint8_t bytes[HEADER_SIZE];
    if (!ReadFully(*input, bytes, sizeof(bytes)))
        ReadFailed();
    Header header;
    std::memcpy(&header.format, bytes, sizeof(header.format));
    std::memcpy(&header.info, bytes + sizeof(header.format), sizeof(header.info));

    const Proc::IFactoryDataVideo& factory = *factories->GetDataVideoFFFactory();
    const auto format = static_cast<PixFmt>(header.format);
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(format);
    const uint64_t size = input->GetSize();
    const uint64_t position = input->GetPosition();
    const uint64_t available = size > position ? size - position : 0;
    if (!description || !IsSupported(factory, format) || !RecordPixelBytes(*description, header.info, available)) {
        LOG(WARNING) << "Raw frame record refused: format " << header.format << ", " << header.info.width << " x "
                     << header.info.height << " pixels, " << available << " bytes left";
        ReadFailed();
    }

    frame = factory.Create(format, header.info);
    frame->SetTime(0);
    frame->SetDuration(RESTORED_DURATION);

    const uint32_t planes = Proc::GetPlanesCount(frame);
    for (uint32_t index = 0; index < planes; ++index) {
        const Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(index);
        for (uint32_t row = 0; row < plane.GetHeight(); ++row) {
            if (!ReadFully(*input, plane.GetOffsetPtr(0, row), plane.GetWidth()))
                ReadFailed();
        }
    }
}

} // namespace Orvane::PhotoCore::CoreUtil
