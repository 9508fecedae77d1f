// Saving the image, a copy of it, or a selection mask. Files are written
// through an atomic output, so a failed save never leaves a truncated file
// under the target's name, and never destroys the image it replaces.
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/IOExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreUtil/SaveThreadManager.h"
#include "Applications/PhotoCore/CoreUtil/SerializerHelper.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"
#include "XylIO/CoreException.h"
#include "XylIO/DataOutputFile.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <filesystem>
#include <string>

namespace Orvane::PhotoCore {

namespace {

// The first name beside the file, with the extension, that no file has:
// "photo.jpg", then "photo_1.jpg", "photo_2.jpg" and so on.
std::filesystem::path FreeCopyName(const std::filesystem::path& file, const std::string& extension)
{
    const std::filesystem::path folder = file.parent_path();
    const std::string stem = file.stem().string();
    const std::string suffix = extension.empty() || extension.front() == '.' ? extension : "." + extension;
    std::filesystem::path candidate = folder / (stem + suffix);
    for (uint64_t n = 1; std::filesystem::exists(candidate); ++n)
        candidate = folder / (stem + "_" + std::to_string(n) + suffix);
    return candidate;
}

} // namespace

ICoreEventHandler::SavedEvent PhotoCoreImpl::SaveFrame(boost::intrusive_ptr<Proc::IDataVideo> frame,
                                                       const SettingsSave& settings)
{
    if (!settings.IsEncodeMode())
        return SaveProject(settings);
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = PrepareSaveCodec(settings);
    return m_saveThreadManager->Save(frame, settings, UndoEngine().GetSettings(-1).SettingsPassThrough(),
                                     codec->GetParameters());
}

bool PhotoCoreImpl::WriteSavedBytes(const ioPath& file, const ICoreEventHandler::SavedEvent& saved)
{
    const boost::intrusive_ptr<Core::IDataOutput> output = Core::DataOutputFile::Create(file);
    const uint64_t size = saved.data ? saved.data->GetSize() : 0;
    const int64_t written = size == 0 ? 0 : output->Write(saved.data->GetData(), size);
    if (written < 0 || static_cast<uint64_t>(written) != size) {
        // The temporary file goes; the target keeps what it held.
        output->Cancel();
        return false;
    }
    return output->Close();
}

bool PhotoCoreImpl::SaveImpl(const SettingsSave& request)
{
    const SettingsSave before = m_saveSettings;
    try {
        m_saveSettings = request;
        SettingsSave written = request;
        // The bytes are written here, so the encoding must end before.
        written.SetWaitMode(true);
        if (!request.IsEncodeMode()) {
            // A project archive does not become the file the core edits.
            m_saveSettings.SetFileName(before.GetFileName());
            m_saveSettings.SetFileExt(before.GetFileExt());
            m_saveSettings.SetCodecID(before.GetCodecID());
        }
        if (VLOG_IS_ON(31))
            VLOG(31) << CoreUtil::SerializerHelper::SerializeToString(written);

        const boost::intrusive_ptr<Proc::IDataVideo> image = GetVideoFull(Proc::CropInfo());
        if (!image) {
            m_saveSettings = before;
            return false;
        }
        const ICoreEventHandler::SavedEvent saved = SaveFrame(image, written);
        if (!WriteSavedBytes(ioPath(written.GetFileName()), saved))
            boost::throw_exception(IOExceptionGlimmora(SAVE_INCOMPLETE)
                                       << TagDescription("Cannot write " + written.GetFileName())
                                       << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        ++m_applyCount;
        if (!written.GetOpenNewFile()) {
            // A copy: the core goes on editing its own file.
            m_saveSettings = before;
        } else if (written.IsEncodeMode()) {
            UndoEngine().SetFileName(written.GetFileName());
            UndoEngine().SetSaved(true);
        }
        return true;
    } catch (...) {
        // The core must not take a file it could not write for its own.
        m_saveSettings = before;
        throw;
    }
}

IPhotoCoreIO::SaveResult PhotoCoreImpl::Save(const SettingsSave& settings)
{
    try {
        return SaveImpl(settings) ? SAVED : FAILED;
    } catch (const IOExceptionGlimmora& error) {
        PublishThrow(std::make_exception_ptr(error), "SAVE");
        return IO_FAILURE_REPORTED;
    } catch (const Core::CoreException& error) {
        IOExceptionGlimmora reported(IO_ERROR);
        if (const std::string* description = boost::get_error_info<TagDescription>(error))
            reported << TagDescription(*description);
        PublishThrow(std::make_exception_ptr(reported), "SAVE");
        return IO_FAILURE_REPORTED;
    } catch (...) {
        PublishThrow(std::current_exception(), "SAVE");
        return FAILED;
    }
}

IPhotoCoreIO::SaveResult PhotoCoreImpl::SaveCopy()
{
    SettingsSave copy = m_saveSettings;
    copy.SetMetadataSettings(m_metadataSettings);
    try {
        if (PhotoUtil::FormatHelper::GetFormatDescriptionForCodec(copy.GetCodecID(), false).second.readOnly) {
            // A format the core cannot write: PNG keeps transparency, JPEG
            // for the rest.
            const AlphaRange alpha = GetAlphaRange(nullptr);
            if (alpha.hasAlpha && alpha.min < 255) {
                copy.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_PNG);
            } else {
                copy.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
                copy.SetFormatSetting(PhotoUtil::JpegFormatSettings::Create());
            }
            copy.SetFileExt("."
                            + PhotoUtil::FormatHelper::GetFormatDescriptionForCodec(copy.GetCodecID(), true)
                                  .second.extensions.front());
        }
        std::filesystem::path name = FreeCopyName(std::filesystem::u8path(copy.GetFileName()), copy.GetFileExt());
        copy.SetFileName(name.make_preferred().u8string());
    } catch (...) {
        PublishThrow(std::current_exception(), "SAVE");
        return FAILED;
    }
    return Save(copy);
}

void PhotoCoreImpl::SaveMask(const ioPath& file, boost::intrusive_ptr<Proc::IDataVideo> mask)
{
    try {
        if (!mask)
            mask = UndoEngine().GetStepMask(Const::NO_VALUE);
        if (!mask)
            boost::throw_exception(PhotoCoreException(GENERAL_ERROR) << TagDescription("There is no selection to save")
                                                                     << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        SettingsSave settings;
        settings.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_PGM);
        settings.SetFileName(file.utf8string());
        const ICoreEventHandler::SavedEvent saved = SaveFrame(mask, settings);
        if (!WriteSavedBytes(file, saved))
            boost::throw_exception(IOExceptionGlimmora(SAVE_INCOMPLETE)
                                       << TagDescription("Cannot write " + file.utf8string())
                                       << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
    } catch (...) {
        PublishThrow(std::current_exception(), "SAVE_MASK");
    }
}

} // namespace Orvane::PhotoCore
