// A modal choice of one semi-finished type.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

namespace qav::entity::produce {
class XSemiFinishedTypeEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// The caller's types (not owned) in a table with a name filter and a "选择" button per row; a
// choice closes with 1 and GetSelectedId names it. Deleted types are never shown.
class XSelectSemiFinishedTypeDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectSemiFinishedTypeDialog(const QList<qav::entity::produce::XSemiFinishedTypeEntity*>& types, QWidget* parent);
    ~XSelectSemiFinishedTypeDialog() override;

    const QString& GetSelectedId() const { return selectedId_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Paging();
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void NoBtnClicked(bool checked);

private:
    QList<qav::entity::produce::XSemiFinishedTypeEntity*> types_; // not owned
    QString selectedId_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::dialog
