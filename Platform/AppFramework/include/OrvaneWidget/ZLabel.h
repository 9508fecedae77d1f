#pragma once

#include "OrvaneWidgetExport.h"

#include <QLabel>

namespace Orvane {

/// A label that keeps its full text and shows it elided at the right when
/// it does not fit (property "eliding", on by default; off, a word-wrapping
/// label shows it whole). With "clickable" it reports a left click as
/// clicked(); with "directionFix" its text stays left to right inside a
/// right-to-left layout (file names, numbers). Style sheets set all three
/// with "qproperty-". A click that activates a link is not a click.
/// @code
/// auto* caption = new ZLabel(panel);
/// caption->setOriginalText(tr("Keep the original file"));
/// caption->setEliding(false);
/// caption->setWordWrap(true);
/// @endcode
class ORVANEWIDGET_EXPORT ZLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool eliding READ isEliding WRITE setEliding)
    Q_PROPERTY(bool clickable READ isClickable WRITE setClickable)
    Q_PROPERTY(bool directionFix READ isDirectionFix WRITE setDirectionFix)

public:
    explicit ZLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit ZLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZLabel() override;

    /// The full text; what shows may be elided.
    void setOriginalText(const QString& text);
    QString originalText() const;

    bool isEliding() const;
    void setEliding(bool eliding);
    bool isClickable() const;
    void setClickable(bool clickable);
    bool isDirectionFix() const;
    void setDirectionFix(bool fix);

    QSize minimumSizeHint() const override;

signals:
    void clicked();

public slots:
    /// The same as setOriginalText.
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void UpdateShownText();

    QString m_originalText;
    bool m_eliding = true;
    bool m_clickable = false;
    bool m_directionFix = false;
    bool m_linkActivated = false;
};

} // namespace Orvane
