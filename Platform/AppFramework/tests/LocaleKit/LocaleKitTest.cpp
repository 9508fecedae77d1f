#include "LocaleKit/ILocalizationManager.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

/// Answers one text of one context.
class OneTextTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "core" && QByteArray(sourceText) == "All Images")
            return QString::fromUtf8("Tous les fichiers d\xE2\x80\x99images");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(LocaleKit, UntranslatedTextComesBackUnchanged)
{
    auto manager = Core::GetLocalizationManagerForDomain("core");
    EXPECT_EQ(manager->GetDomain(), "core");
    EXPECT_EQ(manager->Translate("Photo \xC3\xA9t\xC3\xA9"), "Photo \xC3\xA9t\xC3\xA9");
}

TEST(LocaleKit, InstalledTranslatorAnswersItsDomainOnly)
{
    OneTextTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(Core::GetLocalizationManagerForDomain("core")->Translate("All Images"),
              "Tous les fichiers d\xE2\x80\x99images");
    EXPECT_EQ(Core::GetLocalizationManagerForDomain("other")->Translate("All Images"), "All Images");
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
