#include "Utils/TranslationUtil/TranslationStringReference.h"

#include "Utils/TranslationUtil/Details/TranslationStringImpl.h"

namespace Orvane {

namespace {

QString Decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

TranslationStringReference::TranslationStringReference(Impl& impl) : m_impl(&impl)
{
}

QString TranslationStringReference::GetTranslated() const
{
    if (m_impl->translated.isNull())
        return Decode(m_impl->name);
    return m_impl->translated;
}

QString TranslationStringReference::operator()() const
{
    return GetTranslated();
}

QString TranslationStringReference::GetConditionallyTranslated(bool translate) const
{
    return translate ? GetTranslated() : Decode(m_impl->name);
}

std::string TranslationStringReference::GetTranslatedStdString() const
{
    if (m_impl->translated.isNull())
        return std::string(m_impl->name);
    return m_impl->translated.toUtf8().toStdString();
}

std::string TranslationStringReference::GetUntranslated() const
{
    return std::string(m_impl->name);
}

QString TranslationStringReference::GetUntranslatedQString() const
{
    return Decode(m_impl->name);
}

} // namespace Orvane
