#include "FeedbackKit/FeedbackSender.h"

#include "AppKernel/ICustomizationManager.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTimer>

namespace Orvane::App::Feedback {

FeedbackSender::FeedbackSender(std::shared_ptr<ICustomizationManager> customization, std::shared_ptr<ILinksManager>,
                               QObject* parent)
    : QObject(parent), m_customization(std::move(customization))
{
}

FeedbackSender::~FeedbackSender() = default;

QString FeedbackSender::StorePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("feedback.jsonl");
}

qint64 FeedbackSender::SendNPS(int score, const QString& comment, const QString& email, const QString& details)
{
    const qint64 request = ++m_lastRequest;
    QJsonObject answer;
    answer.insert("kind", "nps");
    answer.insert("score", score);
    answer.insert("comment", comment);
    answer.insert("email", email);
    answer.insert("details", details);
    answer.insert("time", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    if (m_customization)
        answer.insert("product", QString::fromStdString(m_customization->GetProductId()));

    const QString path = StorePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const QByteArray line = QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n';
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(line) == line.size();
    // A sender answers later, as a network request would; callers connect
    // after calling.
    QTimer::singleShot(0, this, [this, request, ok] { emit Finished(request, ok); });
    return request;
}

} // namespace Orvane::App::Feedback
