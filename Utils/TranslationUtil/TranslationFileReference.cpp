#include "Utils/TranslationUtil/TranslationFileReference.h"

#include "Utils/TranslationUtil/Details/TranslationFileImpl.h"

#include <QCoreApplication>

namespace Orvane {

void TranslationFileReference::Impl::Refresh()
{
    for (uint64_t i = 0, count = contexts.Count(); i < count; ++i)
        contexts.At(i).Refresh();
}

TranslationFileReference::TranslationFileReference(Impl& impl) : m_impl(&impl)
{
}

TranslationContextReference TranslationFileReference::AddContext(std::string_view name) const
{
    return TranslationContextReference(m_impl->contexts.FindOrAdd(name));
}

std::string_view TranslationFileReference::GetFileName() const
{
    return m_impl->name;
}

void TranslationFileReference::RefreshTranslations() const
{
    if (QCoreApplication::instance() == nullptr)
        return;
    m_impl->Refresh();
}

Details::Iterator<TranslationContextReference> TranslationFileReference::begin() const
{
    return m_impl->contexts.Begin();
}

Details::Iterator<TranslationContextReference> TranslationFileReference::end() const
{
    return m_impl->contexts.End();
}

} // namespace Orvane
