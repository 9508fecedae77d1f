#pragma once

#include "GlimmoraUtilExport.h"

#include <QLabel>
#include <QPointer>

class QMovie;

namespace Orvane::Glimmora {

/// A label that plays an animation (GIF) from a path: while visible, or in
/// hover mode only while the mouse is over it, showing the first frame still
/// until then and keeping the frame it reached when the mouse leaves. The path
/// is the property GifPath, so a style sheet may set it
/// ("qproperty-GifPath"), which loads it as Init does.
/// @code
/// auto* step = new GifLabel(page);
/// if (!step->Init(":/training/step1.gif", true))
///     step->setText(fallback);
/// @endcode
class GLIMMORAUTIL_EXPORT GifLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString GifPath READ GetGifPath WRITE SetGifPath NOTIFY gifPathChanged DESIGNABLE true STORED true)

public:
    explicit GifLabel(QWidget* parent);
    ~GifLabel() override;

    /// Whether the path names a readable animation.
    bool Init(const QString& path, bool playOnHover);

    QString GetGifPath() const;
    /// The same path again neither reloads nor signals.
    void SetGifPath(const QString& path);

signals:
    void gifPathChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnGifPathChanged();

private:
    void Play(bool still);

    // Parented to the label's parent (to the label when it has none); the
    // guard covers the parent deleting it first.
    QPointer<QMovie> m_movie;
    QString m_path;
    bool m_playOnHover = false;
};

} // namespace Orvane::Glimmora
