#include "Utils/TranslationUtil/TranslationContextReference.h"

#include "Utils/TranslationUtil/Details/TranslationContextImpl.h"

#include <QCoreApplication>

#include <string>

namespace Orvane {

void TranslationContextReference::Impl::Refresh()
{
    // The translators read zero-terminated texts. Registered views normally
    // point at string literals, but a view over a longer buffer would make
    // them read past its end, so each text is handed over as a copy that is
    // terminated for sure. A refresh runs twice per process; the copies cost
    // nothing worth saving.
    const std::string context(name);
    for (uint64_t i = 0, count = strings.Count(); i < count; ++i) {
        TranslationStringReference::Impl& record = strings.At(i);
        const std::string source(record.name);
        record.translated = QCoreApplication::translate(context.c_str(), source.c_str(), nullptr, -1);
    }
}

TranslationContextReference::TranslationContextReference(Impl& impl) : m_impl(&impl)
{
}

TranslationStringReference TranslationContextReference::operator()(std::string_view source) const
{
    return TranslationStringReference(m_impl->strings.FindOrAdd(source));
}

std::string_view TranslationContextReference::GetContextName() const
{
    return m_impl->name;
}

void TranslationContextReference::RefreshTranslations() const
{
    if (QCoreApplication::instance() == nullptr)
        return;
    m_impl->Refresh();
}

Details::Iterator<TranslationStringReference> TranslationContextReference::begin() const
{
    return m_impl->strings.Begin();
}

Details::Iterator<TranslationStringReference> TranslationContextReference::end() const
{
    return m_impl->strings.End();
}

} // namespace Orvane
