#include "Platform/Processing/src/MediaKinds/FactoryDataVideo.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"

namespace Orvane::Proc {

FactoryDataVideo::FactoryDataVideo()
{
    for (const PixFmtDescription& description : PixFmtDescription::GetPixelFormatDescroptionsList())
        m_formats.push_back(description.GetPixFmt());
}

FactoryDataVideo::~FactoryDataVideo() = default;

const std::vector<PixFmt>& FactoryDataVideo::GetSupportedPixFmts() const
{
    return m_formats;
}

boost::intrusive_ptr<IDataVideo> FactoryDataVideo::Create(PixFmt format, const Conf::FrameInfo& info) const
{
    return DataVideoFrame::Allocate(format, info);
}

} // namespace Orvane::Proc
