#include "App/Application/Links/Details/LogURLHandler.h"

#include <glog/logging.h>

#include <QFile>
#include <QTextStream>
#include <QUrl>

namespace Orvane::App {

LogURLHandler::LogURLHandler(QObject* parent, const QString& fileName)
    : QObject(parent), m_file(std::make_unique<QFile>(fileName))
{
    if (!m_file->open(QIODevice::WriteOnly)) {
        // Said once here: every URL handed to this handler is dropped.
        LOG(WARNING) << "Cannot open the URL log " << fileName.toStdString() << ": "
                     << m_file->errorString().toStdString() << "; opened URLs are not logged";
        m_file.reset();
    }
}

LogURLHandler::~LogURLHandler() = default;

void LogURLHandler::logUrls(const QUrl& url)
{
    if (!m_file)
        return;
    QTextStream out(m_file.get());
    out << url.url() << Qt::endl;
}

} // namespace Orvane::App
