// Chooser of a material type, optionally of one material kind.
#pragma once
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QMap>

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::entity::material {
class XMaterialTypeEntity;
}
namespace qav::service::material {
class XMaterialTypeService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// Pages the caller's material types (kind 4: every kind) with a title and a code screen; a row's
// "选择" closes with that type, or in multiple mode sends it and stays open. The types stay the caller's.
class QAV_CORE_API XSelectMaterialTypeDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectMaterialTypeDialog(const QList<qav::entity::material::XMaterialTypeEntity*>& types, int kind,
                              QWidget* parent = nullptr);
    ~XSelectMaterialTypeDialog() override;

    const QString& GetSelectedMaterialTypeId() const { return selectedId; }
    void SetIsMulti(bool value) { isMulti = value; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }

signals:
    void SendSelectedMaterialTypeId(const QString& typeId);

private slots:
    void NoBtnClicked(bool checked = false);
    void Paging();
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);

private:
    QString selectedId;
    bool isMulti = false;
    QList<qav::entity::material::XMaterialTypeEntity*> typeList;
    QMap<int, QString> kindCaptions;
    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* cancelBtn = nullptr;
    qav::service::material::XMaterialTypeService* materialTypeService; // borrowed, not called
};

} // namespace qav::ui::dialog
