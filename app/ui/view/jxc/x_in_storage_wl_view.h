// The goods receipts waiting for their locations.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

namespace qav::entity::jxc {
class XInStorageEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The enterprise's in-storage records whose goods still wait to be put away: a record is listed
// while it has no lines or any of its lines is not fully placed in warehouse locations (a line of a
// kind other than cost application and other, or whose material is not loaded, keeps its record
// out). "明细" opens the record's lines (810). Loaded once, highest process status first.
class XInStorageWlView : public XBaseView
{
    Q_OBJECT
public:
    explicit XInStorageWlView(QWidget* parent);
    ~XInStorageWlView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::jxc::XInStorageEntity*>& GetRecords() const { return records_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

private slots:
    void Paging();
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    bool GetIsWaiting(const qav::entity::jxc::XInStorageEntity* record) const;

    QList<qav::entity::jxc::XInStorageEntity*> records_; // owned
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
