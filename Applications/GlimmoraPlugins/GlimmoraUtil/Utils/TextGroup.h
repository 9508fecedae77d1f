#pragma once

#include "GlimmoraUtilExport.h"

#include "Utils/TranslationUtil/TranslationStringReference.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Orvane::Glimmora {

/// The texts of one translation context of the file "Glimmora", registered
/// when the group is built. Code names a text by its source text, which the
/// group checks, so a misspelt text fails at once instead of showing
/// untranslated:
/// @code
/// button->setText(UtilTexts::ALERT_BOX("Save")());
/// @endcode
/// The sources are not copied: they must live as long as the process
/// (string literals do).
class GLIMMORAUTIL_EXPORT TextGroup
{
public:
    TextGroup(std::string_view context, std::initializer_list<std::string_view> sources);

    /// The text of that source text; std::out_of_range when the group lacks it.
    const TranslationStringReference& operator()(std::string_view source) const;

    std::string_view GetContext() const { return m_context; }
    size_t size() const { return m_texts.size(); }
    std::vector<TranslationStringReference>::const_iterator begin() const { return m_texts.begin(); }
    std::vector<TranslationStringReference>::const_iterator end() const { return m_texts.end(); }

private:
    std::string_view m_context;
    std::vector<std::string_view> m_sources;
    std::vector<TranslationStringReference> m_texts;
};

} // namespace Orvane::Glimmora
