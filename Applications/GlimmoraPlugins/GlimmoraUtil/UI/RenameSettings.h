#pragma once

#include "GlimmoraUtilExport.h"

#include <QDateTime>
#include <QString>

namespace Orvane::Glimmora {

/// What the generated part of a new file name is.
enum RenameSettingsMode : int32_t
{
    Text = 0,
    /// A running number, zero-padded to the width the user typed it in.
    Number = 1,
    /// "yyyy_MM_dd" of the file's time stamp.
    Date = 2,
    /// "yyyy_MM_dd-hh_mm_ss" of the file's time stamp.
    DateTime = 3,
};

/// One batch rename: turns each file's path into its new path, keeping the
/// folder and the extension. In mode Number every call hands out the next
/// number, so a batch calls Reset first and names its files in their final
/// order on one thread.
/// @code
/// RenameSettings rename("", "001");
/// rename.SetMode(RenameSettingsMode::Number).SetWhere(RenameSettings::Before);
/// rename.Reset();
/// rename("C:/Photos/IMG_12.jpg", stamp); // "C:/Photos/001_IMG_12.jpg"
/// rename("C:/Photos/IMG_13.jpg", stamp); // "C:/Photos/002_IMG_13.jpg"
/// @endcode
class GLIMMORAUTIL_EXPORT RenameSettings
{
public:
    /// Where the generated part goes.
    enum Where : int32_t
    {
        Before = 0,
        After = 1,
        Replace = 2,
    };

    /// Mode Text, placement Before; the number as SetNumber takes it.
    RenameSettings(const QString& text, const QString& number);
    RenameSettings(const RenameSettings& other);
    RenameSettings(RenameSettings&& other) noexcept;
    RenameSettings& operator=(const RenameSettings& other);
    RenameSettings& operator=(RenameSettings&& other) noexcept;
    ~RenameSettings();

    RenameSettingsMode GetMode() const;
    Where GetWhere() const;
    RenameSettings& SetMode(RenameSettingsMode mode);
    RenameSettings& SetWhere(Where where);
    RenameSettings& SetText(const QString& text);
    /// The first number is the text's decimal value (0 when it is none), the
    /// width its length: "007" numbers 007, 008, ...; longer numbers are not cut.
    RenameSettings& SetNumber(const QString& number);

    /// True in mode Number, where consecutive calls give different names.
    bool IsMutable() const;
    /// The next number is the first again.
    void Reset() const;

    /// The new path of `path`, with forward slashes. Throws std::logic_error
    /// "Unknown rename mode" or "Unknown where type" for values outside the
    /// enumerations.
    QString operator()(const QString& path, const QDateTime& time) const;

private:
    QString Generate(const QDateTime& time) const;
    QString Generate(const QString& baseName, const QString& generated) const;

    RenameSettingsMode m_mode = RenameSettingsMode::Text;
    Where m_where = Before;
    QString m_text;
    int m_startNumber = 0;
    int m_numberWidth = 0;
    mutable int m_counter = 0;
};

} // namespace Orvane::Glimmora
