// Small dialog for trying out parameter input.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDialog>
#include <QVariant>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qav::ui::dialog {

// Four labelled fields whose every typed edit is announced with the field's number (1 to 4).
class QAV_CORE_API XDialogTest : public QDialog
{
    Q_OBJECT
public:
    explicit XDialogTest(QWidget* parent = nullptr);
    ~XDialogTest() override;

    // Field 1 to 4, for owners and tests; null for other numbers.
    QLineEdit* GetField(int number) const;
    QPushButton* GetYesButton() const { return yesButton_; }

signals:
    void SendChanged(int number, QVariant text);

private slots:
    void Yes(bool checked = false);
    void TextChanged(const QString& text);

private:
    QGridLayout* layout_;
    QLabel* labels_[4];
    QLineEdit* fields_[4];
    QPushButton* yesButton_;
    int number_ = 0; // the field whose edit is being reported
};

} // namespace qav::ui::dialog
