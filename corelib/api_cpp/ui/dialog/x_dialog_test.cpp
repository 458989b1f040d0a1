// Small dialog for trying out parameter input.
#include "api_cpp/ui/dialog/x_dialog_test.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qav::ui::dialog {

XDialogTest::XDialogTest(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("测试"));
    layout_ = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(QStringLiteral("参数") + QString::number(i + 1), this);
        fields_[i] = new QLineEdit(this);
        // Each field reports with its own number, so no sender lookup is needed.
        connect(fields_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            number_ = i + 1;
            TextChanged(text);
        });
    }
    yesButton_ = new QPushButton(QStringLiteral("确定"), this);
    connect(yesButton_, &QPushButton::clicked, this, &XDialogTest::Yes);
    for (int i = 0; i < 4; ++i) {
        layout_->addWidget(labels_[i], i, 0);
        layout_->addWidget(fields_[i], i, 1);
    }
    layout_->addWidget(yesButton_, 4, 1);
}

XDialogTest::~XDialogTest() = default;

QLineEdit* XDialogTest::GetField(int number) const
{
    return number >= 1 && number <= 4 ? fields_[number - 1] : nullptr;
}

void XDialogTest::Yes(bool)
{
    done(1);
}

void XDialogTest::TextChanged(const QString& text)
{
    // A call that did not come from one of the fields (number 0) is ignored.
    const int number = number_;
    number_ = 0;
    if (number >= 1 && number <= 4)
        emit SendChanged(number, QVariant(text));
}

} // namespace qav::ui::dialog
