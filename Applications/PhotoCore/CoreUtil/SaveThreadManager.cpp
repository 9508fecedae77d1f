#include "Applications/PhotoCore/CoreUtil/SaveThreadManager.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/PassThroughSettings.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/CoreUtil/FillTransparentPixels.h"
#include "Applications/PhotoCore/Helpers/FormatHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsSave.h"
#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "DataAids/StreamOneFrameVideo.h"
#include "ParamCore/SettingsResizer.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "PhotoUtil/Interfaces/Helpers/ThreadWorker.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "PhotoUtil/Interfaces/Zip/BlobSerializerZip.h"
#include "PhotoUtil/Interfaces/Zip/IBlobSerializer.h"
#include "Proc/Effects/Interfaces/IEffectVideoIO.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IEncoder.h"
#include "ProcBridge/IImageMetadata.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylException/NotEnoughResource.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/DataInputString.h"
#include "XylIO/IDataOutput.h"
#include "XylIO/LockImpl.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

typedef ICoreEventHandler::SavedEvent SavedEvent;

/// The save's own copy of the caller's settings, shared by the request and
/// its event, so that later changes of the caller's settings never reach a
/// queued save.
class SettingsSaveWrapper final : public ISettingsSave
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit SettingsSaveWrapper(const SettingsSave& settings) : m_settings(settings) {}
    const SettingsSave& GetSettingsSave() const override { return m_settings; }

private:
    ~SettingsSaveWrapper() override = default;
    RefCountImpl m_refCount;
    const SettingsSave m_settings;
};

/// One queued save; `undo` set marks a project save.
struct SaveParams
{
    boost::intrusive_ptr<const Proc::IDataVideo> frame;
    boost::intrusive_ptr<ISettingsSave> settings;
    PassThroughSettings passThrough;
    Core::Property codecProperties;
    std::string sessionText;
    boost::intrusive_ptr<IPhotoCoreUndo> undo;
};

std::string DescriptionOf(const Exception& e)
{
    const std::string* description = boost::get_error_info<TagDescription>(e);
    return description && !description->empty() ? *description : std::string("Unknown io error");
}

/// What fully transparent pixels become: white, still transparent.
const Proc::Color FILL_COLOR(255, 255, 255, 0);

/// The session tree's child that holds the undo object.
const std::string UNDO_KEY("Undo");

bool IsJpeg(const SettingsSave& settings)
{
    return settings.GetCodecID() == Conf::IFormatCodecVideo::CODEC_ID_MJPEG;
}

/// An archive entry as the undo object's frame writer takes it. The writer
/// closes every output it is given, as it closes a file, while an entry
/// output of the archive cannot be closed early (it closes when released):
/// here Close releases the entry. Whether the entry reached the archive whole
/// the archive itself tells when it is finished.
class ArchiveEntryOutput final : public Core::IDataOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit ArchiveEntryOutput(boost::intrusive_ptr<Core::IDataOutput> entry) : m_entry(std::move(entry)) {}

    int64_t Write(const void* data, uint64_t size) override
    {
        const int64_t written = m_entry ? m_entry->Write(data, size) : -1;
        m_failed = m_failed || written != static_cast<int64_t>(size);
        return written;
    }
    uint64_t GetSize() const override { return Entry().GetSize(); }
    uint64_t GetPosition() const override { return Entry().GetPosition(); }
    void Seek(int64_t offset, Core::SeekOrigin origin) override { Entry().Seek(offset, origin); }
    bool Close() override
    {
        if (m_entry) {
            m_entry.reset();
            m_closed = !m_failed;
        }
        return m_closed;
    }
    void Lock() override { m_lock.Lock_Impl(); }
    bool TryLock() override { return m_lock.TryLock_Impl(); }
    void Unlock() override { m_lock.Unlock_Impl(); }

private:
    ~ArchiveEntryOutput() override = default;

    Core::IDataOutput& Entry() const
    {
        if (!m_entry)
            throw std::logic_error("The archive entry is closed");
        return *m_entry;
    }

    RefCountImpl m_refCount;
    LockImpl m_lock;
    boost::intrusive_ptr<Core::IDataOutput> m_entry;
    bool m_failed = false;
    bool m_closed = false;
};

} // namespace

class SaveThreadManager::Impl final : public PhotoUtil::ThreadWorker<SaveParams, SavedEvent>
{
public:
    Impl(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, Callback&& callback)
        : ThreadWorker("Save manager"), m_factories(factories), m_timer(timer), m_callback(std::move(callback))
    {
        Start(false);
    }

    ~Impl() override { Stop(); }

    void Queue(std::unique_ptr<SaveParams> request) { AddTask(std::move(request)); }

    SavedEvent SaveImage(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                         const boost::intrusive_ptr<ISettingsSave>& wrapper, const PassThroughSettings& passThrough,
                         const Core::Property& codecProperties) const
    {
        const SettingsSave& settings = wrapper->GetSettingsSave();
        const boost::intrusive_ptr<Proc::IDataVideo> prepared = PrepareFrame(frame, settings);
        const boost::intrusive_ptr<IBlob> encoded = Encode(prepared, settings, codecProperties);
        const boost::intrusive_ptr<Proc::IImageMetadata> metadata = settings.GetMetadataSettings().GetMetadata();
        if (!metadata)
            return SavedEvent{encoded, wrapper, true};

        const boost::intrusive_ptr<IBlob> thumbnail = MakeThumbnail(prepared, settings, codecProperties);
        if (passThrough.GetResolution() > 0)
            WritePrintResolution(settings, encoded, passThrough.GetResolution());
        // The request's own copy of the metadata (the wrapper's settings own
        // a clone), so the caller's object never changes.
        passThrough.FillMetadataSettings(metadata);
        return SavedEvent{metadata->Write(encoded, thumbnail), wrapper, true};
    }

    SavedEvent SaveProject(const boost::intrusive_ptr<ISettingsSave>& wrapper, const std::string& sessionText,
                           const boost::intrusive_ptr<IPhotoCoreUndo>& undo) const;

private:
    void Push(ParamPtr&& task) override { m_pending = std::move(task); }
    void Pop(ParamPtr& task) override { task = std::move(m_pending); }
    void Clear() override { m_pending.reset(); }
    bool HasTasks() const override { return static_cast<bool>(m_pending); }

    SavedEvent Process(const SaveParams& request) override
    {
        SavedEvent event =
            request.undo ? SaveProject(request.settings, request.sessionText, request.undo)
                         : SaveImage(request.frame, request.settings, request.passThrough, request.codecProperties);
        event.last = !HasPendingTasks();
        return event;
    }

    void OnResult(const SavedEvent& event) override
    {
        m_inCallback = true;
        m_callback(event);
        m_inCallback = false;
    }

    void OnException(const ParamPtr& request, std::exception_ptr) override
    {
        // The receiver waits for every save it started to end; a failure must
        // reach it too, as a data-less event with the settings it asked for.
        // A callback that threw has had its event already.
        if (m_inCallback || !request) {
            m_inCallback = false;
            return;
        }
        try {
            m_callback(SavedEvent{nullptr, request->settings, !HasPendingTasks()});
        } catch (const std::exception& e) {
            LOG(WARNING) << GetName() << " " << e.what();
        } catch (...) {
            LOG(WARNING) << GetName() << " Unknown error";
        }
    }

    /// The frame as the encoder gets it: transparent pixels filled and the
    /// settings' processing applied, in a frame of its own.
    boost::intrusive_ptr<Proc::IDataVideo> PrepareFrame(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                        const SettingsSave& settings) const
    {
        boost::intrusive_ptr<Proc::IDataVideo> prepared;
        // JPEG keeps no alpha: one pass gives the encoder its B, G, R, instead
        // of a full copy, a fill and two conversions of 24 megapixels.
        if (IsJpeg(settings) && settings.GetEffectsVideoSettings().empty())
            prepared = FlattenTransparentPixels(frame, FILL_COLOR);
        if (!prepared) {
            prepared = FillTransparentPixels(m_factories, frame, FILL_COLOR);
            ApplyEffects(settings, prepared);
        }
        prepared->SetTime(0);
        prepared->SetDuration(40000);
        return prepared;
    }

    /// Through the codec factory's encoder first, except for JPEG, then
    /// through the file-I/O effect.
    boost::intrusive_ptr<IBlob> Encode(const boost::intrusive_ptr<Proc::IDataVideo>& prepared,
                                       const SettingsSave& settings, const Core::Property& codecProperties) const
    {
        boost::intrusive_ptr<IBlob> result;
        if (!IsJpeg(settings))
            result = EncodeWithCodec(prepared, codecProperties);
        if (!result)
            result = EncodeWithFileIO(prepared, settings);
        if (!result) {
            boost::throw_exception(PhotoCoreException()
                                       << TagDescription("Cannot save image") << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        }
        return result;
    }

    /// The save settings' processing, in order, on the frame to encode.
    void ApplyEffects(const SettingsSave& settings, boost::intrusive_ptr<Proc::IDataVideo>& frame) const
    {
        for (const std::shared_ptr<Proc::Settings>& effectSettings : settings.GetEffectsVideoSettings()) {
            if (!effectSettings)
                continue;
            const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
                m_factories->GetEffectFactory()->CreateOneInputEffect(effectSettings->GetClassId(),
                                                                      Proc::ImplNames::DEFAULT);
            effect->SetSettings(*effectSettings);
            effect->Process(frame);
        }
    }

    boost::intrusive_ptr<IBlob> EncodeWithCodec(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                const Core::Property& codecProperties) const
    {
        for (int attempt = 1;; ++attempt) {
            try {
                const boost::intrusive_ptr<Proc::IEncoder> encoder = m_factories->GetCodecFactory()->CreateEncoder(
                    Proc::StreamOneFrameVideo::Create(frame), codecProperties);
                const boost::intrusive_ptr<Proc::IEncoderOutput> output = encoder->GetOutput();
                {
                    std::lock_guard<std::mutex> lock(m_encodeMutex);
                    encoder->Run();
                }
                return output->GetBlob();
            } catch (const Core::NotEnoughResource& e) {
                // Bounded: a resource that never comes free must not hold
                // the save, and with it the user's save, forever.
                if (attempt >= RESOURCE_ATTEMPTS) {
                    LOG(WARNING) << "Resources still short after " << attempt << " attempts: " << DescriptionOf(e);
                    return nullptr;
                }
                LOG(WARNING) << "Wait for resources";
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            } catch (const Exception& e) {
                LOG(WARNING) << DescriptionOf(e);
                return nullptr;
            }
        }
    }

    boost::intrusive_ptr<IBlob> EncodeWithFileIO(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                 const SettingsSave& settings) const
    {
        Proc::SettingsEffectVideoIO ioSettings(Proc::SettingsEffectVideoIO::Encode, std::string());
        ioSettings.SetFileExtension(settings.GetFileExt());
        ioSettings.SetCodecID(settings.GetCodecID());
        for (const boost::intrusive_ptr<PhotoUtil::IFormatSettings>& format : settings.GetFormatSettings()) {
            if (format && format->GetClassId() == PhotoUtil::JpegFormatSettings::CLASS_ID) {
                if (const auto* jpeg = dynamic_cast<const PhotoUtil::JpegFormatSettings*>(format.get()))
                    ioSettings.SetQuality(jpeg->GetQuality());
                break;
            }
        }
        boost::intrusive_ptr<IBlob> result;
        try {
            const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
                m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectVideoIO::CLASS_ID,
                                                                      Proc::ImplNames::DEFAULT);
            Proc::IEffectVideoIO* writer = dynamic_cast<Proc::IEffectVideoIO*>(effect.get());
            if (!writer) {
                LOG(WARNING) << "No file-I/O effect to encode with";
                return nullptr;
            }
            writer->SetSettings(ioSettings);
            boost::intrusive_ptr<Proc::IDataVideo> input = frame;
            std::lock_guard<std::mutex> lock(m_encodeMutex);
            writer->Process(input);
            writer->ProcessBlob(result);
        } catch (const Exception& e) {
            LOG(WARNING) << DescriptionOf(e);
            return nullptr;
        }
        return result;
    }

    /// A JPEG thumbnail of the prepared frame, whose longer side is
    /// THUMBNAIL_SIZE, or null when the settings ask for none. Made from the
    /// frame the image was encoded from, which already holds the fill and
    /// the settings' processing.
    boost::intrusive_ptr<IBlob> MakeThumbnail(const boost::intrusive_ptr<Proc::IDataVideo>& prepared,
                                              const SettingsSave& settings, const Core::Property& codecProperties) const
    {
        if (!settings.GetSaveThumbnail() || !IsJpeg(settings))
            return nullptr;
        const Conf::FrameInfo info = prepared->GetFrameInfo();
        const Conf::FrameInfo size = GetThumbnailSize(info);
        // A new frame object: the resizer replaces its pixels, never the
        // prepared frame's.
        boost::intrusive_ptr<Proc::IDataVideo> thumbnail = prepared->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
        // Averaging, so that an image shrunk 40 times does not alias. A large
        // image is first averaged over whole blocks of k by k pixels, which
        // costs a fraction of averaging over fractional areas; both steps
        // average, so the result is still a mean of what each pixel covers.
        const uint32_t block = BlockFactor(info, size);
        if (block > 1)
            Resize(thumbnail, Conf::FrameInfo(info.width / block, info.height / block, info.aspectX, info.aspectY));
        Resize(thumbnail, Conf::FrameInfo(size.width, size.height, info.aspectX, info.aspectY));

        SettingsSave thumbnailSettings(settings);
        thumbnailSettings.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
        thumbnailSettings.SetFileName(std::string());
        thumbnailSettings.SetFileExt("jpg");
        return Encode(thumbnail, thumbnailSettings, codecProperties);
    }

    void Resize(boost::intrusive_ptr<Proc::IDataVideo>& frame, const Conf::FrameInfo& size) const
    {
        Proc::SettingsResizer resizer;
        resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_STRETCH, size);
        resizer.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_REDUCE;
        resizer.oddWidthAllowed = true;
        resizer.oddHeightAllowed = true;
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsResizer::CLASS_ID,
                                                                  Proc::ImplNames::DEFAULT);
        effect->SetSettings(resizer);
        effect->Process(frame);
    }

    /// The largest k that divides both sides and still leaves at least four
    /// times the thumbnail's longer side; 1 when there is none.
    static uint32_t BlockFactor(const Conf::FrameInfo& image, const Conf::FrameInfo& thumbnail)
    {
        const uint32_t longer = std::max(image.width, image.height);
        const uint32_t target = 4 * std::max(thumbnail.width, thumbnail.height);
        for (uint32_t k = longer / std::max(target, 1u); k > 1; --k)
            if (image.width % k == 0 && image.height % k == 0)
                return k;
        return 1;
    }

    void WritePrintResolution(const SettingsSave& settings, const boost::intrusive_ptr<IBlob>& encoded,
                              double resolution) const;

    const Proc::ICoreFactories* const m_factories;
    Core::PerformanceTimer& m_timer;
    mutable std::mutex m_encodeMutex;
    ParamPtr m_pending;
    const Callback m_callback;
    // Worker thread only.
    bool m_inCallback = false;
};

SaveThreadManager::SaveThreadManager(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                     Callback&& callback)
    : m_impl(std::make_unique<Impl>(factories, timer, std::move(callback)))
{
}

SaveThreadManager::~SaveThreadManager() = default;

ICoreEventHandler::SavedEvent SaveThreadManager::Save(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                                      const SettingsSave& settings,
                                                      const PassThroughSettings& passThrough,
                                                      const Core::Property& codecProperties) const
{
    const boost::intrusive_ptr<ISettingsSave> wrapper(new SettingsSaveWrapper(settings));
    if (settings.GetWaitMode())
        return m_impl->SaveImage(frame, wrapper, passThrough, codecProperties);
    auto request = std::make_unique<SaveParams>();
    request->frame = frame;
    request->settings = wrapper;
    request->passThrough = passThrough;
    request->codecProperties = codecProperties;
    m_impl->Queue(std::move(request));
    return SavedEvent();
}

ICoreEventHandler::SavedEvent SaveThreadManager::Save(const SettingsSave& settings, std::string&& sessionText,
                                                      const boost::intrusive_ptr<IPhotoCoreUndo>& undo) const
{
    const boost::intrusive_ptr<ISettingsSave> wrapper(new SettingsSaveWrapper(settings));
    if (settings.GetWaitMode())
        return m_impl->SaveProject(wrapper, sessionText, undo);
    auto request = std::make_unique<SaveParams>();
    request->settings = wrapper;
    request->codecProperties = Core::Property(std::string());
    request->sessionText = std::move(sessionText);
    request->undo = undo;
    m_impl->Queue(std::move(request));
    return SavedEvent();
}

ICoreEventHandler::SavedEvent
SaveThreadManager::Impl::SaveProject(const boost::intrusive_ptr<ISettingsSave>& wrapper, const std::string& sessionText,
                                     const boost::intrusive_ptr<IPhotoCoreUndo>& undo) const
{
    // Read unwrapped: the session tree's name ("PhotoCoreDump") is the key of
    // the text's one member, and a wrapped read would drop it, leaving the
    // archive with a session that no reader takes for one.
    Core::Property document{std::string()};
    Core::PropertySerializer::Deserialize(document, Core::DataInputString::Create(&sessionText), false);
    if (document.Count() != 1)
        boost::throw_exception(PhotoCoreException() << TagDescription("The session text is not one tree")
                                                    << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    Core::Property& session = document[uint64_t(0)];
    const boost::intrusive_ptr<PhotoUtil::ISerializer> tree = PhotoUtil::SerializerProperty::Create(session);
    const std::string productId = tree->Get(Settings::PRODUCT_ID, std::string());

    // In memory (no path); the password is derived here and never kept.
    const boost::intrusive_ptr<PhotoUtil::IBlobSerializer> archive =
        PhotoUtil::BlobSerializerZip::Create(PhotoUtil::SaltPassword(productId), ioPath());
    undo->SetSynchronousSave(true);
    // Valid only while this save runs: the caller drops the undo object, which
    // was made for this save, afterwards.
    undo->SetOutputFactory([&archive](const ioPath&, const ioPath& file) -> boost::intrusive_ptr<Core::IDataOutput> {
        return new ArchiveEntryOutput(archive->AddBlob(file.utf8string()));
    });
    tree->Set(UNDO_KEY, static_cast<const PhotoUtil::ISerializable&>(*undo));
    {
        const boost::intrusive_ptr<Core::IDataOutput> entry = archive->AddBlob(Settings::SESSION);
        Core::PropertySerializer::Serialize(session, entry, true);
    }
    return SavedEvent{archive->Finish(), wrapper, true};
}

void SaveThreadManager::Impl::WritePrintResolution(const SettingsSave& settings,
                                                   const boost::intrusive_ptr<IBlob>& encoded, double resolution) const
{
    const double limit = std::numeric_limits<int32_t>::max();
    const int32_t dpi = static_cast<int32_t>(std::min(resolution, limit));
    Helpers::FormatHelper::Create(settings.GetCodecID(), encoded)->SetResolution(dpi, dpi);
}

Conf::FrameInfo SaveThreadManager::GetThumbnailSize(const Conf::FrameInfo& image)
{
    const uint64_t longer = std::max(image.width, image.height);
    if (longer == 0)
        return Conf::FrameInfo(1, 1);
    const auto side = [longer](uint32_t length) {
        const uint32_t scaled = static_cast<uint32_t>(uint64_t(length) * THUMBNAIL_SIZE / longer) & ~1u;
        return scaled == 0 ? 1u : scaled;
    };
    return Conf::FrameInfo(side(image.width), side(image.height));
}

} // namespace Orvane::PhotoCore::CoreUtil
