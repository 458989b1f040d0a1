// The enterprise's material catalogue: the in-memory materials listed, filtered, paged, edited and saved.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariant>

class QHBoxLayout;

namespace qav::core {
class XPage;
class XQueryObject;
}
namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}
namespace qav::service::material {
class XMaterialBrandService;
class XMaterialParamValueService;
class XMaterialService;
class XMaterialTypeService;
}
namespace qav::service::doorwindow {
class XWindowTypeService;
}
namespace qav::service::produce {
class XProjectMaterialService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Works on the current enterprise's material, type and brand lists: nothing is read from the database
// but the use counts (once) and the reload of one material after its parameter view closes, and nothing
// is written until the user saves.
class XMaterialView : public XBaseView
{
    Q_OBJECT
public:
    explicit XMaterialView(QWidget* parent);
    ~XMaterialView() override;

    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    const QMap<QVariant, QString>& GetBrandCaptionMap() const { return brandCaptions; }
    const QMap<QVariant, QString>& GetTypeCaptionMap() const { return typeCaptions; }
    // One page of the materials that pass the query, newest first (the page gets the total).
    static QList<qav::entity::material::XMaterialEntity*> QueryPage(
        qav::core::XQueryObject& query, qav::core::XPage& page,
        const QList<qav::entity::material::XMaterialEntity*>& materials);
    // The materials a save would check for repeated codes: those not marked deleted.
    static QList<qav::entity::material::XMaterialEntity*> LiveMaterials(
        const QList<qav::entity::material::XMaterialEntity*>& materials);

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void MExcelImportBtnClicked(const QString& btnName);
    void MExcelImport();
    void MDownExcelBtnClicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Types and brands made in their own views while this one was open show with their names.
    void showEvent(QShowEvent* event) override;

private:
    // The brand and type captions of the enterprise's lists as they are now; true when they changed.
    bool FillCaptions();
    qav::entity::customer::XEnterpriseEntity* Enterprise() const;
    qav::entity::material::XMaterialEntity* FindMaterial(const QString& id) const;
    qav::entity::material::XMaterialTypeEntity* FindType(const QString& id) const;
    // A new material of the type, named with the type's title, appended to the enterprise's list.
    qav::entity::material::XMaterialEntity* AppendNewMaterial(qav::entity::material::XMaterialTypeEntity* type);
    void CopyMaterial(qav::entity::material::XMaterialEntity* source);
    // The live materials' codes and captions ("name(code)") in the order the table numbers them.
    void ListCodes(QStringList& codes, QStringList& captions) const;
    // Saves the materials [from, to) one after the other, each in its own transaction (or the open
    // one), stopping at the first refusal: its message in `failure`, its index in `refused`.
    bool SaveRange(const QList<qav::entity::material::XMaterialEntity*>& materials, int from, int to,
                   qav::core::XInfo& failure, int& refused);
    void ExportMaterials();
    // The type a workbook cell names: by code, or in the exported form "title(code)".
    qav::entity::material::XMaterialTypeEntity* TypeByCell(const QString& text) const;

    QMap<QVariant, QString> brandCaptions;
    QMap<QVariant, QString> typeCaptions;
    bool canEdit = false;
    QHBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::service::material::XMaterialService* materialService;
    qav::service::material::XMaterialBrandService* materialBrandService;
    qav::service::material::XMaterialTypeService* materialTypeService;
    qav::service::material::XMaterialParamValueService* materialParamValueService;
    qav::service::doorwindow::XWindowTypeService* windowTypeService;
    qav::service::produce::XProjectMaterialService* projectMaterialService;
};

} // namespace qav::ui::view
