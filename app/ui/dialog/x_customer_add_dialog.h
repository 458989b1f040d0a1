// Asks the name of a new customer and stores it.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qav::ui::dialog {

// Stores a new customer of the current enterprise under the typed name (1 to 50 characters, not yet
// used in the enterprise) and closes with 1; a refused name or a failed write shows why and the
// dialog stays open. Only the new customer's id and name are kept.
class XCustomerAddDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XCustomerAddDialog(QWidget* parent);
    ~XCustomerAddDialog() override;

    const QString& GetId() const { return id_; }
    const QString& GetName() const { return name_; }
    QLineEdit* GetNameEdit() const { return nameEdit_; }
    QLabel* GetMessageLabel() const { return messageLabel_; }
    QPushButton* GetYesBtn() const { return yesBtn_; }
    QPushButton* GetNoBtn() const { return noBtn_; }

public slots:
    void YesBtnClicked(bool checked);
    void NoBtnClicked(bool checked);

private:
    QString id_;
    QString name_;
    QLineEdit* nameEdit_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QPushButton* yesBtn_ = nullptr;
    QPushButton* noBtn_ = nullptr;
};

} // namespace qav::ui::dialog
