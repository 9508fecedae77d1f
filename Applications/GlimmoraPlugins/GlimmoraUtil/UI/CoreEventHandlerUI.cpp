#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/CoreEventHandlerUI.h"

#include "App/Application/Application.h"
#include "AppKernel/ILinksManager.h"
#include "AppKernel/URLKeys.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/AfterErrorOpenController.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ExceptionUserDescription.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/GlimmoraAlertBox.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/GlimmoraPlugins/Interfaces/ExceptionBackgroundFileOpen.h"
#include "Applications/PhotoCore/Core/DownloadExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/IOExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/OpenExceptionGlimmora.h"
#include "Applications/PhotoCore/Core/SaveFileExceptionGlimmora.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"
#include "ProcBridge/ErrorInfo.h"
#include "XylException/MemoryException.h"
#include "ZQtUtil/FormatFileSize.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/exception/get_error_info.hpp>
#include <glog/logging.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

#include <new>

namespace Orvane::Glimmora {

namespace {

using Statistics = PhotoCore::IStatisticsEventHandler;

// Clears the showing flag however the handling ends.
class ShowingGuard
{
public:
    explicit ShowingGuard(std::atomic<bool>& flag) : m_flag(flag) {}
    ~ShowingGuard() { m_flag = false; }
    ShowingGuard(const ShowingGuard&) = delete;
    ShowingGuard& operator=(const ShowingGuard&) = delete;

private:
    std::atomic<bool>& m_flag;
};

std::string DescriptionOrUnknown(const Exception& exception)
{
    const std::string* description = boost::get_error_info<TagDescription>(exception);
    return description ? *description : std::string("Unknown error");
}

QString FileParameter(const std::map<std::string, std::string>& parameters)
{
    const auto found = parameters.find(Statistics::KEY_FILE_NAME);
    return found == parameters.end() ? QString() : QString::fromStdString(found->second);
}

// The state of one failure while it is classified.
struct Failure
{
    int level = 1;
    QString text;
    std::string reason;
    std::string details;
    bool generic = true;
    bool fallbackOpened = false;
    PhotoCore::PhotoCoreError code = PhotoCore::PhotoCoreError(0);
    std::function<void()> followUp = [] {};

    QString Describe(const Exception& exception)
    {
        bool unknown = true;
        const QString description = GetExceptionUserDescription(exception, unknown);
        generic = unknown;
        return description;
    }

    template <class E>
    void FileFailure(const E& exception, const QString& file)
    {
        reason = DescriptionOrUnknown(exception);
        details = boost::diagnostic_information(exception, true);
        const QString description = Describe(exception);
        text = file.isEmpty() ? QString() : description.arg(file);
    }

    void TakeCode(const Exception& exception)
    {
        if (const auto* found = boost::get_error_info<PhotoCore::TagPhotoCoreErrorCode>(exception))
            code = *found;
    }
};

} // namespace

CoreEventHandlerUI::CoreEventHandlerUI(QWidget* parent, AfterErrorOpenController* afterOpen)
    : m_parent(parent), m_afterOpen(afterOpen)
{
}

CoreEventHandlerUI::~CoreEventHandlerUI() = default;

void CoreEventHandlerUI::SetErrorHandleCallback(PhotoCore::PhotoCoreError code, std::function<void()> callback)
{
    m_errorCallbacks[code] = std::move(callback);
}

void CoreEventHandlerUI::SetHasMinorUpdate(bool hasMinorUpdate)
{
    m_hasMinorUpdate = hasMinorUpdate;
}

void CoreEventHandlerUI::Throw(const ThrowEvent& event)
{
    if (m_showing.exchange(true))
        return;
    const ThrowEvent copy = event;
    Forward([this, copy] { ThrowInternal(copy); });
}

void CoreEventHandlerUI::Wait(bool waiting)
{
    if (m_parent)
        m_parent->setCursor(waiting ? Qt::BusyCursor : Qt::ArrowCursor);
}

void CoreEventHandlerUI::Saved(const SavedEvent&)
{
}

void CoreEventHandlerUI::HandleCoreError(PhotoCore::PhotoCoreError code)
{
    const auto found = m_errorCallbacks.find(code);
    if (found != m_errorCallbacks.end() && found->second)
        found->second();
}

void CoreEventHandlerUI::ThrowInternal(const ThrowEvent& event)
{
    ShowingGuard guard(m_showing);
    if (!event.error)
        return;

    Failure failure;
    const QString file = FileParameter(event.parameters);
    const QString fileName = file.isEmpty() ? QString() : QFileInfo(file).fileName();
    try {
        std::rethrow_exception(event.error);
    } catch (const PhotoUtil::ImageLoaderException& e) {
        failure.FileFailure(e, fileName);
    } catch (const PhotoCore::DownloadExceptionGlimmora& e) {
        failure.FileFailure(e, file);
    } catch (const ExceptionBackgroundFileOpen& e) {
        failure.FileFailure(e, fileName);
    } catch (const PhotoCore::OpenExceptionGlimmora& e) {
        failure.FileFailure(e, fileName);
        failure.fallbackOpened = m_afterOpen && m_afterOpen->AlreadyOpened();
        // A sequence whose last fallback failed too is closed as well (the
        // controller resets), so that a later failure is shown again rather
        // than taken for another fallback.
        if (m_afterOpen && (!m_afterOpen->IsEmpty() || failure.fallbackOpened)) {
            AfterErrorOpenController* afterOpen = m_afterOpen;
            failure.followUp = [afterOpen] { afterOpen->OpenFile(); };
        }
    } catch (const PhotoCore::SaveFileExceptionGlimmora& e) {
        failure.reason = DescriptionOrUnknown(e);
        failure.details = boost::diagnostic_information(e, true);
        const std::string* folder = boost::get_error_info<TagFilename>(e);
        failure.text =
            failure.Describe(e).arg(folder ? QString::fromStdString(*folder) : QStringLiteral("Unknown folder"));
    } catch (const PhotoCore::IOExceptionGlimmora& e) {
        failure.reason = failure.Describe(e).toStdString();
        failure.details = boost::diagnostic_information(e, true);
        failure.TakeCode(e);
    } catch (const PhotoCore::PhotoCoreException& e) {
        failure.text = failure.Describe(e);
        failure.reason = failure.text.toStdString();
        failure.details = boost::diagnostic_information(e, true);
        if (const auto* level = boost::get_error_info<PhotoCore::TagLevelID>(e))
            if (*level >= 0 && *level <= 2)
                failure.level = *level;
        failure.TakeCode(e);
    } catch (const Core::MemoryException& e) {
        failure.reason = failure.Describe(e).toStdString();
        failure.details = boost::diagnostic_information(e, true);
        failure.text = GetNotEnoughMemoryUserDescription();
    } catch (const Exception& e) {
        failure.text = failure.Describe(e);
        failure.reason = failure.text.toStdString();
        failure.details = boost::diagnostic_information(e, true);
    } catch (const std::bad_alloc& e) {
        failure.reason = e.what();
        failure.text = GetNotEnoughMemoryUserDescription();
    } catch (const std::exception& e) {
        failure.reason = e.what();
        failure.text = QString::fromUtf8(e.what());
    } catch (...) {
        // Nothing may escape into the event loop: an unknown failure is
        // shown with the generic text.
        failure.reason = "Unknown exception";
        failure.text = failure.Describe(Exception());
    }

    if (!event.name.empty())
        ReportUsage(event, failure.reason);

    if (failure.fallbackOpened) {
        failure.followUp();
        return;
    }

    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (failure.generic && m_hasMinorUpdate) {
        failure.text = GetUnknownErrorMinorUpdateUserDescription();
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    } else if (failure.code == PhotoCore::TEMP_STORAGE_ERROR) {
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
    }
    if (failure.text.isEmpty())
        return;

    GlimmoraAlertBox box(static_cast<Util::AlertBox::Level>(failure.level), failure.text, buttons, m_parent,
                         Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setIconPixmap(
        QPixmap(failure.level == 1 ? ":/GlimmoraUtil/error_icon.png" : ":/GlimmoraUtil/screamer_icon.png"));
    StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.setDefaultButton(QMessageBox::Ok);
    const bool offerUpdate = m_hasMinorUpdate;
    const QMessageBox::StandardButton answer = box.Exec();
    LOG(WARNING) << failure.reason;
    if (!failure.details.empty())
        LOG(WARNING) << failure.details;

    if (answer != QMessageBox::Ok) {
        if (m_afterOpen)
            m_afterOpen->Reset();
        return;
    }
    failure.followUp();
    if (failure.generic && offerUpdate) {
        if (auto* app = qobject_cast<App::Application*>(QCoreApplication::instance()))
            if (std::shared_ptr<App::ILinksManager> links = app->GetLinksManager())
                links->OpenUrl(DOWNLOAD_URL_checkupdatest);
    } else if (failure.code != 0) {
        HandleCoreError(failure.code);
    }
}

void CoreEventHandlerUI::ReportUsage(const ThrowEvent& event, const std::string& reason)
{
    std::map<std::string, std::string> parameters = event.parameters;
    const auto file = parameters.find(Statistics::KEY_FILE_NAME);
    if (file != parameters.end()) {
        // The path stays private: only its size and kind are reported.
        const QFileInfo info(QString::fromStdString(file->second));
        parameters.erase(file);
        parameters.emplace(Statistics::KEY_SIZE, Util::FormatFileSize(info.size(), 1, 0, 1024).toStdString());
        parameters.emplace(Statistics::KEY_FILE_EXTENSION, info.suffix().toStdString());
    }
    parameters.emplace(Statistics::KEY_ACTION_NAME, event.name);
    parameters.emplace(Statistics::KEY_ERROR_REASON, reason);
    NotifyAll([&](Statistics* handler) { handler->TrackEventString(Statistics::NAME_PROGRAM_ERROR, parameters); });
}

} // namespace Orvane::Glimmora
