// The enterprise's material types: listed, filtered, paged, edited, replaced in window types and saved.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QColor>
#include <QList>
#include <QMap>
#include <QStringList>

class QHBoxLayout;

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}
namespace qav::service::material {
class XMaterialTypeService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Works on the current enterprise's type list in memory; only opening, saving, the replacement and
// the refresh after the parameter view read or write the database.
class XMaterialTypeView : public XBaseView
{
    Q_OBJECT
public:
    explicit XMaterialTypeView(QWidget* parent);
    ~XMaterialTypeView() override;

    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    bool InitUiAndData(qav::core::XInfo& info) override;
    void Close() override;
    void ViewExtendBtn(const QString& caption) override;
    // A colour cell of a type workbook: a colour value, "AARRGGBB" with or without "#" (as the export
    // writes it), "#RRGGBB" or a colour name; anything else gives black.
    static QColor ColorFromCell(const QVariant& cell);

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    // Merges the stored materials into the enterprise's list by id, freeing none: new, changed and
    // marked materials stay as they are, stored unchanged ones take the stored values, sections,
    // parameter values and units, and materials the list does not hold are appended. The
    // reloaded list is consumed.
    static void MergeMaterials(QList<qav::entity::material::XMaterialEntity*>& list,
                               QList<qav::entity::material::XMaterialEntity*> reloaded);

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void MTExcelImportBtnClicked(const QString& btnName);
    void MTExcelImport(bool materialType = true);
    void MTDownExcelBtnClicked(bool downlode = true);

private:
    qav::entity::material::XMaterialTypeEntity* FindType(const QString& id) const;
    void Replace(qav::entity::material::XMaterialTypeEntity* type);
    // The usage search ("mtup") over `types`; one that failed is said, and their 已使用 shows unknown.
    void LoadUsage(const QList<qav::entity::material::XMaterialTypeEntity*>& types);
    // The types' codes and captions ("title(code)") in the order the table numbers them (a deleted
    // type with an empty code); answers whether codes are told apart by case (UI config 83).
    bool ListCodes(QStringList& codes, QStringList& captions) const;
    // Asks through the modal hook; true for "确定".
    bool Confirm(const QString& text);
    void ExportTypes();

    QMap<int, QString> kindCaptions;
    bool typesDeleted = false;
    QHBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::service::material::XMaterialTypeService* materialTypeService;
};

} // namespace qav::ui::view
