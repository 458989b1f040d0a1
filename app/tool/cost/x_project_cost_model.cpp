// The cost rules of one project: effective series prices, contracts and general cost amounts per job.
#include "tool/cost/x_project_cost_model.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::core::cost {

using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::produce::XCurrencyCostEntity;
using qav::entity::produce::XProjectCostEntity;

QList<QColor> XProjectCostModel::GetPalette()
{
    return {QColor(255, 215, 0),   QColor(50, 205, 50),   QColor(30, 144, 255), QColor(106, 90, 205),
            QColor(255, 127, 80),  QColor(255, 0, 0),     QColor(139, 69, 0),   QColor(255, 110, 180),
            QColor(205, 205, 193), QColor(72, 118, 255),  QColor(0, 191, 255),  QColor(238, 213, 210),
            QColor(255, 69, 0),    QColor(139, 126, 102), QColor(139, 101, 8),  QColor(238, 173, 14)};
}

XProjectCostModel::XProjectCostModel(qav::entity::customer::XProjectEntity* project,
                                     qav::entity::customer::XEnterpriseEntity* enterprise)
    : project_(project), enterprise_(enterprise)
{
}

void XProjectCostModel::Init()
{
    seriesIds_.clear();
    unitPrices_.clear();
    if (!project_)
        return;
    seriesIds_ = project_->GetSeriesIdByDw();
    for (const QVariant& id : qAsConst(seriesIds_)) {
        const QString seriesId = id.toString();
        const XSeriesEntity* series = GetSeries(seriesId);
        double price = series ? series->GetUnitPrice() : 0.0;
        for (const auto* projectPrice : project_->GetProjectUnitPriceList()) {
            if (projectPrice && projectPrice->GetSeriesId() == seriesId) {
                price = projectPrice->GetUnitPrice();
                break;
            }
        }
        unitPrices_.insert(seriesId, price);
    }
}

XSeriesEntity* XProjectCostModel::GetSeries(const QString& seriesId) const
{
    if (!enterprise_)
        return nullptr;
    for (XSeriesEntity* series : enterprise_->GetSeriesList()) {
        if (series && series->GetId() == seriesId)
            return series;
    }
    return nullptr;
}

double XProjectCostModel::GetContract(const QString& engineeringId) const
{
    double contract = 0.0;
    for (const QVariant& id : seriesIds_)
        contract += project_->GetAreaByE_S(engineeringId, id.toString()) * GetUnitPrice(id.toString());
    return contract;
}

QList<XProjectCostModel::XQuotationLine> XProjectCostModel::GetQuotation() const
{
    QList<XQuotationLine> lines;
    if (!project_)
        return lines;
    for (const QVariant& id : seriesIds_) {
        XQuotationLine line;
        line.seriesId = id.toString();
        line.unitPrice = GetUnitPrice(line.seriesId);
        line.area = project_->GetAreaBySeries(line.seriesId);
        // A product beyond 64 bits of hundredths (no price or area the editors take) counts 0.
        if (!qav::core::XFormatTool::RoundMoneyHundredths(line.unitPrice * line.area, line.amountHundredths))
            X_LOG_INFO << QStringLiteral("报价金额超出范围：") + line.seriesId;
        lines.append(line);
    }
    return lines;
}

qint64 XProjectCostModel::GetContractHundredths() const
{
    qint64 contract = 0;
    for (const XQuotationLine& line : GetQuotation()) {
        if (!qav::core::XFormatTool::AddMoney(contract, line.amountHundredths, contract))
            X_LOG_INFO << QStringLiteral("合同总金额超出范围：") + project_->GetId();
    }
    return contract;
}

XProjectCostEntity* XProjectCostModel::ProjectCost(const QString& costId, const QString* seriesId) const
{
    for (XProjectCostEntity* cost : project_->GetProjectCostList()) {
        if (cost && cost->GetCurrencyCostId() == costId && (!seriesId || cost->GetSeriesId() == *seriesId))
            return cost;
    }
    return nullptr;
}

bool XProjectCostModel::GetCostAmount(const XCurrencyCostEntity* cost, const QString& engineeringId,
                                      double& amount) const
{
    if (!cost || !project_)
        return false;
    const int type = cost->GetType();
    if (type == qav::core::XCCE_AREA) {
        // Per square metre: a closed override of a series takes that series out of the sum.
        amount = 0.0;
        for (const QVariant& id : seriesIds_) {
            const QString seriesId = id.toString();
            const XProjectCostEntity* record = ProjectCost(cost->GetId(), &seriesId);
            if (record && !record->GetIsOpen())
                continue;
            const double rate = record ? record->GetValue() : cost->GetValue();
            amount += project_->GetAreaByE_S(engineeringId, seriesId) * rate;
        }
        return true;
    }
    if (type < qav::core::XCCE_ENGINEERING || type > qav::core::XCCE_PROPORTION)
        return false;
    const XProjectCostEntity* record = ProjectCost(cost->GetId(), nullptr);
    if (record && !record->GetIsOpen())
        return false;
    const double value = record ? record->GetValue() : cost->GetValue();
    if (type == qav::core::XCCE_ENGINEERING) {
        amount = value;
    } else if (type == qav::core::XCCE_PROJECT) {
        const int jobs = project_->GetEngineeringList().size();
        amount = jobs > 0 ? value / jobs : 0.0;
    } else {
        // A percentage of the job's contract, the rate used as a fraction.
        amount = 0.0;
        for (const QVariant& id : seriesIds_)
            amount += project_->GetAreaByE_S(engineeringId, id.toString()) * GetUnitPrice(id.toString()) * value;
    }
    return true;
}

} // namespace qav::core::cost
