#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QObject>

namespace Orvane::Glimmora {

/// Takes a colour from any pixel of any screen. While picking, every screen
/// is covered by a nearly transparent view with a pipette cursor and a loupe
/// beside it; a left release takes the colour under the cursor, Escape, a
/// key or the application losing activation cancels.
/// @code
/// auto* pipette = new Pipette(picker);
/// connect(pipette, &Pipette::colorSelected, picker, &Picker::OnScreenColor);
/// pipette->startPicking();
/// @endcode
class GLIMMORAUTIL_EXPORT Pipette : public QObject
{
    Q_OBJECT

public:
    explicit Pipette(QObject* parent);
    ~Pipette() override;

    /// Invalid from the start of a picking until a colour is taken.
    const QColor& currentColor() const;

signals:
    void pickingStarted();
    void pickingStopped();
    void colorSelected(const QColor& color);

public slots:
    /// Does nothing while a picking runs already.
    void startPicking();
    void stopPicking();

private:
    class Impl;
    Impl* m_impl;
};

} // namespace Orvane::Glimmora
