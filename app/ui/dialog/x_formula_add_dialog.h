// Asks one formula and a remark to apply to several names at once.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>
#include <QVector>

class QLabel;

namespace qav::ui::custom {
class XStringEditWidget;
}

namespace qav::ui::dialog {

// Shows the names joined by "," and the format hint, takes a formula (at most 190 characters) and a
// remark (at most 200); "确定" closes with 1 without checking, "取消" with 0.
class XFormulaAddDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XFormulaAddDialog(const QVector<QString>& names, QWidget* parent);
    ~XFormulaAddDialog() override;

    QString GetFormula() const;
    QString GetRemark() const;
    QLabel* GetNamesLabel() const { return namesLabel_; }
    qav::ui::custom::XStringEditWidget* GetFormulaEdit() const { return formulaEdit_; }
    qav::ui::custom::XStringEditWidget* GetRemarkEdit() const { return remarkEdit_; }

public slots:
    void Yes(bool checked);
    void No(bool checked);

private:
    QLabel* namesLabel_ = nullptr;
    qav::ui::custom::XStringEditWidget* formulaEdit_ = nullptr;
    qav::ui::custom::XStringEditWidget* remarkEdit_ = nullptr;
};

} // namespace qav::ui::dialog
