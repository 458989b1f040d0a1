// The cost rules of one project: effective series prices, contracts and general cost amounts per job.
#pragma once
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace qav::entity::customer {
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::doorwindow {
class XSeriesEntity;
}
namespace qav::entity::produce {
class XCurrencyCostEntity;
class XProjectCostEntity;
} // namespace qav::entity::produce

namespace qav::core::cost {

// Shared by the cost analysis view, its report form and the receivables analysis so that all price
// a project alike and show one contract. It reads the project and the enterprise and changes
// neither: the effective price of a series (the project's unit price, else the series' own) lives
// in this object only, so the enterprise's series keep their standard prices for every other reader.
class XProjectCostModel
{
public:
    // Amounts below this are rounding noise of the cost rules; they are neither shown nor counted.
    static constexpr double LEAST_AMOUNT = 1e-4;

    // The sixteen colours of the cost pies, item i taking colour i modulo 16.
    static QList<QColor> GetPalette();

    // Neither is owned; both must outlive the model. Call Init once the project is loaded.
    XProjectCostModel(qav::entity::customer::XProjectEntity* project,
                      qav::entity::customer::XEnterpriseEntity* enterprise);

    // Reads the series of the project's door/windows (first use first) and their effective prices.
    void Init();
    const QList<QVariant>& GetSeriesIdList() const { return seriesIds_; }
    // The enterprise's series of that id, null when the enterprise has none.
    qav::entity::doorwindow::XSeriesEntity* GetSeries(const QString& seriesId) const;
    // The project's unit price of the series, else the series' own; 0 for an unknown series without one.
    double GetUnitPrice(const QString& seriesId) const { return unitPrices_.value(seriesId, 0.0); }
    // Σ over the series of the job's area of the series × its effective price.
    double GetContract(const QString& engineeringId) const;

    // One line of the project's quotation: a series (first use first), its effective price, the
    // project's area of it and their product rounded once to the cent.
    struct XQuotationLine
    {
        QString seriesId;
        double unitPrice = 0.0;
        double area = 0.0;
        qint64 amountHundredths = 0;
    };
    QList<XQuotationLine> GetQuotation() const;
    // The project's contract in hundredths: the sum of its quotation's amounts as they are shown.
    // The one contract figure of a project: the cost analysis, its print and the receivables show it.
    qint64 GetContractHundredths() const;
    // The amount of one general cost item for one job; false when the item does not apply to it
    // (a closed override, an unknown pricing unit). The caller drops amounts below LEAST_AMOUNT.
    bool GetCostAmount(const qav::entity::produce::XCurrencyCostEntity* cost, const QString& engineeringId,
                       double& amount) const;

private:
    // The first project cost record of the item (of the series, when one is given).
    qav::entity::produce::XProjectCostEntity* ProjectCost(const QString& costId, const QString* seriesId) const;

    qav::entity::customer::XProjectEntity* project_;
    qav::entity::customer::XEnterpriseEntity* enterprise_;
    QList<QVariant> seriesIds_;
    QHash<QString, double> unitPrices_;
};

} // namespace qav::core::cost
