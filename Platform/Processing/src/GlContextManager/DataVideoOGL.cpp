#include "GlContextManager/DataVideoOGL.h"

#include "GlContextManager/GlContextManager.h"
#include "GlContextManager/IOglTask.h"

#include "MediaKinds/MediaType.h"

#include <stdexcept>

namespace Orvane::Ogl {

namespace {

[[noreturn]] void NotImplemented()
{
    throw std::runtime_error("Not implemented");
}

} // namespace

boost::intrusive_ptr<DataVideoOGL> DataVideoOGL::Create(PixFmt format, const Conf::FrameInfo& info)
{
    return boost::intrusive_ptr<DataVideoOGL>(new DataVideoOGL(Frame::Create(format, info)));
}

DataVideoOGL::DataVideoOGL(boost::intrusive_ptr<Frame> frame) : m_frame(std::move(frame))
{
}

DataVideoOGL::~DataVideoOGL() = default;

void DataVideoOGL::AttachTask(const boost::intrusive_ptr<IOglTask>& task)
{
    if (!task)
        return;
    std::lock_guard<std::mutex> guard(m_tasksMutex);
    m_tasks.push_back(task);
}

void DataVideoOGL::Execute()
{
    std::vector<boost::intrusive_ptr<IOglTask>> tasks;
    {
        std::lock_guard<std::mutex> guard(m_tasksMutex);
        tasks.swap(m_tasks);
    }
    GlContextManager& manager = GlContextManager::GetInstance();
    for (const auto& task : tasks)
        manager.Submit(task);
}

MediaType DataVideoOGL::GetMediaType() const
{
    return MEDIA_TYPE_VIDEO;
}

int64_t DataVideoOGL::GetTime() const
{
    return m_time;
}

void DataVideoOGL::SetTime(int64_t time)
{
    m_time = time;
}

int64_t DataVideoOGL::GetDuration() const
{
    return m_duration;
}

void DataVideoOGL::SetDuration(int64_t duration)
{
    m_duration = duration;
}

PixFmt DataVideoOGL::GetPixFmt() const
{
    return m_frame->GetPixFmt();
}

Conf::FrameInfo DataVideoOGL::GetFrameInfo() const
{
    return m_frame->GetFrameInfo();
}

uint32_t DataVideoOGL::GetPlanesCount() const
{
    return static_cast<uint32_t>(m_frame->GetTexturesCount());
}

Proc::Details::PlaneTemplate<0> DataVideoOGL::GetWritablePlane(uint32_t)
{
    return Proc::Details::PlaneTemplate<0>();
}

Proc::Details::PlaneTemplate<1> DataVideoOGL::GetReadOnlyPlane(uint32_t) const
{
    return Proc::Details::PlaneTemplate<1>();
}

void DataVideoOGL::GetPlanes(uint8_t* data[3], int32_t pitches[3])
{
    for (int i = 0; i < 3; ++i) {
        data[i] = nullptr;
        pitches[i] = 0;
    }
}

void DataVideoOGL::GetPlanes(const uint8_t* data[3], int32_t pitches[3]) const
{
    for (int i = 0; i < 3; ++i) {
        data[i] = nullptr;
        pitches[i] = 0;
    }
}

boost::intrusive_ptr<Proc::IDataVideo> DataVideoOGL::Copy(int32_t mode) const
{
    if (mode == COPY_MODE_DEEP)
        NotImplemented();
    boost::intrusive_ptr<DataVideoOGL> copy(new DataVideoOGL(m_frame));
    copy->m_time = m_time;
    copy->m_duration = m_duration;
    return copy;
}

void DataVideoOGL::Crop(uint32_t, uint32_t, uint32_t, uint32_t)
{
    NotImplemented();
}

void DataVideoOGL::SetPlane(uint32_t, const Proc::Details::PlaneTemplate<1>&)
{
    NotImplemented();
}

void DataVideoOGL::Fill(const Proc::Color&)
{
    NotImplemented();
}

} // namespace Orvane::Ogl
