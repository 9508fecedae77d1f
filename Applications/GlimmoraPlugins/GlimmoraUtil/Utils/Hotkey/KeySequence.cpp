#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/KeySequence.h"

namespace Orvane::Glimmora {

namespace {

/// The keys of `text`, none when Qt reads an unknown key anywhere in it: a
/// binding written for another platform ("cmd+WheelUp") must bind nothing.
QKeySequence KnownKeys(const QString& text, QKeySequence::SequenceFormat format)
{
    const QKeySequence keys(text, format);
    for (int i = 0; i < keys.count(); ++i)
        if ((keys[static_cast<uint>(i)] & ~int(Qt::KeyboardModifierMask)) == Qt::Key_unknown)
            return QKeySequence();
    return keys;
}

} // namespace

KeySequence::KeySequence(const QString& text, QString defaultText)
    : QKeySequence(KnownKeys(text, QKeySequence::NativeText)), m_sourceText(text), m_defaultText(std::move(defaultText))
{
}

KeySequence::KeySequence(const KeySequence& other)
    : QKeySequence(other),
      m_editable(other.m_editable),
      m_sourceText(other.toString(QKeySequence::NativeText)),
      m_defaultText(other.m_defaultText)
{
}

KeySequence& KeySequence::operator=(const KeySequence& other)
{
    // Read first: `other` may be this very object.
    const QString source = other.toString(QKeySequence::NativeText);
    const QString portable = other.toString(QKeySequence::PortableText);
    QKeySequence::operator=(KnownKeys(portable, QKeySequence::NativeText));
    m_sourceText = source;
    return *this;
}

KeySequence::~KeySequence() = default;

QString KeySequence::toString(QKeySequence::SequenceFormat format) const
{
    const QString keys = QKeySequence::toString(format);
    return keys.isEmpty() ? m_sourceText : keys;
}

QString KeySequence::Default() const
{
    return m_defaultText;
}

bool KeySequence::Editable() const
{
    return m_editable;
}

void KeySequence::SetEditable(bool editable)
{
    m_editable = editable;
}

void KeySequence::Reset()
{
    if (m_editable)
        *this = KeySequence(m_defaultText);
}

QList<QKeySequence> KeySequence::ToQKeySequenceList(const QList<KeySequence>& sequences)
{
    QList<QKeySequence> keys;
    keys.reserve(sequences.size());
    for (const KeySequence& sequence : sequences)
        keys.append(sequence);
    return keys;
}

} // namespace Orvane::Glimmora
