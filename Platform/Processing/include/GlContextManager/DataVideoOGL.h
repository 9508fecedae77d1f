#pragma once

#include "GlContextManager/Frame.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <mutex>
#include <vector>

namespace Orvane::Ogl {

class IOglTask;

/// A video frame whose pixels live in OpenGL textures (an Ogl::Frame), not in
/// system memory: its plane views are empty, and work on its pixels is done
/// by tasks attached to it and executed on the context manager's thread.
/// Operations that would need the pixels in system memory (Crop, Fill,
/// SetPlane, a deep Copy) throw std::runtime_error "Not implemented".
class PROCFRAMEWORK_EXPORT DataVideoOGL final : public Proc::IDataVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    /// A frame with new textures (Frame::Create), time 0 and duration 0.
    static boost::intrusive_ptr<DataVideoOGL> Create(PixFmt format, const Conf::FrameInfo& info);

    /// Adds a task for the next Execute.
    void AttachTask(const boost::intrusive_ptr<IOglTask>& task);
    /// Hands the attached tasks, in attach order, to the context manager's
    /// thread and forgets them; returns at once (wait on each task).
    void Execute();
    /// The textures of the picture.
    const boost::intrusive_ptr<Frame>& FrameData() const { return m_frame; }

    MediaType GetMediaType() const override;
    int64_t GetTime() const override;
    void SetTime(int64_t time) override;
    int64_t GetDuration() const override;
    void SetDuration(int64_t duration) override;

    PixFmt GetPixFmt() const override;
    Conf::FrameInfo GetFrameInfo() const override;
    uint32_t GetPlanesCount() const override;
    Proc::Details::PlaneTemplate<0> GetWritablePlane(uint32_t index) override;
    Proc::Details::PlaneTemplate<1> GetReadOnlyPlane(uint32_t index) const override;
    void GetPlanes(uint8_t* data[3], int32_t pitches[3]) override;
    void GetPlanes(const uint8_t* data[3], int32_t pitches[3]) const override;
    /// Modes 0 and 1: a new frame object over the same textures.
    boost::intrusive_ptr<Proc::IDataVideo> Copy(int32_t mode) const override;
    void Crop(uint32_t x, uint32_t y, uint32_t width, uint32_t height) override;
    void SetPlane(uint32_t index, const Proc::Details::PlaneTemplate<1>& plane) override;
    void Fill(const Proc::Color& color) override;

private:
    explicit DataVideoOGL(boost::intrusive_ptr<Frame> frame);
    ~DataVideoOGL() override;

    RefCountImpl m_refCount;
    const boost::intrusive_ptr<Frame> m_frame;
    int64_t m_time = 0;
    int64_t m_duration = 0;
    std::mutex m_tasksMutex;
    std::vector<boost::intrusive_ptr<IOglTask>> m_tasks;
};

} // namespace Orvane::Ogl
