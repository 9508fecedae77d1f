#include "MailDialogKit/EmailDialogCreator.h"

#include "MailDialogKit/EmailDialog.h"

namespace Orvane::App {

namespace {
EmailDialogCreator::Factory& CurrentFactory()
{
    static EmailDialogCreator::Factory factory;
    return factory;
}
} // namespace

EmailDialogCreator::EmailDialogCreator() = default;
EmailDialogCreator::~EmailDialogCreator() = default;

std::unique_ptr<AbstractEmailDialog> EmailDialogCreator::Create(const std::shared_ptr<ISettingsManager>& mailSettings,
                                                                const std::shared_ptr<ILinksManager>& links,
                                                                QWidget* parent) const
{
    if (const Factory& factory = CurrentFactory())
        return factory(mailSettings, links, parent);
    if (!mailSettings)
        return nullptr;
    return std::make_unique<EmailDialog>(mailSettings, links, parent);
}

EmailDialogCreator::Factory EmailDialogCreator::SetFactory(Factory factory)
{
    Factory previous = std::move(CurrentFactory());
    CurrentFactory() = std::move(factory);
    return previous;
}

} // namespace Orvane::App
