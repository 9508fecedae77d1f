#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include <stdexcept>

namespace Orvane::PhotoCore {

void PhotoCoreImpl::LoadSession(const IPhotoCore::Initializer& initializer)
{
    m_filePath = initializer.inputFile;
    throw std::logic_error("Opening an image is not available yet");
}

void PhotoCoreImpl::SaveSession()
{
    throw std::logic_error("SaveSession is not available yet");
}

const ioPath& PhotoCoreImpl::GetFilePath() const
{
    return m_filePath;
}

ioPath PhotoCoreImpl::GetSessionFolder() const
{
    return m_sessionFolder;
}

const std::string& PhotoCoreImpl::GetSessionId() const
{
    return m_sessionId;
}

boost::intrusive_ptr<const Conf::IFormatCodecVideo>& PhotoCoreImpl::GetFormatCodec()
{
    return m_formatCodec;
}

bool PhotoCoreImpl::IsReadOnlyFormat() const
{
    return false;
}

void PhotoCoreImpl::ClearSessionRestored()
{
    m_sessionRestored = false;
}

bool PhotoCoreImpl::WasImageResized() const
{
    return m_wasResized;
}

} // namespace Orvane::PhotoCore
