#pragma once

#include "AppFrameworkExport.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Orvane::App {
class ICustomizationManager;
class ILinksManager;
} // namespace Orvane::App

namespace Orvane::App::Feedback {

/// Sends the user's feedback. This build has no feedback service: an answer
/// is kept as one JSON line in "feedback.jsonl" in the application's data
/// folder, and Finished reports whether it was stored. GUI thread.
class APPFRAMEWORK_EXPORT FeedbackSender : public QObject
{
    Q_OBJECT

public:
    FeedbackSender(std::shared_ptr<ICustomizationManager> customization, std::shared_ptr<ILinksManager> links,
                   QObject* parent);
    ~FeedbackSender() override;

    /// A satisfaction score with its comment; Finished follows from the
    /// event loop. Returns the request's number.
    qint64 SendNPS(int score, const QString& comment, const QString& email, const QString& details);

    /// The file answers are stored in.
    static QString StorePath();

signals:
    void Finished(qint64 request, bool ok);

private:
    std::shared_ptr<ICustomizationManager> m_customization;
    qint64 m_lastRequest = 0;
};

} // namespace Orvane::App::Feedback
