// The experience dialog.
#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

namespace qav::ui::dialog {

// Shows the experience value and the grades. This form keeps them; the display is built by the
// dialogs' work.
class XJyDialog : public QDialog
{
    Q_OBJECT
public:
    XJyDialog(int jy, const QStringList& gradeNames, const QList<int>& gradeValues, QWidget* parent);
    ~XJyDialog() override;

protected:
    int jy = 0;
    QStringList gradeNames;
    QList<int> gradeValues;
};

} // namespace qav::ui::dialog
