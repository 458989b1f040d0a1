// The petty cash account of one user.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::jxc {
class XApplyCostItemEntity;
class XPettyCashEntity;
} // namespace qav::entity::jxc

namespace qav::ui::view {

// The petty-cash records of one user (view type 820, keyed by the user's id): above, the free
// lines of the cost applications the user handles, ticked and merged into a new record; below,
// the records, paged newest first, added, deleted, given a remark, sealed and given vouchers;
// a record's lines slide in at the bottom, where they can be released again. Membership
// changes are stored at once, each as one unit, under privilege 818; closing asks the petty cash
// view to reload the user's money.
class XPettyCashItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    XPettyCashItemView(const QString& usersId, QWidget* parent);
    ~XPettyCashItemView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::jxc::XPettyCashEntity*>& GetRecords() const { return records; }
    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetFreeLines() const { return freeLines; }
    qav::ui::custom::XEnhanceTableWidget* GetFreeTable() const { return freeTable; }
    qav::ui::custom::XEnhanceTableWidget* GetRecordTable() const { return recordTable; }
    qav::ui::custom::XEnhanceTableWidget* GetLineTable() const { return lineTable; }

public slots:
    void Save() override;

private slots:
    void AciPaging();
    void Paging();
    void CurPaging(qav::entity::jxc::XPettyCashEntity* pc);
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void DelAci(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void AciAdd(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    QList<qav::ui::custom::XTableColumn> LineColumns() const;
    void FillLineRow(qav::entity::jxc::XApplyCostItemEntity* line, qav::ui::custom::XTableRow* row);
    void FillRecordRow(qav::entity::jxc::XPettyCashEntity* record, qav::ui::custom::XTableRow* row);
    // Reads the lines that may go into a new record (replacing the list held).
    void LoadFreeLines();
    // Refuses (text 507) without privilege 818.
    bool RefuseUnprivileged();
    // Sets the petty-cash id of the lines with `ids` to `value` (a record id also marks them as petty
    // cash) as one unit; false with the message shown.
    bool StoreMembership(const QList<QVariant>& ids, const QVariant& value,
                         const std::function<bool(qav::core::XInfo&)>& before = {});
    // A record the save deleted leaves the list; its lines were released with it.
    void DropDeletedRecords();

    qav::entity::basics::XUsersEntity* user = nullptr;                 // owned
    QList<qav::entity::jxc::XPettyCashEntity*> records;                // owned, each owns its lines
    QList<qav::entity::jxc::XApplyCostItemEntity*> freeLines;          // owned
    QMap<QString, QVariant> loadMap;
    QString shownRecordId;
    qav::ui::custom::XEnhanceTableWidget* freeTable = nullptr;
    qav::ui::custom::XEnhanceTableWidget* recordTable = nullptr;
    qav::ui::custom::XEnhanceTableWidget* lineTable = nullptr;
};

} // namespace qav::ui::view
