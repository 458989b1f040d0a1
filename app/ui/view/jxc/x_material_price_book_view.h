// The material price book of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

namespace qav::entity::jxc {
class XProcurementInquiryEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The current, lowest and highest quoted unit price of every material and parameter group of the
// enterprise's procurement inquiries, in one read-only table paged in memory; a row opens the
// price comparison of its material. Everything is read once when the view opens.
class XMaterialPriceBookView : public XBaseView
{
    Q_OBJECT
public:
    explicit XMaterialPriceBookView(QWidget* parent);
    ~XMaterialPriceBookView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::material::XMaterialEntity*>& GetMaterials() const { return materials_; }
    const QList<qav::entity::jxc::XProcurementInquiryEntity*>& GetInquiries() const { return inquiries_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    // The row key of a price-book material: its 36-character id, then its parameter text.
    static QString RowKey(const qav::entity::material::XMaterialEntity* material);

public slots:
    void Paging();
    void Operation(const QString& caption, const QList<QVariant>& ids);

private:
    QList<qav::entity::jxc::XProcurementInquiryEntity*> inquiries_; // owned
    QList<qav::entity::material::XMaterialEntity*> materials_;      // owned
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
