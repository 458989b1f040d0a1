// Picker of stock batches of the enterprise.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

namespace qav::entity::jxc {
class XInStorageItemEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// The enterprise's stock batches (in-storage lines) of the offered types, each with its type, goods,
// received amount and stock left; with `showAll` false only batches that still hold stock. The row
// button "选择" picks a batch: with `emitOnChoice` the dialog emits SendSelected with its own batch
// object (the receiver copies it) and stays open, otherwise it closes with result 1. This form lists
// and picks; the filters by material, type and submission time are not here yet.
class XSelectInStorageItemDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectInStorageItemDialog(const QString& enterpriseId, const QList<int>& types, bool emitOnChoice, bool showAll,
                               QWidget* parent);
    ~XSelectInStorageItemDialog() override;

    // The batches offered, owned by the dialog.
    const QList<qav::entity::jxc::XInStorageItemEntity*>& GetBatches() const { return offered_; }
    // The batch picked last, or null; owned by the dialog.
    qav::entity::jxc::XInStorageItemEntity* GetSelected() const { return selected_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

signals:
    void SendSelected(qav::entity::jxc::XInStorageItemEntity* batch);

public slots:
    void NoBtnClicked(bool checked);
    void Paging();
    void OperationBtn(const QString& caption, const QList<QVariant>& ids);

private:
    QList<qav::entity::jxc::XInStorageItemEntity*> all_; // owned: every loaded batch
    QList<qav::entity::jxc::XInStorageItemEntity*> offered_;
    qav::entity::jxc::XInStorageItemEntity* selected_ = nullptr;
    bool emitOnChoice_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::dialog
