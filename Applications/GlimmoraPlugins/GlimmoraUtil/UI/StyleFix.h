#pragma once

#include "GlimmoraUtilExport.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace Orvane::Glimmora {

/// Two looks that style sheets cannot give by themselves, kept up by watching
/// the events of registered widgets: buttons get the dynamic property "hover"
/// ("true" while the mouse is over them, "false" after it leaves or the
/// button is clicked), and widgets drawn at a reduced opacity while disabled.
/// Buttons of one hover group drop the hover together, so that a set of
/// buttons that looks like one control never stays half lit.
/// @code
/// StyleFix::Instance().TrackHover(button, "zoomButtons").TrackOpacity(button, 0.5);
/// // QToolButton[hover="true"] { background: #3a3a40; }
/// @endcode
/// GUI thread only.
class GLIMMORAUTIL_EXPORT StyleFix : public QObject
{
public:
    struct StyleSettings
    {
        bool trackHover = false;
        bool trackOpacity = false;
        double disabledOpacity = 0;
        QString hoverGroup;
    };

    static StyleFix& Instance();

    /// Buttons only (QAbstractButton); anything else is ignored.
    StyleFix& TrackHover(QPointer<QWidget> widget, const QString& group);
    /// Applied from the widget's next show while disabled or enabled change.
    StyleFix& TrackOpacity(QPointer<QWidget> widget, double opacity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StyleFix(QObject* parent = nullptr);
    ~StyleFix() override;

    StyleSettings& AddWidget(QPointer<QWidget> widget);
    void SetProperty(QWidget* widget, const StyleSettings& settings, const QString& value, const char* name);
    void Forget(QWidget* widget);

    // Keyed by address: a guarded pointer turns null while its widget is
    // destroyed, which would reorder a map keyed by it.
    std::map<const QWidget*, StyleSettings> m_widgets;
    std::map<QString, std::vector<QPointer<QWidget>>> m_groups;
};

} // namespace Orvane::Glimmora
