#pragma once

#include "GlimmoraUtilExport.h"

#include <QFrame>
#include <QString>

namespace Orvane::Glimmora {

/// A label that wraps its text into as many lines as its height holds and
/// ends the last of them with an ellipsis; the whole text is its tool tip.
/// The text is translated when it is painted, so a language change only
/// repaints. Subclasses may narrow the last line (Width) or rework it before
/// it is drawn (PrepareLastRowText), for example to keep an extension visible.
/// @code
/// auto* name = new ElidedLabel(tile);
/// name->SetOriginText(QString::fromStdString(file.name));
/// @endcode
class GLIMMORAUTIL_EXPORT ElidedLabel : public QFrame
{
public:
    explicit ElidedLabel(QWidget* parent);
    ~ElidedLabel() override;

    /// Also sets the tool tip and a minimum height of one line of the
    /// style sheet's font.
    virtual void SetOriginText(const QString& text);
    virtual const QString GetOriginText() const;
    /// Takes effect at the next repaint.
    void SetAlignment(Qt::Alignment alignment);

protected:
    /// The width the last line is elided to.
    virtual int Width() const;
    /// May change the elided last line before it is drawn.
    virtual void PrepareLastRowText(QString& text);

    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_originText;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

} // namespace Orvane::Glimmora
