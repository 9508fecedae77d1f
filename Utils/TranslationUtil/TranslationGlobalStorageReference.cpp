#include "Utils/TranslationUtil/TranslationGlobalStorageReference.h"

#include "Utils/TranslationUtil/Details/TranslationGlobalStorageImpl.h"

#include <QCoreApplication>

namespace Orvane {

void TranslationGlobalStorageReference::Impl::Refresh()
{
    for (uint64_t i = 0, count = files.Count(); i < count; ++i)
        files.At(i).Refresh();
}

TranslationGlobalStorageReference::TranslationGlobalStorageReference(Impl& impl) : m_impl(&impl)
{
}

TranslationGlobalStorageReference TranslationGlobalStorageReference::GetInstance()
{
    // Modules register from their static initialisers, which may run before
    // this library's own: a function-local static is built on first use, once,
    // whatever the order and whichever thread gets there first.
    static Impl registry;
    return TranslationGlobalStorageReference(registry);
}

TranslationFileReference TranslationGlobalStorageReference::AddFile(std::string_view name) const
{
    return TranslationFileReference(m_impl->files.FindOrAdd(name));
}

void TranslationGlobalStorageReference::RefreshTranslations() const
{
    if (QCoreApplication::instance() == nullptr)
        return;
    m_impl->Refresh();
}

Details::Iterator<TranslationFileReference> TranslationGlobalStorageReference::begin() const
{
    return m_impl->files.Begin();
}

Details::Iterator<TranslationFileReference> TranslationGlobalStorageReference::end() const
{
    return m_impl->files.End();
}

} // namespace Orvane
