// Confirmation box with a confirm and a cancel button and an optional check box.
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/other/x_language.h"
#include <QCheckBox>
#include <QPushButton>

namespace qav::ui::custom {

using qav::core::XLanguage;

XMessageBox::XMessageBox(const QString& title, const QString& text, const QString& checkBoxText, bool checked,
                         QWidget* parent)
    : QMessageBox(parent)
{
    setIcon(QMessageBox::Information);
    setWindowTitle(title);
    setText(text);
    if (!checkBoxText.isEmpty()) {
        checkBox_ = new QCheckBox(checkBoxText, this);
        checkBox_->setChecked(checked);
        connect(checkBox_, &QCheckBox::stateChanged, this, &XMessageBox::CheckBoxStateChanged);
        setCheckBox(checkBox_);
    }
    yesButton_ = addButton(XLanguage::Tr(15), QMessageBox::YesRole);
    noButton_ = addButton(XLanguage::Tr(16), QMessageBox::NoRole);
    setEscapeButton(noButton_);
}

XMessageBox::XMessageBox(QWidget* parent) : QMessageBox(parent) {}

XMessageBox::~XMessageBox() = default;

int XMessageBox::exec()
{
    QMessageBox::exec();
    // Decided by the button that closed the box, not by the code Qt returns for custom buttons.
    return yesButton_ && clickedButton() == yesButton_ ? QMessageBox::Yes : QMessageBox::No;
}

void XMessageBox::CheckBoxStateChanged(int state)
{
    emit SendChecked(state == Qt::Checked);
}

} // namespace qav::ui::custom
