#pragma once

#include "AppFrameworkExport.h"

#include <QString>

#include <memory>

class QSettings;

namespace Orvane::App {

/// The registry of this platform: one INI tree per registry root
/// ("HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE") in the folder "Orvane/Registry"
/// of the per-user configuration folder. A registry key such as
/// "HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\" opens as the INI file of its root
/// with the group of its path entered, so childGroups() are its subkeys.
/// The 32-bit view of the machine root is a tree of its own,
/// "HKEY_LOCAL_MACHINE-32.ini"; the current user's keys are the same in both
/// views. Key names are case-sensitive here.
/// @code
/// using App::RegistrySettingsFactory;
/// auto key = RegistrySettingsFactory::Open("HKEY_CURRENT_USER\\SOFTWARE\\Orvane\\", RegistrySettingsFactory::Native);
/// for (const QString& product : key->childGroups()) ...
/// @endcode
class APPFRAMEWORK_EXPORT RegistrySettingsFactory
{
public:
    /// The registry views, numbered as Qt's registry formats
    /// (QSettings::NativeFormat, Registry32Format, Registry64Format).
    enum View
    {
        Native = 0,
        Registry32 = 2,
        Registry64 = 3,
    };

    /// The key in the view; a key that does not exist reads as empty.
    static std::shared_ptr<QSettings> Open(const QString& key, View view);

    /// The INI file that holds a root in a view.
    static QString FileOf(const QString& root, View view);

    /// The folder of the INI trees.
    static QString Folder();
};

} // namespace Orvane::App
