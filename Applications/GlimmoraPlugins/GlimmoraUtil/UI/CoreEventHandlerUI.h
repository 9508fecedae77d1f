#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/EventHandlerUI.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Interfaces/ICoreEventHandler.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "GlimmoraUtilExport.h"

#include <atomic>
#include <functional>
#include <map>

class QWidget;

namespace Orvane::Glimmora {

class AfterErrorOpenController;

/// Turns a failure of an editor-core operation, thrown on a worker thread,
/// into one message box on the GUI thread: it chooses the user's text for
/// the exception, reports a usage event (the file's size and extension,
/// never its path) to the registered statistics handlers, shows the box and
/// runs what the failure calls for: the next fallback file after a failed
/// open, the download page when a newer version may help, or the callback
/// registered for the core's error code. One failure is shown at a time;
/// failures arriving meanwhile are dropped. It also shows the busy cursor
/// while the core waits.
/// @code
/// auto handler = std::make_unique<CoreEventHandlerUI>(mainWindow, fallbacks);
/// handler->SetErrorHandleCallback(PhotoCore::TEMP_STORAGE_ERROR, [this] { OpenPreferences(); });
/// handler->RegisterEventHandler(statistics);
/// controller->RegisterCoreEventHandler(handler.get());
/// @endcode
/// Made on the GUI thread; Throw may come from any thread.
class GLIMMORAUTIL_EXPORT CoreEventHandlerUI
    : public EventHandlerUI<PhotoCore::ICoreEventHandler>,
      public Core::EventHandlerList<PhotoCore::IStatisticsEventHandler, Core::SyncExecutePolicy>
{
public:
    /// `parent` parents the boxes and takes the cursor; neither is owned.
    CoreEventHandlerUI(QWidget* parent, AfterErrorOpenController* afterOpen);
    ~CoreEventHandlerUI() override;

    /// Run after the box of a failure with that code is closed with OK
    /// (code 4 offers OK and Cancel); replaces an earlier one.
    void SetErrorHandleCallback(PhotoCore::PhotoCoreError code, std::function<void()> callback);
    void SetHasMinorUpdate(bool hasMinorUpdate);

    void Throw(const ThrowEvent& event) override;
    /// On the calling thread, which must be the GUI thread.
    void Wait(bool waiting) override;
    void Saved(const SavedEvent& event) override;

protected:
    /// The handling of one failure, on the GUI thread.
    void ThrowInternal(const ThrowEvent& event);

private:
    void HandleCoreError(PhotoCore::PhotoCoreError code);
    void ReportUsage(const ThrowEvent& event, const std::string& reason);

    std::map<PhotoCore::PhotoCoreError, std::function<void()>> m_errorCallbacks;
    QWidget* m_parent;
    std::atomic<bool> m_showing{false};
    bool m_hasMinorUpdate = false;
    AfterErrorOpenController* m_afterOpen;
};

} // namespace Orvane::Glimmora
