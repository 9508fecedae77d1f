#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Restorable.h"
#include "GlimmoraUtilExport.h"

#include <QPointer>
#include <QWidget>

namespace Orvane::Glimmora {

/// Keeps a window's size and place between runs, under keys made of the
/// window's object name ("<name>Geometry", "<name>OffsetX", ...). The window
/// calls LoadSettings once it is built and SaveSettings when it goes away;
/// a subclass that keeps more state extends both and calls these first.
/// Without an application's settings (a tool run alone, a test) both leave
/// the window as it is.
class GLIMMORAUTIL_EXPORT RestorableGeometry : public Restorable
{
public:
    /// Restores the saved geometry; a window whose saved corner lies on no
    /// screen now (a monitor gone) stays where the saved state put it.
    void LoadSettings() override;
    /// Stores the window's geometry and its normal (not maximised) place.
    void SaveSettings() const override;

protected:
    explicit RestorableGeometry(QPointer<QWidget> window);

private:
    std::string Key(const std::string& part) const;

    QPointer<QWidget> m_window;
};

} // namespace Orvane::Glimmora
