#pragma once

#include <QString>
#include <QWidget>

namespace Orvane::Util {

/// The hidden child through which a style sheet lays out its parent's
/// layout. Style sheets only write declared properties, so the controller
/// declares them and the sheet selects it under the parent:
/// "#panel > Orvane--Util--LayoutController { qproperty-layoutSpacing: 6; }".
class LayoutController : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString layoutMargins READ GetMargins WRITE SetMargins)
    Q_PROPERTY(int layoutSpacing READ GetSpacing WRITE SetSpacing)
    Q_PROPERTY(QString layoutAlignment READ GetAlignment WRITE SetAlignment)

public:
    explicit LayoutController(QWidget* parent);

    static LayoutController* Of(QWidget* widget);

    QString GetMargins() const { return m_margins; }
    void SetMargins(const QString& margins);
    int GetSpacing() const { return m_spacing; }
    void SetSpacing(int spacing);
    QString GetAlignment() const { return m_alignment; }
    void SetAlignment(const QString& alignment);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QString m_margins;
    int m_spacing = -1;
    QString m_alignment;
};

} // namespace Orvane::Util
