// The offcut-coin dialog.
#pragma once
#include <QDialog>

namespace qav::ui::dialog {

// Shows the offcut-coin balance. This form shows the number; the rest is built by the dialogs' work.
class XLtbDialog : public QDialog
{
    Q_OBJECT
public:
    XLtbDialog(int ltb, QWidget* parent);
    ~XLtbDialog() override;

protected:
    int ltb = 0;
};

} // namespace qav::ui::dialog
