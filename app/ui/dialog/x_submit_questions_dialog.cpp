// The question form.
#include "ui/dialog/x_submit_questions_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "service/network/x_questions_network_service.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

namespace {
// Collects a question and contact details and sends them to the questions network service when the
// user submits. Yes stores the service's message or the error text in the info member and then
// closes with 1; No closes with 0 and leaves that member alone. The caller reads GetInfo after the
// dialog has closed.
constexpr int CONTENT_MAX_LENGTH = 9999;
constexpr int CONTACT_MAX_LENGTH = 50;

// Returns a new item on each call, because a layout takes ownership of what is added to it and one
// item must not be added twice. The two used here share the spare height above and below the
// fields.
QSpacerItem* VerticalSpacer()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}
} // namespace

XSubmitQuestionsDialog::XSubmitQuestionsDialog(QString enterpriseName, QString usersName, QWidget* parent)
    : XBaseDialog(parent), enterpriseName(std::move(enterpriseName)), usersName(std::move(usersName))
{
    setWindowTitle(XLanguage::Tr(654));
    auto* layout = new QVBoxLayout(this);
    layout->addItem(VerticalSpacer());
    contentEdit = new qav::ui::custom::XTextEdit(this, QString(), QStringLiteral("content"), 1, CONTENT_MAX_LENGTH);
    contactEdit = new qav::ui::custom::XLineEdit(this, QString(), QStringLiteral("contact"), QVariant(),
                                                 CONTACT_MAX_LENGTH);
    auto* content = new QFormLayout();
    content->addRow(new QLabel(XLanguage::Tr(405), this), contentEdit);
    layout->addLayout(content);
    auto* contact = new QFormLayout();
    contact->addRow(new QLabel(XLanguage::Tr(385), this), contactEdit);
    layout->addLayout(contact);
    layout->addItem(VerticalSpacer());
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* submit = new QPushButton(XLanguage::Tr(655), this);
    auto* cancel = new QPushButton(XLanguage::Tr(16), this);
    buttons->addWidget(submit);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(submit, &QPushButton::clicked, this, &XSubmitQuestionsDialog::Yes);
    connect(cancel, &QPushButton::clicked, this, &XSubmitQuestionsDialog::No);
}

XSubmitQuestionsDialog::~XSubmitQuestionsDialog() = default;

// Closes with 1 whether or not the service accepted the question, so the result code only tells
// that a submission was tried. The sender is passed as one text: enterprise "A" and user "B" give
// "A->B".
void XSubmitQuestionsDialog::Yes(bool checked)
{
    Q_UNUSED(checked)
    const QString userInfo = enterpriseName + QStringLiteral("->") + usersName;
    qav::core::XInfo reply;
    qav::service::network::XQuestionsNetworkService::GetService()->Submit(contentEdit->toPlainText(),
                                                                          contactEdit->text(), userInfo, reply);
    // On success the text comes from the reply's "msg" parameter, and a missing key gives an empty
    // string. On failure the reply's own info text is used instead.
    if (reply.GetIsFunResult())
        info.Append(reply.GetParamsMap().value(QStringLiteral("msg")).toString());
    else
        info.Append(reply.GetInfo());
    done(1);
}

void XSubmitQuestionsDialog::No(bool checked)
{
    Q_UNUSED(checked)
    done(0);
}

} // namespace qav::ui::dialog
