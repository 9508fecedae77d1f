#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/Details/ActivePainter.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/StackTrace.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <stdexcept>

namespace Orvane::PhotoCore {

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetOriginalVideo()
{
    return m_workingFormat.Convert(UndoEngine().GetOriginalFrame());
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideo()
{
    return m_workingFormat.Convert(GetCurrentVideo(true));
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideoUncomposed()
{
    return m_workingFormat.Convert(GetCurrentVideo(false));
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetNamedStepVideo(const std::string& name)
{
    const int step = UndoEngine().MatchCurrentPackage(name);
    if (step == -1)
        return nullptr;
    return UndoEngine().GetStepFrame(uint32_t(step));
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetRenderedVideo(const Proc::CropInfo& margins)
{
    return m_workingFormat.Convert(GetVideoFull(margins));
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideoWithBackground()
{
    if (UndoEngine().GetSettings(-1).GetBackgroundSettings())
        return m_workingFormat.Convert(ComposeForeground());
    return m_workingFormat.Convert(GetCurrentVideo(false));
}

bool PhotoCoreImpl::IsPlainFrame()
{
    IPhotoCoreUndo& undo = UndoEngine();
    return !undo.GetStepMask(Const::NO_VALUE) && !undo.GetSettings(-1).GetBackgroundSettings();
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetCurrentVideo(bool composed)
{
    // Released after the video mutex: should the stroke end meanwhile, the
    // painter is deleted here, and the workers it joins may ask for frames.
    std::shared_ptr<Details::ActivePainter> painter;
    std::lock_guard<std::recursive_mutex> lock(m_videoMutex);
    if (m_videoFatal)
        return nullptr;
    ++m_previewCount;
    try {
        painter = ShownPainter();
        if (painter)
            if (boost::intrusive_ptr<Proc::IDataVideo> painted = painter->GetVideo(composed))
                return painted;
        IPhotoCoreUndo& undo = UndoEngine();
        boost::intrusive_ptr<Proc::IDataVideo> frame = undo.GetStepFrame(Const::NO_VALUE);
        if (!composed)
            return frame;
        const boost::intrusive_ptr<Proc::IDataVideo> mask = undo.GetStepMask(Const::NO_VALUE);
        if (!mask)
            return frame;
        // A selection shows only while the tool that made it is the current
        // one; the other tools draw over the bare image.
        const MaskInfo& info = undo.GetMaskInfo(-1);
        if (!info.ex.painterSettings || info.ex.painterSettings->GetCurrentToolID() != GetCurrentToolID())
            return frame;
        if (m_blenderRecord != info.ex.blenderInitializer) {
            m_blender = m_blendersFactory->Create(info.ex.blenderInitializer);
            m_blenderRecord = info.ex.blenderInitializer;
        }
        boost::intrusive_ptr<Proc::IDataVideo> composition;
        m_blender->Blend(composition, frame, mask, info.crop, nullptr, true, 0, 0);
        return composition;
    } catch (...) {
        // The history can no longer be shown as it is; every later request
        // answers empty rather than showing a picture that is not the image.
        m_videoFailure = std::current_exception();
        m_videoFatal = true;
        LOG(ERROR) << "FATAL ERROR: cannot get video";
        try {
            PublishThrow(m_videoFailure, "FATAL_ERROR");
        } catch (...) {
            LOG(ERROR) << "Cannot report the failed frame access: "
                       << boost::current_exception_diagnostic_information();
        }
        return nullptr;
    }
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideoFullTry(const Proc::CropInfo& margins)
{
    if (IPreviewFrameSource* const source = m_previewFrameSource) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = source->GetPreviewFrame(margins);
        if (!frame)
            boost::throw_exception(PhotoCoreException(NOT_ENOUGH_MEMORY)
                                       << TagLevelID(MESSAGE_LEVEL_WARNING) << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        return frame;
    }
    // Without the scene the image is the bare frame, cut by the margins all
    // the same: a selection cut-out lays its mask, cut to the same area,
    // over what comes back here.
    boost::intrusive_ptr<Proc::IDataVideo> frame = m_workingFormat.Convert(GetCurrentVideo(false));
    if (!frame || margins == Proc::CropInfo())
        return frame;
    const Conf::FrameInfo info = frame->GetFrameInfo();
    if (uint64_t(margins.left) + margins.right >= info.width || uint64_t(margins.top) + margins.bottom >= info.height)
        throw std::out_of_range("The margins leave nothing of the image");
    frame = frame->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    frame->Crop(margins.left, margins.top, info.width - margins.left - margins.right,
                info.height - margins.top - margins.bottom);
    return frame;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideoFull(const Proc::CropInfo& margins)
{
    try {
        return GetVideoFullTry(margins);
    } catch (...) {
        try {
            PublishThrow(std::current_exception(), "SCENE_RENDERING");
        } catch (...) {
            LOG(ERROR) << "Cannot report the failed rendering: " << boost::current_exception_diagnostic_information();
        }
        return nullptr;
    }
}

} // namespace Orvane::PhotoCore
