#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/TextGroup.h"

#include "Utils/TranslationUtil/TranslationGlobalStorageReference.h"

#include <stdexcept>
#include <string>

namespace Orvane::Glimmora {

TextGroup::TextGroup(std::string_view context, std::initializer_list<std::string_view> sources)
    : m_context(context), m_sources(sources)
{
    const TranslationContextReference registered =
        TranslationGlobalStorageReference::GetInstance().AddFile("Glimmora").AddContext(context);
    m_texts.reserve(m_sources.size());
    for (std::string_view source : m_sources)
        m_texts.push_back(registered(source));
}

const TranslationStringReference& TextGroup::operator()(std::string_view source) const
{
    for (size_t i = 0; i < m_sources.size(); ++i)
        if (m_sources[i] == source)
            return m_texts[i];
    throw std::out_of_range("No text \"" + std::string(source) + "\" in context " + std::string(m_context));
}

} // namespace Orvane::Glimmora
