// The lines of one cost application.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"

namespace qav::entity::jxc {
class XApplyCostEntity;
class XApplyCostItemEntity;
} // namespace qav::entity::jxc
namespace qav::ui::dialog {
class XSelectMaterialDialog;
}

namespace qav::ui::view {

// The lines of one cost application (view type 802). While the application is new or to be
// modified its lines are added, deleted, given materials (chooser or drop), parameters, amounts,
// units, unit prices or subtotals; key F2 on a unit price lists the material's earlier prices.
// Once approved the lines show what was received into stock; an examiner may mark lines paid from
// petty cash. Closing after changes asks the open parent view to reload the application.
class XApplyCostItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `entity` (a cost application).
    XApplyCostItemView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XApplyCostItemView() override;

    qav::core::XBaseEntity* GetEntity() const;
    qav::entity::jxc::XApplyCostEntity* GetApplication() const { return application; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    // Lets an examiner edit the petty-cash marks of the lines.
    void SetIsExamineEdit(bool isExamineEdit) { this->isExamineEdit = isExamineEdit; }
    bool GetIsExamineEdit() const { return isExamineEdit; }
    bool GetIsEditable() const { return editable; }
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
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void OnMaterialSelectedBtnClicked(const QString& strEntityId, const QString& strPropertyName, bool& isSelect,
                                      QString& strTitle);
    void OnKeyF2(const QString& entityId, const QString& strPropertyName);
    void Operation(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    // A new line of the application with the next free number.
    qav::entity::jxc::XApplyCostItemEntity* NewLine() const;
    // Gives the line another material: the base unit and the material type's default parameters.
    void ChangeMaterial(qav::entity::jxc::XApplyCostItemEntity* line, qav::entity::material::XMaterialEntity* material);
    void ShowTotal();

    qav::entity::jxc::XApplyCostEntity* application; // owned
    bool approved = false;
    bool editable = false;
    bool isExamineEdit = false;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::ui::dialog::XSelectMaterialDialog* materialDialog = nullptr; // owned
};

} // namespace qav::ui::view
