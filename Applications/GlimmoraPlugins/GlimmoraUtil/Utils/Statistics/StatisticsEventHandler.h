#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Statistics/StatisticsEventHandlerUI.h"

#include <QObject>

#include <memory>
#include <string>
#include <string_view>

namespace Orvane::Glimmora {

/// Where the editor's usage events end: moved to the GUI thread and sent to
/// the active tracker. Until it is enabled the active tracker drops
/// everything; the first enabling sends one failure event per earlier run
/// that crashed and the start event; close sends the exit event. Events also
/// arrive on the connector ids TRACK_EVENT_STRING, TRACK_EVENT_STRING_VIEW
/// and TRACK_ONCE_EVENT_STRING while the sink is enabled. Made, enabled and
/// closed on the GUI thread; the three statistics operations from any.
class GLIMMORAUTIL_EXPORT StatisticsEventHandler : public QObject, public virtual StatisticsEventHandlerUI
{
    Q_OBJECT

public:
    StatisticsEventHandler();
    ~StatisticsEventHandler() override;

    /// The tracker writes the events it sends into the file from now on.
    void SetStatisticDumpFilePath(const std::string& path);
    /// Sends the exit event and deinitialises the tracker; once, at the end.
    void close();
    bool IsInitialize() const;

public slots:
    void setEnabled(bool enabled);

protected:
    void TrackEventStringInternal(const std::string& name, const PhotoCore::ParamListString& parameters) override;
    void TrackOnceEventStringInternal(const std::string& name, const PhotoCore::ParamListString& parameters) override;
    void ResetCacheInternal() override;

private slots:
    void OnTrackEventString(const std::string& name, const PhotoCore::ParamListString& parameters);
    void OnTrackEventStringView(std::string_view name, const PhotoCore::ParamListStringView& parameters);
    void OnTrackOnceEventString(const std::string& name, const PhotoCore::ParamListString& parameters);

private:
    struct Impl;

    void RegisterReceivers(bool on);
    void TrackCrashedSessions();

    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::Glimmora
