#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/FeedbackSenderWrapper/NpsSurveyDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Orvane::Glimmora {

NpsSurveyDialog::NpsSurveyDialog(QWidget* parent)
    : QDialog(parent), m_score(new QSpinBox(this)), m_comment(new QPlainTextEdit(this))
{
    setObjectName("npsSurvey");
    m_score->setObjectName("npsScore");
    m_score->setRange(0, 10);
    m_comment->setObjectName("npsComment");
    auto* send = new QPushButton(tr("Send"), this);
    send->setObjectName("npsSend");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("How likely are you to recommend us to a friend?"), this));
    layout->addWidget(m_score);
    layout->addWidget(m_comment);
    layout->addWidget(send);
    connect(send, &QPushButton::clicked, this, [this] {
        emit actionRequested("sendNPSInfo", {{"nps", m_score->value()}, {"comment", m_comment->toPlainText()}});
        accept();
    });
}

NpsSurveyDialog::~NpsSurveyDialog() = default;

void NpsSurveyDialog::ShowPage(const QString& page)
{
    if (page != "nps")
        return;
    show();
    raise();
}

} // namespace Orvane::Glimmora
