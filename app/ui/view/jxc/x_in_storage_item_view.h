// The lines of one goods receipt.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>

namespace qav::entity::jxc {
class XApplyCostItemEntity;
class XInStorageEntity;
class XInStorageItemEntity;
} // namespace qav::entity::jxc

namespace qav::ui::view {

// The lines (stock batches) of one goods receipt (view type 810): each names what came in — a
// line of an approved cost application the user handles, a semi-finished good of a process
// drawing or another material — with its amount and unit, dates, three prices and the warehouse
// places it lies in. Lines are added (empty, or by dropping a material or a waiting cost-application
// line), edited and deleted while the receipt is editable; "仓储配置" opens a line's warehouse
// places at any status. Closing asks the receipt list to reload the receipt.
class XInStorageItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `entity` (a receipt) with its lines.
    XInStorageItemView(qav::entity::jxc::XInStorageEntity* entity, QWidget* parent);
    ~XInStorageItemView() override;

    qav::entity::jxc::XInStorageEntity* GetEntity() const { return document; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    // A closed warehouse-place view names its line ("inStorageItemId"): its places are read again.
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;

    // Lines may be added and deleted: the receipt is editable and the user handles it, or the user
    // created the enterprise.
    bool GetIsEditable() const { return editable; }
    // Cells may be edited and drops taken: the receipt is editable, or the user created the enterprise.
    bool GetIsCellsEditable() const;
    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetWaitLines() const { return waitLines; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

public slots:
    void Save() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void OnUnitBtnClicked(const QString& strEntityId, const QString& strPropertyName, bool& isSelect,
                          QString& strTitle);

private:
    QList<qav::ui::custom::XTableColumn> Columns() const;
    qav::ui::custom::XTableRow* BuildRow(qav::entity::jxc::XInStorageItemEntity* line, int number);
    // The cells 2 to 6 of a row, by the line's type.
    void AppendCostLineCells(qav::entity::jxc::XInStorageItemEntity* line, qav::ui::custom::XTableRow* row, bool cells);
    void AppendSemiFinishedCells(qav::entity::jxc::XInStorageItemEntity* line, qav::ui::custom::XTableRow* row,
                                 bool cells);
    void AppendOtherCells(qav::entity::jxc::XInStorageItemEntity* line, qav::ui::custom::XTableRow* row, bool cells);
    // A line whose type changed keeps only the references of its new type.
    static void ClearOtherReferences(qav::entity::jxc::XInStorageItemEntity* line);
    // The base unit when `unitId` is none of the line's material's extension units.
    void CheckUnit(qav::entity::jxc::XInStorageItemEntity* line);
    // The choosers of the "项目" cell, by the line's type.
    void ChooseApplyCostItem(qav::entity::jxc::XInStorageItemEntity* line);
    void ChooseProcessDraw(qav::entity::jxc::XInStorageItemEntity* line);
    void ChooseMaterial(qav::entity::jxc::XInStorageItemEntity* line);
    void ChooseMaterialParam(qav::entity::jxc::XInStorageItemEntity* line, bool& isSelect, QString& strTitle);
    // A dropped cost-application line, taken when it is one of the waiting lines.
    void DropApplyCostItem(const QString& id);

    qav::entity::jxc::XInStorageEntity* document;                   // owned
    QList<qav::entity::jxc::XApplyCostItemEntity*> waitLines;       // owned
    bool editable = false;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
};

} // namespace qav::ui::view
