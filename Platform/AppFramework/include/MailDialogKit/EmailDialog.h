#pragma once

#include "AppFrameworkExport.h"
#include "MailDialogKit/AbstractEmailDialog.h"

#include <QDialog>

#include <memory>

class QDialogButtonBox;
class QLineEdit;

namespace Orvane::App {

class ISettingsManager;
class ILinksManager;

/// The default e-mail dialog: an address field, a link to the privacy policy
/// when the product has one, and OK (enabled for a plausible address) and
/// Cancel. OK stores the address as "UserEmail" and "isConfirmed" = "1" in the
/// mail settings; Cancel stores nothing.
class APPFRAMEWORK_EXPORT EmailDialog : public QDialog, public AbstractEmailDialog
{
    Q_OBJECT

public:
    EmailDialog(std::shared_ptr<ISettingsManager> mailSettings, const std::shared_ptr<ILinksManager>& links,
                QWidget* parent = nullptr);
    ~EmailDialog() override;

    /// Runs the dialog modally.
    void Run() override;

    /// Whether the text looks like an address: something, "@", a domain with a dot.
    static bool IsPlausibleAddress(const QString& text);

public slots:
    void accept() override;

private:
    void OnTextChanged(const QString& text);

    std::shared_ptr<ISettingsManager> m_mailSettings;
    QLineEdit* m_address;
    QDialogButtonBox* m_buttons;
};

} // namespace Orvane::App
