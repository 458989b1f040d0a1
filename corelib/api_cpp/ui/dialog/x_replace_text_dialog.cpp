// Non-modal find-and-replace window of the script editor.
#include "api_cpp/ui/dialog/x_replace_text_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include <QGridLayout>
#include <QPushButton>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XStringEditWidget;

XReplaceTextDialog::XReplaceTextDialog(QWidget* parent) : XBaseDialog(parent)
{
    setWindowTitle(XLanguage::Tr({1285, 420}));
    layout_ = new QGridLayout(this);
    findEdit_ = new XStringEditWidget(XLanguage::Tr(1285), QStringLiteral("findVal"), QVariant(QString()), 1,
                                      999999, this);
    // Both inputs span the three columns of the grid, while the buttons use columns 1 and 2, which
    // keeps them at the right under the inputs.
    layout_->addWidget(findEdit_, 0, 0, 1, 3);
    replaceEdit_ = new XStringEditWidget(XLanguage::Tr(420), QStringLiteral("replaceVal"), QVariant(QString()),
                                         0, 999999, this);
    layout_->addWidget(replaceEdit_, 1, 0, 1, 3);
    findButton_ = new QPushButton(XLanguage::Tr(1285), this);
    replaceButton_ = new QPushButton(XLanguage::Tr(420), this);
    closeButton_ = new QPushButton(XLanguage::Tr(1286), this);
    layout_->addWidget(findButton_, 2, 1);
    layout_->addWidget(replaceButton_, 2, 2);
    layout_->addWidget(closeButton_, 3, 2);
    connect(findButton_, &QPushButton::clicked, this, &XReplaceTextDialog::OnFindBtnClicked);
    connect(replaceButton_, &QPushButton::clicked, this, &XReplaceTextDialog::OnReplaceBtnClicked);
    connect(closeButton_, &QPushButton::clicked, this, &XReplaceTextDialog::OnCloseBtnClicked);
}

XReplaceTextDialog::~XReplaceTextDialog() = default;

// Announces the search text and leaves the dialog open, so repeated clicks send the same request
// again. An empty text sends nothing.
void XReplaceTextDialog::OnFindBtnClicked(bool)
{
    const QString key = findEdit_->GetValue();
    if (!key.isEmpty())
        emit SendFind(key);
}

void XReplaceTextDialog::OnReplaceBtnClicked(bool)
{
    const QString key = findEdit_->GetValue();
    // Only the search text has to be filled. Finding "abc" with an empty replacement still emits
    // SendReplace("abc", ""), which asks the owner to delete the match.
    if (!key.isEmpty())
        emit SendReplace(key, replaceEdit_->GetValue());
}

void XReplaceTextDialog::OnCloseBtnClicked(bool)
{
    // Ends the dialog with result 0, the value of QDialog::Rejected. The edits are not cleared
    // here, so both texts are still there when the owner shows the dialog again.
    done(0);
}

} // namespace qav::ui::dialog
