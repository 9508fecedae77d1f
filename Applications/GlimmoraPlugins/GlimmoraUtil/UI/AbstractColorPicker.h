#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QObject>

namespace Orvane::Glimmora {

/// How a colour button obtains a new colour: a popup with a palette, a click
/// into a widget on screen, ... The button calls pick() and takes what it
/// returns; a picker may also offer a colour later, outside pick(), through
/// colorChanged (a colour taken from the screen after its popup has closed).
/// @code
/// button->setPicker(new PopupColorPicker(button));
/// @endcode
class GLIMMORAUTIL_EXPORT AbstractColorPicker : public QObject
{
    Q_OBJECT

public:
    AbstractColorPicker();
    explicit AbstractColorPicker(QObject* parent);
    ~AbstractColorPicker() override;

    /// Runs the picking and returns the chosen colour; an invalid colour
    /// means that nothing was chosen.
    virtual QColor pick() = 0;
    /// Ends a picking that is under way.
    virtual void stop() = 0;

signals:
    void colorChanged(QColor color);

public slots:
    /// The colour chosen at present, which the picker starts from.
    virtual void setColor(const QColor& color) = 0;
};

} // namespace Orvane::Glimmora
