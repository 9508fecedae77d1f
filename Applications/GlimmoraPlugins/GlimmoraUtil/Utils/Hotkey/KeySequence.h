#pragma once

#include "GlimmoraUtilExport.h"

#include <QKeySequence>
#include <QList>
#include <QString>

namespace Orvane::Glimmora {

/// One key binding of a hotkey with the default it returns to and whether the
/// user may change it. The text it was made from is kept as written, so a
/// binding Qt cannot parse ("cmd+WheelUp") still shows, though it binds no key.
/// Assignment changes the binding only: the default and the editable flag
/// belong to the hotkey, not to the keys put on it.
/// @code
/// KeySequence undo("Ctrl+Z", "Ctrl+Z");
/// undo = KeySequence("Ctrl+U");   // still resets to Ctrl+Z
/// undo.Reset();
/// @endcode
class GLIMMORAUTIL_EXPORT KeySequence : public QKeySequence
{
public:
    KeySequence(const QString& text = QString(), QString defaultText = QString());
    KeySequence(const KeySequence& other);
    KeySequence& operator=(const KeySequence& other);
    virtual ~KeySequence();

    /// The keys in `format`; the text it was made from when Qt reads no keys in it.
    QString toString(QKeySequence::SequenceFormat format = QKeySequence::PortableText) const;
    QString Default() const;
    bool Editable() const;
    void SetEditable(bool editable);
    /// Back to the default keys; a fixed binding stays as it is.
    void Reset();

    static QList<QKeySequence> ToQKeySequenceList(const QList<KeySequence>& sequences);

private:
    bool m_editable = true;
    QString m_sourceText;
    QString m_defaultText;
};

} // namespace Orvane::Glimmora
