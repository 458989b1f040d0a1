// Choice of the enterprise to work in when the user has none.
#pragma once
#include <QDialog>
#include <QString>

namespace qav::ui::dialog {

// Goes back into an enterprise or applies to join one. This form only offers going back into the
// user's own enterprise (accepting chooses it); joining is built by the dialogs' work.
class XBackOrJoinEnterpriseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XBackOrJoinEnterpriseDialog(QWidget* parent);
    ~XBackOrJoinEnterpriseDialog() override;

    // Whether the dialog was closed by going back into an enterprise.
    bool GetIsBack() const { return isBack; }
    // The chosen enterprise; the null marker for the user's own enterprise.
    QString GetSelectedEnterpriseId() const { return selectedEnterpriseId; }

private:
    void BackToOwn();

    bool isBack = false;
    QString selectedEnterpriseId;
};

} // namespace qav::ui::dialog
