// Picker of the cost-application line that a receipt line stocks in.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

namespace qav::entity::jxc {
class XApplyCostItemEntity;
class XInStorageEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// The cost-application lines the caller offers (owned by the caller, read only), each with its
// applicant, number, material and size, requested quantity, money and the quantities received for it:
// in review (with the lines of the receipt being edited, converted to base units) and passed. A
// content filter searches the lines' descriptive text. "选择" closes with 1; GetSelectedId then holds
// the chosen line's id (the null marker until a choice).
class XSelectApplyCostItemDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectApplyCostItemDialog(qav::entity::jxc::XInStorageEntity* record,
                               const QList<qav::entity::jxc::XApplyCostItemEntity*>& lines, QWidget* parent);
    ~XSelectApplyCostItemDialog() override;

    QString GetSelectedId() const { return selectedId_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void NoBtnClicked(bool checked);
    void NoBtnClicked();
    void Paging();
    void OperationBtn(const QString& caption, const QList<QVariant>& ids);

private:
    QString selectedId_;
    QList<qav::entity::jxc::XApplyCostItemEntity*> lines_; // the caller's
    qav::entity::jxc::XInStorageEntity* record_;          // the caller's; may be null
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::dialog
