#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace Orvane {
class ZLabel;
}
namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Glimmora {

/// A preview tile: a picture on the left, a text above a link-styled text on
/// its right; a release of any mouse button over it is a click. The picture
/// covers its area, cropped from the middle, with its left corners rounded
/// off in backgroundColor (set by the style sheet to the tile's own), so it
/// blends into a rounded tile.
/// @code
/// tile->SetPreviewFromFile(recent.path, QSize(112, 80), recent.name, tr("Open"));
/// @endcode
class GLIMMORAUTIL_EXPORT ClickableTextImageLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ GetBackgroundColor WRITE SetBackgroundColor DESIGNABLE true STORED true)

public:
    /// The factories decode previews read from files; not owned.
    ClickableTextImageLabel(const Proc::ICoreFactories* factories, QWidget* parent);
    ~ClickableTextImageLabel() override;

    QColor GetBackgroundColor() const;
    void SetBackgroundColor(const QColor& color);

    /// A file that cannot be opened or decoded shows no picture; the texts
    /// are set all the same.
    void SetPreviewFromFile(const QString& path, QSize size, const QString& text, const QString& linkText);
    /// The size is in logical pixels. A null picture or an empty size shows
    /// no picture and still sets the texts.
    void SetPreviewPixmap(QPixmap pixmap, QSize size, const QString& text, const QString& linkText);

    QLabel* GetImageLabel() const;
    QLabel* GetTextLabel() const;
    ZLabel* GetLinkLabel() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Form;

    QColor m_backgroundColor;
    Form* m_form = nullptr;
    const Proc::ICoreFactories* m_factories = nullptr;
};

} // namespace Orvane::Glimmora
