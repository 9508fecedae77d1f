#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/GifLabel.h"

#include "ZQtUtil/WidgetStyle.h"

#include <QMovie>

namespace Orvane::Glimmora {

GifLabel::GifLabel(QWidget* parent)
    : QLabel(parent)
      // A label without a parent owns its movie, which would otherwise never
      // be deleted.
      ,
      m_movie(new QMovie(parent ? static_cast<QObject*>(parent) : this))
{
    connect(this, &GifLabel::gifPathChanged, this, &GifLabel::OnGifPathChanged);
}

GifLabel::~GifLabel() = default;

bool GifLabel::Init(const QString& path, bool playOnHover)
{
    m_playOnHover = playOnHover;
    Util::ApplyWidgetStyle(this, path, "GifPath");
    return m_movie && m_movie->isValid();
}

QString GifLabel::GetGifPath() const
{
    return m_path;
}

void GifLabel::SetGifPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit gifPathChanged();
}

void GifLabel::OnGifPathChanged()
{
    if (!m_movie)
        return;
    m_movie->stop();
    m_movie->setFileName(m_path);
    if (!m_movie->isValid())
        return;
    setMovie(m_movie);
    if (isVisible())
        Play(m_playOnHover);
}

void GifLabel::Play(bool still)
{
    if (!m_movie || !m_movie->isValid())
        return;
    m_movie->start();
    if (still)
        m_movie->stop();
}

void GifLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    Play(m_playOnHover);
}

void GifLabel::hideEvent(QHideEvent* event)
{
    if (m_movie)
        m_movie->stop();
    QLabel::hideEvent(event);
}

void GifLabel::enterEvent(QEvent* event)
{
    if (m_playOnHover && m_movie && m_movie->isValid()) {
        if (m_movie->state() == QMovie::Paused)
            m_movie->setPaused(false);
        else
            m_movie->start();
    }
    QLabel::enterEvent(event);
}

void GifLabel::leaveEvent(QEvent* event)
{
    if (m_playOnHover && m_movie)
        m_movie->setPaused(true);
    QLabel::leaveEvent(event);
}

} // namespace Orvane::Glimmora
