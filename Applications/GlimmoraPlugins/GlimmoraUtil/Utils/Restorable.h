#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IRestorable.h"
#include "GlimmoraUtilExport.h"

#include <memory>
#include <string>

class QObject;

namespace Orvane::App {
class ISettingsManager;
}

namespace Orvane::Glimmora {

/// The base of widgets and dialogs that keep their state between runs: it
/// holds the application settings' value store, and subclasses build their
/// keys from a Qt class name. Construct it after the application's settings
/// manager is registered.
/// @code
/// class FontBox : public QComboBox, public Restorable {
///     void LoadSettings() override { setCurrentText(...m_store->GetString(className(this) + VALUE, "")...); }
/// };
/// @endcode
class GLIMMORAUTIL_EXPORT Restorable : public IRestorable
{
protected:
    Restorable();
    Restorable(const Restorable& other);
    Restorable& operator=(const Restorable& other);
    ~Restorable() override;

    /// The object's most derived Qt class, "Orvane::Glimmora::FileInfo" for
    /// instance.
    std::string className(const QObject* object) const;

    /// Null when no settings manager is registered.
    std::shared_ptr<App::ISettingsManager> m_store;
};

} // namespace Orvane::Glimmora
