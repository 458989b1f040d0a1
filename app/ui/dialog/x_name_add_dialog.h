// The layout and the checked "确定" of the dialogs that store a new record under a typed name.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qav::ui::dialog {

// A name line edit, a message label and the two buttons. "确定" takes the text's one line
// (XLineEdit::OneLineText) and shows it in the field, refuses a name outside 1 to 50 characters
// (10019) or one already used (10020), stores the record and closes with 1 only once the database
// has it; a failed check or write shows why and the dialog stays open with no id. Derived dialogs
// say how a name is looked up and how the record is made.
class XNameAddDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XNameAddDialog(const QString& title, QWidget* parent);
    ~XNameAddDialog() override;

    const QString& GetId() const { return id_; }
    const QString& GetName() const { return name_; }
    QLineEdit* GetNameEdit() const { return nameEdit_; }
    QLabel* GetMessageLabel() const { return messageLabel_; }
    QPushButton* GetYesBtn() const { return yesBtn_; }
    QPushButton* GetNoBtn() const { return noBtn_; }

public slots:
    void YesBtnClicked(bool checked);
    void NoBtnClicked(bool checked);

protected:
    // 1 when the name is taken, 0 when it is free, -1 when the read failed (the reason in `info`).
    virtual int FindName(const QString& name, qav::core::XInfo& info) = 0;
    // Stores the new record; its id in `id`, false with the reason in `info`.
    virtual bool Store(const QString& name, QString& id, qav::core::XInfo& info) = 0;
    // The current enterprise's id.
    static QString EnterpriseId();

private:
    QString id_;
    QString name_;
    QLineEdit* nameEdit_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QPushButton* yesBtn_ = nullptr;
    QPushButton* noBtn_ = nullptr;
};

} // namespace qav::ui::dialog
