#include "Applications/PhotoCore/Undo/FrameStorage.h"

#include "Applications/PhotoCore/Undo/Details/FrameStorageImpl.h"
#include "ProcBridge/IDataVideo.h"

#include <utility>

namespace Orvane::PhotoCore {

FrameStorage::FrameStorage(const Proc::ICoreFactories* factories, const ioPath& folder, NameGenerator nameGenerator)
    : m_impl(std::make_unique<Impl>(factories, folder, std::move(nameGenerator)))
{
}

FrameStorage::~FrameStorage() = default;

uint32_t FrameStorage::AddFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return m_impl->AddFrame(frame);
}

boost::intrusive_ptr<Proc::IDataVideo> FrameStorage::GetFrame(uint32_t index)
{
    return m_impl->GetFrame(index);
}

boost::intrusive_ptr<Proc::IDataVideo> FrameStorage::ReplaceFrame(uint32_t index,
                                                                  const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return m_impl->ReplaceFrame(index, frame);
}

const Conf::FrameInfo& FrameStorage::GetFrameInfo(uint32_t index) const
{
    return m_impl->GetFrameInfo(index);
}

uint64_t FrameStorage::GetMemoryUsage() const
{
    return m_impl->GetMemoryUsage();
}

void FrameStorage::Truncate(uint32_t count)
{
    m_impl->Truncate(count);
}

uint32_t FrameStorage::AddSerializedFrame(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    return m_impl->AddSerializedFrame(serializer);
}

uint32_t FrameStorage::GetCount() const
{
    return m_impl->GetCount();
}

void FrameStorage::SwapOutAllExcept(const std::vector<uint32_t>& keep)
{
    m_impl->SwapOutAllExcept(keep);
}

void FrameStorage::SwapOutFrames(const std::vector<uint32_t>& indices)
{
    m_impl->SwapOutFrames(indices);
}

void FrameStorage::SetOutputFactory(OutputFactory factory)
{
    m_impl->SetOutputFactory(std::move(factory));
}

void FrameStorage::SetSynchronousSave(bool synchronous)
{
    m_impl->SetSynchronousSave(synchronous);
}

void FrameStorage::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    m_impl->Serialize(serializer);
}

void FrameStorage::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    m_impl->Deserialize(serializer);
}

} // namespace Orvane::PhotoCore
