#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Details/ProjectArchive.h"
#include "Applications/PhotoCore/Core/Details/ProjectHistory.h"
#include "Applications/PhotoCore/Core/Details/SessionDocument.h"
#include "Applications/PhotoCore/Core/Details/SessionFile.h"
#include "Applications/PhotoCore/Core/EventPublications.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/CoreUtil/SaveThreadManager.h"
#include "Applications/PhotoCore/Helpers/IOHelper.h"
#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylException/Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <exception>
#include <filesystem>

namespace Orvane::PhotoCore {

namespace {

// The frame timing of a still image, as the raw-frame loader and the frame
// encoder give it.
const int64_t kFrameTime = 0;
const int64_t kFrameDuration = 40000;
const int kOpenModeNotSaved = 2;
// The frame status that tells the views the restored session is no longer
// shown as such.
const int32_t kSessionRestoreCleared = 9;

std::string SessionErrorText(const Exception& error)
{
    const std::string* description = boost::get_error_info<TagDescription>(error);
    return description ? *description : std::string("Unknown exception");
}

[[noreturn]] void ThrowNoHistory()
{
    boost::throw_exception(PhotoCoreException() << TagDescription("The last session holds no undo history")
                                                << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

} // namespace

void PhotoCoreImpl::LoadSession(const IPhotoCore::Initializer& initializer)
{
    // Every open ends with the opened file's codec in the save settings, also
    // when it fails.
    struct SaveCodecId
    {
        ~SaveCodecId()
        {
            if (core.m_formatCodec)
                core.m_saveSettings.SetCodecID(core.m_formatCodec->GetCodecID());
        }
        PhotoCoreImpl& core;
    } saveCodecId{*this};

    const ioPath sessionFile = Details::SessionFile::GetPath(m_sessionFolder, m_sessionId);
    if (!sessionFile.empty()) {
        try {
            Details::ProjectArchive::Unpack(initializer.inputFile, sessionFile, PhotoUtil::SaltPassword(m_productId));
            if (std::filesystem::exists(sessionFile.native())) {
                LOG(INFO) << "Trying to load last session";
                LoadSessionImpl(Details::SessionFile::Read(sessionFile));
                LOG(INFO) << "Last session loaded";
                return;
            }
        } catch (const Exception& error) {
            LOG(WARNING) << sessionFile.utf8string() << ": " << SessionErrorText(error);
        } catch (const std::exception& error) {
            LOG(WARNING) << sessionFile.utf8string() << ": " << error.what();
        }
    }
    LOG(INFO) << "Trying to create new session";
    CreateNewSession(initializer);
    LOG(INFO) << "New session created";
}

void PhotoCoreImpl::LoadSessionImpl(const Core::Property& root)
{
    // Everything is read aside first: a session that fails half-way must not
    // leave its file, codec or save settings behind in the new session that
    // replaces it.
    Details::SessionDocument document = Details::SessionDocument::Read(root, m_productId, m_version);
    const boost::intrusive_ptr<IPhotoCoreUndo> undo =
        IPhotoCoreUndo::Create(m_factories, m_sessionFolder, m_nameGenerator);
    Core::Property& tree = const_cast<Core::Property&>(root);
    if (!PhotoUtil::SerializerProperty::Create(tree)->Get(Settings::UNDO, *undo) || undo->GetStepCount() == 0)
        ThrowNoHistory();
    // A missing or broken frame file fails the restore here, not at the
    // first look at the image.
    undo->GetStepFrame(-1);
    undo->GetStepMask(-1);

    m_filePath = ioPath(document.file);
    m_formatCodec = document.codec;
    m_undo = undo;
    m_metadataSettings = document.metadata;
    m_saveSettings = document.saveSettings;
    if (document.brush) {
        m_brushSettings = document.brush;
        m_brush = CoreUtil::PhotoCoreBrush::Create(m_factories, *m_brushSettings);
    }
    if (document.painter)
        m_painterSettings = document.painter;
    m_customFrameSettings = new CustomFrameSettings(document.customFrame);
    m_uiProperty = std::move(document.uiSettings);
    m_uiSerializer = PhotoUtil::SerializerProperty::Create(m_uiProperty);
    m_sessionRestored = true;
}

void PhotoCoreImpl::CreateNewSession(const IPhotoCore::Initializer& initializer)
{
    VLOG(30) << "Trying to create image metadata";
    m_metadataSettings.CreateMetadata(initializer.inputFile, m_formatCodec);
    m_filePath = ioPath(m_saveSettings.GetFileName());

    VLOG(30) << "Trying to decode image";
    const bool codecWasEmpty = !m_formatCodec;
    boost::intrusive_ptr<Proc::IDataVideo> frame = m_imageLoader.LoadFrame(
        initializer.thumbnail, initializer.inputFile, m_formatCodec, m_metadataSettings.GetMetadata());
    frame->SetTime(kFrameTime);
    frame->SetDuration(kFrameDuration);
    if (codecWasEmpty)
        m_metadataSettings.SetFormatCodecParameters(m_formatCodec);

    VLOG(30) << "Trying to prepare image";
    SettingsCore settings = PrepareImage(frame, initializer);
    settings.SettingsEffects().PackageSettings().SetPackageName(
        IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    settings.SettingsGeneral().SetFileName(initializer.inputFile);

    VLOG(30) << "Trying to create undo storage";
    m_undo = IPhotoCoreUndo::Create(m_factories, m_sessionFolder, initializer.nameGenerator);
    const MaskInfo maskInfo(Proc::CropInfo(),
                            MaskInfo::MaskInfoEx(Blender::IBlender::Initializer(Blender::IBlender::Initializer::Palette,
                                                                                Proc::Color::Black(0), false)));
    m_undo->AddStep(settings, frame, nullptr, maskInfo);
    m_undo->SetSaved(initializer.openMode != kOpenModeNotSaved);
}

SettingsCore PhotoCoreImpl::PrepareImage(boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                         const IPhotoCore::Initializer& initializer)
{
    m_converter->Process(frame);
    SettingsCore settings;
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = m_metadataSettings.GetMetadata();

    VLOG(30) << "Trying to check resolution";
    Helpers::IOHelper::LoadPrepareResolution(settings, initializer.inputFile,
                                             m_formatCodec ? m_formatCodec->GetCodecID() : std::string(), metadata);
    VLOG(30) << "Trying to check aspect";
    Helpers::IOHelper::LoadPrepareAspect(m_factories, m_timer, settings, frame, metadata);
    VLOG(30) << "Trying to check compression";
    Helpers::IOHelper::LoadPrepareCompression(m_metadataSettings);

    const Conf::FrameInfo before = frame->GetFrameInfo();
    VLOG(30) << "Trying to check image size";
    Helpers::IOHelper::LoadPrepareResize(m_factories, m_timer, frame, initializer.targetWidth,
                                         initializer.targetHeight);
    const Conf::FrameInfo after = frame->GetFrameInfo();
    if (after.width != before.width || after.height != before.height || after.aspectX != before.aspectX
        || after.aspectY != before.aspectY) {
        VLOG(30) << "Original image was resized to " << after.width << "x" << after.height;
        m_wasResized = true;
    }
    return settings;
}

std::string PhotoCoreImpl::SerializeSession(const boost::intrusive_ptr<IPhotoCoreUndo>& undo,
                                            const PhotoCore::MetadataSettings& metadata, bool painterSettings) const
{
    try {
        return Details::SessionDocument::Write(
            {m_productId, m_version, m_filePath.utf8string(), m_formatCodec.get(), undo.get(), metadata, m_saveSettings,
             painterSettings ? m_brushSettings.get() : nullptr, painterSettings ? m_painterSettings.get() : nullptr,
             m_customFrameSettings ? *m_customFrameSettings : CustomFrameSettings(), m_uiProperty});
    } catch (const Exception& error) {
        LOG(ERROR) << "A Orvane::Exception-based exception has been caught: " << SessionErrorText(error) << "\n";
    } catch (const std::exception& error) {
        LOG(ERROR) << "An std::exception-based exception has been caught: " << error.what() << std::endl;
    } catch (...) {
        LOG(ERROR) << "An unknown exception has been caught: " << boost::current_exception_diagnostic_information();
    }
    return std::string();
}

void PhotoCoreImpl::SaveSession()
{
    const ioPath sessionFile = Details::SessionFile::GetPath(m_sessionFolder, m_sessionId);
    if (m_sessionSavingOff || sessionFile.empty())
        return;
    const std::string text = SerializeSession(m_undo, m_metadataSettings, true);
    if (text.empty()) {
        m_sessionSavingOff = true;
        return;
    }
    try {
        Details::SessionFile::Write(sessionFile, text);
    } catch (const Exception& error) {
        LOG(ERROR) << sessionFile.utf8string() << ": " << SessionErrorText(error);
    } catch (const std::exception& error) {
        LOG(ERROR) << sessionFile.utf8string() << ": " << error.what();
    }
}

ICoreEventHandler::SavedEvent PhotoCoreImpl::SaveProject(const SettingsSave& settings)
{
    const boost::intrusive_ptr<IPhotoCoreUndo> compacted =
        IPhotoCoreUndo::Create(m_factories, m_sessionFolder, m_nameGenerator);
    Details::ProjectHistory::Compact(UndoEngine(), *compacted);
    std::string text = SerializeSession(nullptr, settings.GetMetadataSettings(), false);
    if (text.empty())
        boost::throw_exception(PhotoCoreException() << TagDescription("Cannot describe the project's session")
                                                    << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    return m_saveThreadManager->Save(settings, std::move(text), compacted);
}

void PhotoCoreImpl::ClearSessionRestored()
{
    m_sessionRestored = false;
    if (m_undo)
        PublishDrawerEventFrame(*m_undo, {{std::string(), std::string(), -1}, kSessionRestoreCleared});
}

bool PhotoCoreImpl::IsSessionRestored() const
{
    return m_sessionRestored;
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
    return PhotoUtil::FormatHelper::GetFormatDescriptionForCodec(m_saveSettings.GetCodecID(), false).second.readOnly;
}

bool PhotoCoreImpl::WasImageResized() const
{
    return m_wasResized;
}

} // namespace Orvane::PhotoCore
