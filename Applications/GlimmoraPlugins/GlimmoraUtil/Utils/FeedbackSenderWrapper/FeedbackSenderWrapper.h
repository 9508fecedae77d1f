#pragma once

#include "GlimmoraUtilExport.h"

#include <QObject>

#include <memory>

namespace Orvane::Glimmora {

/// The satisfaction survey: offered after the third and the sixth successful
/// save until an answer has been sent, shown whenever the user asks, and
/// its answer sent through the feedback library.
/// @code
/// wrapper.ProcessSaveSuccess();
/// wrapper.OnNpsRequested(false);   // after a save: shown only when due
/// wrapper.OnNpsRequested(true);    // the menu command
/// @endcode
/// GUI thread only; needs the application's settings managers.
class GLIMMORAUTIL_EXPORT FeedbackSenderWrapper : public QObject
{
    Q_OBJECT

public:
    static const char* const KEY_FEEDBACK_WAS_LEFT;

    FeedbackSenderWrapper();
    ~FeedbackSenderWrapper() override;

    /// Offline, a user's request says so and an automatic one does nothing.
    void OnNpsRequested(bool byUser) const;
    void ProcessSaveSuccess();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::Glimmora
