#include "App/Application/Dialogs/ConfirmationAlertBox.h"

#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "ZQtUtil/StringConversion.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>

#include <boost/format.hpp>

#include <utility>

namespace Orvane::App {

ConfirmationAlertBox::ConfirmationAlertBox(std::shared_ptr<IApplicationSettingsManager> settings,
                                           Util::AlertBox::Level level, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons, QWidget* parent, Qt::WindowFlags flags)
    : Util::AlertBox(level, title, text, buttons, parent, flags),
      m_settings(std::move(settings)),
      m_checkBox(new QCheckBox(this))
{
    m_checkBox->setObjectName(QStringLiteral("dontConfirmCheckBox"));
    m_checkBox->setText(tr("Don't show this again"));
    m_checkBox->setChecked(false);
    setCheckBox(m_checkBox);
}

ConfirmationAlertBox::~ConfirmationAlertBox() = default;

std::string ConfirmationAlertBox::GetSettingKey(const char* valueName) const
{
    return (boost::format("confirm/%1%_%2%") % Util::QStringToUtf8(m_confirmationId) % valueName).str();
}

// Without a settings manager (none stored yet) nothing is remembered.
int ConfirmationAlertBox::ReadAnswer() const
{
    if (!m_settings)
        return 0;
    return m_settings->GetInt(GetSettingKey("answer"), 0);
}

void ConfirmationAlertBox::WriteAnswer(int answer)
{
    if (!m_settings)
        return;
    m_settings->SetInt(GetSettingKey("answer"), m_forceSave ? m_forcedAnswer : answer);
}

bool ConfirmationAlertBox::ReadDontConfirm() const
{
    if (!m_settings)
        return false;
    return m_settings->GetBool(GetSettingKey("dont_confirm"), false);
}

void ConfirmationAlertBox::WriteDontConfirm(bool dontConfirm)
{
    if (!m_settings)
        return;
    m_settings->SetBool(GetSettingKey("dont_confirm"), dontConfirm);
}

QMessageBox::StandardButton ConfirmationAlertBox::Exec()
{
    if (m_checkBox->isChecked())
        return static_cast<QMessageBox::StandardButton>(ReadAnswer());

    const QMessageBox::StandardButton result = Util::AlertBox::Exec();
    if (!m_checkBox->isChecked())
        return result;

    auto* buttonBox = findChild<QDialogButtonBox*>();
    const QDialogButtonBox::ButtonRole role =
        buttonBox != nullptr ? buttonBox->buttonRole(clickedButton()) : QDialogButtonBox::InvalidRole;
    if (!m_rememberOnReject && role == QDialogButtonBox::RejectRole)
        return result;

    if (m_rememberOnly == QMessageBox::StandardButtons() || m_rememberOnly.testFlag(result)) {
        WriteDontConfirm(true);
        WriteAnswer(result);
    }
    return result;
}

void ConfirmationAlertBox::SetConfirmationId(const QString& id)
{
    m_confirmationId = id;
    m_checkBox->setChecked(ReadDontConfirm());
}

QString ConfirmationAlertBox::GetConfirmationId() const
{
    return m_confirmationId;
}

void ConfirmationAlertBox::SetConfirmationText(const QString& text)
{
    m_checkBox->setText(text);
}

QString ConfirmationAlertBox::GetConfirmationText() const
{
    return m_checkBox->text();
}

void ConfirmationAlertBox::SetDontConfirm(bool dontConfirm)
{
    m_checkBox->setChecked(dontConfirm);
}

bool ConfirmationAlertBox::IsDontConfirm() const
{
    return m_checkBox->isChecked();
}

void ConfirmationAlertBox::SetRememberOnReject(bool remember)
{
    m_rememberOnReject = remember;
}

bool ConfirmationAlertBox::RememberOnReject() const
{
    return m_rememberOnReject;
}

void ConfirmationAlertBox::SetRememberOnly(QMessageBox::StandardButtons buttons)
{
    m_rememberOnly = buttons;
}

QMessageBox::StandardButtons ConfirmationAlertBox::RememberOnly() const
{
    return m_rememberOnly;
}

void ConfirmationAlertBox::SetForceSaveAnswer(int answer)
{
    m_forceSave = true;
    m_forcedAnswer = answer;
}

void ConfirmationAlertBox::Reset()
{
    WriteDontConfirm(false);
}

} // namespace Orvane::App
