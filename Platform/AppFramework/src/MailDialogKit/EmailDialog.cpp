#include "MailDialogKit/EmailDialog.h"

#include "AppKernel/ILinksManager.h"
#include "PrefStoreManager/ISettingsManager.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace Orvane::App {

EmailDialog::EmailDialog(std::shared_ptr<ISettingsManager> mailSettings, const std::shared_ptr<ILinksManager>& links,
                         QWidget* parent)
    : QDialog(parent),
      m_mailSettings(std::move(mailSettings)),
      m_address(new QLineEdit(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("EmailDialog"));
    setWindowTitle(tr("Stay in touch"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Leave your e-mail address to hear about updates and offers."), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setPlaceholderText(tr("name@example.com"));
    if (m_mailSettings)
        m_address->setText(QString::fromStdString(m_mailSettings->GetString("UserEmail", "")));
    layout->addWidget(m_address);
    const QString privacy = links ? links->GetUrl(PRIVACY_POLICY_URL) : QString();
    if (!privacy.isEmpty()) {
        auto* link = new QLabel(
            QStringLiteral("<a href=\"%1\">%2</a>").arg(privacy.toHtmlEscaped(), tr("Privacy policy")), this);
        link->setObjectName(QStringLiteral("privacy"));
        link->setOpenExternalLinks(true);
        layout->addWidget(link);
    }
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &EmailDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &EmailDialog::reject);
    connect(m_address, &QLineEdit::textChanged, this, &EmailDialog::OnTextChanged);
    OnTextChanged(m_address->text());
}

EmailDialog::~EmailDialog() = default;

void EmailDialog::Run()
{
    exec();
}

bool EmailDialog::IsPlausibleAddress(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s.]+$"));
    return address.match(text.trimmed()).hasMatch();
}

void EmailDialog::accept()
{
    const QString address = m_address->text().trimmed();
    if (!IsPlausibleAddress(address))
        return;
    if (m_mailSettings) {
        m_mailSettings->SetString("UserEmail", address.toStdString());
        m_mailSettings->SetString("isConfirmed", "1");
    }
    QDialog::accept();
}

void EmailDialog::OnTextChanged(const QString& text)
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(IsPlausibleAddress(text));
}

} // namespace Orvane::App
