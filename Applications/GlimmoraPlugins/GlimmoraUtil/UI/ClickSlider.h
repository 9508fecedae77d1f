#pragma once

#include "GlimmoraUtilExport.h"

#include <QSlider>
#include <QString>

#include <functional>

namespace Orvane::Glimmora {

/// The horizontal slider of the editor's panels. The theme colours it through
/// six properties; once its range reaches below zero the groove is filled
/// from the centre towards the handle, so that a setting whose neutral value
/// is 0 shows at a glance which side it leans to. Keys and the wheel never
/// move it: panels scroll under the wheel, and a key meant for the canvas
/// must not nudge a setting. A press first tells the workspace to take the
/// focus (on the objects connector) and announces the change about to start.
/// @code
/// // Orvane--Glimmora--ClickSlider { qproperty-fillColor: "#00C4FF"; }
/// auto* slider = new ClickSlider(panel);
/// slider->setObjectName("sliderExposure"); // the groove rule selects on the name
/// slider->setMinimum(-100);                // switches to the centre fill
/// slider->setMaximum(100);
/// @endcode
class GLIMMORAUTIL_EXPORT ClickSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QString fillColor READ GetFillColor WRITE SetFillColor NOTIFY needUpdateStyle
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString fillColorDisabled READ GetFillColorDisabled WRITE SetFillColorDisabled NOTIFY needUpdateStyle
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString fillColorHover READ GetFillColorHover WRITE SetFillColorHover NOTIFY needUpdateStyle
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString bgColor READ GetBgColor WRITE SetBgColor NOTIFY needUpdateStyle
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString bgColorDisabled READ GetBgColorDisabled WRITE SetBgColorDisabled NOTIFY needUpdateStyle
                   DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString bgColorHover READ GetBgColorHover WRITE SetBgColorHover NOTIFY needUpdateStyle
                   DESIGNABLE true SCRIPTABLE true STORED true)

public:
    /// The dynamic property the theme selects the groove kind on, and its values.
    static const char* SLIDER_FILL_TYPE_TAG;
    static const char* SLIDER_FILL_START_TO_END;
    static const char* SLIDER_FILL_CENTER;
    /// Set by an owner that colours the groove itself: no centre fill then.
    static const char* SLIDER_FILL_CUSTOM;

    /// Builds the groove sheet of one slider from (fill, fill disabled, fill
    /// hover, background, background disabled, background hover).
    using StyleFunction = std::function<void(QAbstractSlider*, QString, QString, QString, QString, QString, QString)>;

    explicit ClickSlider(QWidget* parent = nullptr);
    ~ClickSlider() override;

    /// Hides QSlider's setter: a minimum below zero switches the groove to the
    /// centre fill, unless the fill type is "custom". It never switches back.
    void setMinimum(int minimum);

    QString GetFillColor() const { return m_fillColor; }
    QString GetFillColorDisabled() const { return m_fillColorDisabled; }
    QString GetFillColorHover() const { return m_fillColorHover; }
    QString GetBgColor() const { return m_bgColor; }
    QString GetBgColorDisabled() const { return m_bgColorDisabled; }
    QString GetBgColorHover() const { return m_bgColorHover; }
    /// Each setter emits needUpdateStyle only when the colour changes.
    void SetFillColor(const QString& color);
    void SetFillColorDisabled(const QString& color);
    void SetFillColorHover(const QString& color);
    void SetBgColor(const QString& color);
    void SetBgColorDisabled(const QString& color);
    void SetBgColorHover(const QString& color);

signals:
    /// A mouse press is about to move the slider.
    void sliderPressedBeforeChanged();
    void setWorkspaceFocus(bool focus);
    void needUpdateStyle();

public slots:
    /// Also rebuilds the groove when the value stays the same.
    void setValue(int value);
    void updateStyle();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetColor(QString& member, const QString& color);

    StyleFunction m_styleFunction;
    QString m_fillColor;
    QString m_fillColorDisabled;
    QString m_fillColorHover;
    QString m_bgColor;
    QString m_bgColorDisabled;
    QString m_bgColorHover;
};

} // namespace Orvane::Glimmora
