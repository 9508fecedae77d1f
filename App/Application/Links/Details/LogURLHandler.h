#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QFile;
class QUrl;

namespace Orvane::App {

/// Opens nothing: writes every URL it is given to a text file, one a line,
/// each flushed at once. The file is created, or emptied, at construction.
/// The test harness registers it for "http" and "https" (method "logUrls").
class LogURLHandler : public QObject
{
    Q_OBJECT

public:
    LogURLHandler(QObject* parent, const QString& fileName);
    ~LogURLHandler() override;

    Q_INVOKABLE void logUrls(const QUrl& url);

private:
    std::unique_ptr<QFile> m_file;
};

} // namespace Orvane::App
