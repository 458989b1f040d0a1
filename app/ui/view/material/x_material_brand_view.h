// The material brands of the enterprise, with their material counts and workbook exchange.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QStringList>

class QHBoxLayout;

namespace qav::entity::material {
class XMaterialBrandEntity;
}
namespace qav::service::material {
class XMaterialBrandService;
class XMaterialService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// One table of every brand (name, creation time, material count). Edits, deletions and imports wait
// for the save; a new brand is stored at once. After a save the enterprise's cached brands are the
// stored ones.
class XMaterialBrandView : public XBaseView
{
    Q_OBJECT
public:
    explicit XMaterialBrandView(QWidget* parent);
    ~XMaterialBrandView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void ViewExtendBtn(const QString& caption) override;

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    const QList<qav::entity::material::XMaterialBrandEntity*>& GetBrandList() const { return brands; }

public slots:
    void Save() override;
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void MBExcelImportBtnClicked(const QString& btnName);
    void MBExcelImport(bool unused = true);
    void MBDownExcelBtnClicked(bool unused = true);

private:
    // The brands' names and captions in the order the table numbers them.
    void ListNames(QStringList& names, QStringList& captions) const;
    // Writes the header and, when `withBrands`, every brand of the list; the outcome is shown (text 82
    // or 1132 on success). False when cancelled or the workbook could not be written.
    bool WriteWorkbook(bool withBrands);

    QList<qav::entity::material::XMaterialBrandEntity*> brands; // owned
    QHBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::service::material::XMaterialBrandService* brandService;
    qav::service::material::XMaterialService* materialService;
};

} // namespace qav::ui::view
