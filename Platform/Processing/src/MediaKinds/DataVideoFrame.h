#pragma once

#include "ConfBridge/PixFmtDescription.h"
#include "ProcBridge/IDataVideo.h"

#include <array>
#include <map>
#include <memory>

namespace Orvane::Proc {

/// The frame behind DataVideoFF: pixel memory shared by every frame object
/// made from it with Copy modes 0 and 1, and a window of it per object.
class DataVideoFrame final : public IDataVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// The first byte of a plane of the whole picture, and its pitch.
    struct PlaneMemory
    {
        uint8_t* data = nullptr;
        int64_t pitch = 0;
    };
    static constexpr uint32_t MAX_PLANES = 4;
    typedef std::array<PlaneMemory, MAX_PLANES> Planes;

    /// A new frame with memory of its own (rows 32-byte aligned). Throws
    /// ProcException for an unsupported format or size, std::bad_alloc.
    static boost::intrusive_ptr<DataVideoFrame> Allocate(PixFmt format, const Conf::FrameInfo& info);
    /// A frame over memory that `owner` keeps alive (a decoder's picture).
    static boost::intrusive_ptr<DataVideoFrame> Adopt(PixFmt format, const Conf::FrameInfo& info,
                                                      std::shared_ptr<void> owner, const Planes& planes);
    /// Throws ProcException when the frame cannot be made.
    static const PixFmtDescription& CheckFormat(PixFmt format, const Conf::FrameInfo& info);

    MediaType GetMediaType() const override;
    int64_t GetTime() const override;
    void SetTime(int64_t time) override;
    int64_t GetDuration() const override;
    void SetDuration(int64_t duration) override;

    PixFmt GetPixFmt() const override;
    Conf::FrameInfo GetFrameInfo() const override;
    uint32_t GetPlanesCount() const override;
    Details::PlaneTemplate<0> GetWritablePlane(uint32_t index) override;
    Details::PlaneTemplate<1> GetReadOnlyPlane(uint32_t index) const override;
    void GetPlanes(uint8_t* data[3], int32_t pitches[3]) override;
    void GetPlanes(const uint8_t* data[3], int32_t pitches[3]) const override;
    boost::intrusive_ptr<IDataVideo> Copy(int32_t mode) const override;
    void Crop(uint32_t x, uint32_t y, uint32_t width, uint32_t height) override;
    void SetPlane(uint32_t index, const Details::PlaneTemplate<1>& plane) override;
    void Fill(const Color& color) override;

private:
    DataVideoFrame(const PixFmtDescription& description, const Conf::FrameInfo& info, std::shared_ptr<void> owner,
                   const Planes& planes);
    DataVideoFrame(const DataVideoFrame& other);
    ~DataVideoFrame() override;

    /// The window's view of a plane of the format.
    Details::PlaneTemplate<0> WindowPlane(uint32_t index) const;

    RefCountImpl m_refCount;
    const PixFmtDescription* m_description;
    std::shared_ptr<void> m_owner;
    Planes m_planes;
    uint32_t m_x = 0;
    uint32_t m_y = 0;
    uint32_t m_width;
    uint32_t m_height;
    uint32_t m_aspectX;
    uint32_t m_aspectY;
    std::map<uint32_t, Details::PlaneTemplate<1>> m_attached;
    int64_t m_time = 0;
    int64_t m_duration = 0;
};

} // namespace Orvane::Proc
