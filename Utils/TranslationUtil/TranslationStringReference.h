#pragma once

#include "GlimmoraTranslationUtilExport.h"

#include <QString>

#include <string>

namespace Orvane {

/// Handle of one registered source text. Reads never ask the translators: they
/// return the translation cached by the last refresh, or the source text while
/// no refresh has reached the string.
/// @code
/// static const TranslationStringReference kSave = context("Save");
/// button->setText(kSave());
/// @endcode
class GLIMMORATRANSLATIONUTIL_EXPORT TranslationStringReference
{
public:
    class Impl;

    explicit TranslationStringReference(Impl& impl);

    /// The cached translation, or the source text decoded from UTF-8.
    QString GetTranslated() const;
    QString operator()() const;

    /// With the flag clear the source text whatever is cached (for texts that
    /// must not depend on the locale, such as statistics); otherwise as
    /// GetTranslated.
    QString GetConditionallyTranslated(bool translate) const;

    /// The cached translation as UTF-8, or the source bytes unchanged.
    std::string GetTranslatedStdString() const;

    std::string GetUntranslated() const;
    QString GetUntranslatedQString() const;

private:
    Impl* m_impl;
};

} // namespace Orvane
