// The procurement inquiries of the enterprise.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include "ui/view/x_name_lookup.h"
#include <QList>
#include <QMap>
#include <QVariant>

namespace qav::entity::jxc {
class XApplyCostItemEntity;
class XProcurementInquiryEntity;
class XProcurementInquiryItemEntity;
} // namespace qav::entity::jxc
namespace qav::service::jxc {
class XProcurementInquiryService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The procurement inquiries of the enterprise in one paged table: inquiries are created, renamed
// and deleted in memory and saved together; a saved inquiry opens its lines, prints through the
// chosen template, is closed as "询价完成" once every line has a chosen quotation, and hands its
// lines over as cost-application lines. The loaded inquiries, with lines and replies, are the cache.
class XProcurementInquiryView : public XJxcDocumentView
{
    Q_OBJECT
public:
    explicit XProcurementInquiryView(QWidget* parent);
    ~XProcurementInquiryView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;

    const QList<qav::entity::jxc::XProcurementInquiryEntity*>& GetInquiries() const { return inquiries_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const QString& GetPrintTemplateId() const { return printTemplateId_; }
    // The cost-application line of an inquiry line: material, parameters, unit and quantity, and
    // from the chosen reply (else the first) the unit price (the whole-line amount ÷ quantity), the
    // supplier and "报价人：" + the supplier's name. The caller owns it.
    static qav::entity::jxc::XApplyCostItemEntity* NewCostLine(const QString& enterpriseId,
                                                               const qav::entity::jxc::XProcurementInquiryItemEntity* line);

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);
    void Operation(const QString& caption, const QList<QVariant>& ids);
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void PriceBookBtnClicked(const QString& caption);
    void SendPrintTemplateSelected(const QString& caption, const QVariant& value);

private:
    qav::entity::jxc::XProcurementInquiryEntity* Find(const QString& id) const;
    QMap<QString, QVariant> LoadMap() const;
    void Finish(qav::entity::jxc::XProcurementInquiryEntity* inquiry);
    void HandOver(const QList<QVariant>& ids);
    void Message(qav::core::XInfo info, qav::core::XInfoType type);

    QList<qav::entity::jxc::XProcurementInquiryEntity*> inquiries_; // owned
    XNameLookup userNames_ = XNameLookup::Users();
    QString printTemplateId_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::service::jxc::XProcurementInquiryService* inquiryService_;
};

} // namespace qav::ui::view
