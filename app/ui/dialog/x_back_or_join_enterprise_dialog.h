// Choice of the enterprise to work in when the user has none.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qav::ui::custom {
class XComboBox;
}

namespace qav::ui::dialog {

// In the enterprise edition, for a user without an enterprise: goes back into one of the
// enterprises the user has joined (or the user's own), or files a request to join an enterprise
// named by its name or its administrator's phone; a filed request ends the program.
class XBackOrJoinEnterpriseDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XBackOrJoinEnterpriseDialog(QWidget* parent);
    ~XBackOrJoinEnterpriseDialog() override;

    // Whether the dialog was closed by going back into an enterprise.
    bool GetIsBack() const { return isBack; }
    // The chosen enterprise's id; the null marker for the user's own enterprise.
    QString GetSelectedEnterpriseId() const;
    QString GetMessage() const;

public slots:
    void BackBtn(bool checked = false);
    void JoinBtn(bool checked = false);
    void CancelBtn(bool checked = false);

private:
    void FillEnterprises();

    bool isBack = false;
    QLineEdit* joinEdit = nullptr;
    QLabel* msgLabel = nullptr;
    qav::ui::custom::XComboBox* enterpriseCombo = nullptr;
    QPushButton* joinButton = nullptr;
};

} // namespace qav::ui::dialog
