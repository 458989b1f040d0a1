// The quotations of one material, side by side.
#include "ui/view/jxc/x_price_comparison_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_draw_histogram.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "ui/view/x_name_lookup.h"
#include "x_application.h"
#include <QVBoxLayout>
#include <algorithm>

using qav::core::X_DRAW_HISTOGRAM;
using qav::core::XLanguage;
using qav::entity::jxc::XProcurementInquiryEntity;
using qav::entity::jxc::XProcurementInquiryReplyEntity;

namespace qav::ui::view {

namespace {
// Turns the quotations of one material and parameter group into bars, sorted by quotation time and
// split over charts of at most eight. InitUiAndData does all of this in one pass: it takes the
// inquiries out of the variants, gathers their matching replies, learns the supplier names and
// adds the charts to the layout. Each bar carries the id of its inquiry, and PageJump later opens
// view 829 with the id a chart sends. The inquiries are used only during the build, while the
// charts stay as children of the view.
constexpr int BARS_PER_CHART = 8;
const QColor BAR_COLOUR(255, 69, 0, 255);
} // namespace

// The view's key joins material id and parameter group, so the same material with another group
// has a different key.
XPriceComparisonView::XPriceComparisonView(const QString& materialId, const QString& materialParam,
                                           const QList<QVariant>& piList)
    : XBaseView(832, materialId + materialParam, nullptr)
    , materialId(materialId)
    , materialParam(materialParam)
    , piList(piList)
{
}

XPriceComparisonView::~XPriceComparisonView() = default;

bool XPriceComparisonView::InitUiAndData(qav::core::XInfo& info)
{
    // Reopened by a refresh, the view has no material and no inquiries to compare.
    if (materialId.isEmpty()) {
        info.Append(10064);
        return false;
    }
    auto* enterprise = qav::X_APPLICATION.enterprise;
    QString name;
    // Without an enterprise, or when the material is not in its list, the name stays empty and the
    // title begins with "[]"; the quotations are still drawn.
    if (enterprise) {
        for (auto* material : enterprise->GetMaterialList())
            if (material->GetId() == materialId)
                name = material->GetName();
    }
    XNameLookup suppliers = XNameLookup::Customers(enterprise ? enterprise->GetId() : QString());
    SetTitle(QStringLiteral("[") + name + QStringLiteral("]") + XLanguage::Tr(1358));
    auto* layout = new QVBoxLayout(this);
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);

    QList<XProcurementInquiryEntity*> inquiries;
    // The variants hold plain QObject pointers; the cast gives null for a null pointer or another
    // type, and such entries are skipped.
    for (const QVariant& value : piList)
        if (auto* inquiry = qobject_cast<XProcurementInquiryEntity*>(value.value<QObject*>()))
            inquiries << inquiry;
    // A reply knows its line but not its inquiry. This map leads from the line's id to the
    // inquiry's id, which the bars need for the jump.
    QMap<QString, QString> inquiryOfLine;
    for (const XProcurementInquiryEntity* inquiry : inquiries)
        for (const auto* line : inquiry->GetItemList())
            inquiryOfLine.insert(line->GetId(), inquiry->GetId());
    QList<XProcurementInquiryReplyEntity*> replies =
        XProcurementInquiryEntity::GetReplyByMaterial(inquiries, materialId, materialParam);
    // Equal times keep the order they were met in, so the picture does not change between openings.
    std::stable_sort(replies.begin(), replies.end(), [](const XProcurementInquiryReplyEntity* a,
                                                        const XProcurementInquiryReplyEntity* b) {
        return a->GetQuotationTime() < b->GetQuotationTime();
    });
    qav::core::XInfo read;
    // A failed name lookup is reported but does not stop the build, since the amounts can be drawn
    // without it.
    if (!suppliers.Learn(replies, &XProcurementInquiryReplyEntity::GetCustomerId, read))
        emit SendCommandMsg(read);
    emit SendInitProgress(key, GetTitle(), 40);

    QList<X_DRAW_HISTOGRAM> bars;
    for (int i = 0; i < replies.size(); ++i) {
        const XProcurementInquiryReplyEntity* reply = replies.at(i);
        // The outer key is the inquiry's id, not a text for the reader. The stored amount is in
        // hundredths, so 12345 is drawn as 123.45.
        const QMap<QString, QMap<QString, double>> data{
            {inquiryOfLine.value(reply->GetProcurementInquiryItemId()),
             {{XLanguage::Tr(924), double(reply->GetMoneyInt64()) * 0.01}}}};
        bars << X_DRAW_HISTOGRAM(reply->GetQuotationTime().toString(QStringLiteral("yyyy/MM/dd APhh:mm:ss")),
                                 XLanguage::Tr(1359) + QStringLiteral(":") + suppliers.Name(reply->GetCustomerId()),
                                 XLanguage::Tr(900), data, {BAR_COLOUR});
        // A chart is closed after every eighth bar and after the last one. With 20 replies that
        // happens at i = 7, 15 and 19, giving 8, 8 and 4 bars; without the second test the last
        // four would be lost. No replies means no chart.
        if (i % BARS_PER_CHART != BARS_PER_CHART - 1 && i != replies.size() - 1)
            continue;
        auto* chart = new qav::ui::custom::XStackedChart(bars, this);
        connect(chart, &qav::ui::custom::XStackedChart::SendPageJump, this, &XPriceComparisonView::PageJump);
        chart->SetColor({BAR_COLOUR});
        chart->SetIsTotalNum(false);
        charts << chart;
        layout->addWidget(chart);
        // The next chart starts from an empty list, otherwise it would repeat the bars already
        // drawn.
        bars.clear();
    }
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XPriceComparisonView::PageJump(const QString& key)
{
    emit SendCommand(6, 829, {{QStringLiteral("curEntityId"), key},
                              {QStringLiteral("parentViewClassName"), QString::fromLatin1(metaObject()->className())}});
}

} // namespace qav::ui::view
