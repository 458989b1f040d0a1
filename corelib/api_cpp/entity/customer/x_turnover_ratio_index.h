// Inventory turnover ratios of many periods and materials over one reading of the enterprise's stock.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVector>

namespace qav::entity::customer {

class XEnterpriseEntity;

// Reads the enterprise's stock-in, issue and cost-application lists once and then answers the
// turnover ratio of any material (the null marker: all materials) and period with the figures of
// XEnterpriseEntity::GetInventoryTurnoverRatioByTime, which rebuilds its look-ups on every call.
// Each question walks only the lines of its material. The index holds no pointers into the
// enterprise: it stays valid however the lists change, and shows them as they were when it was made.
// Building it only reads the enterprise's lists (none is detached) and no per-material figure, so
// it may be built on another thread while the enterprise's stock figures are worked out.
class QAV_CORE_API XTurnoverRatioIndex
{
public:
    explicit XTurnoverRatioIndex(XEnterpriseEntity& enterprise);

    // The ratio over [begin, end): the outbound cost of the period over the average of the stock
    // values at its start and at its end; 0 for an empty period or an average of 0.
    double GetRatio(const QString& materialId, const QDateTime& begin, const QDateTime& end) const;
    double GetRatioByYear(const QString& materialId, int year) const;
    double GetRatioByMonth(const QString& materialId, const QDateTime& time) const;
    double GetRatioByWeek(const QString& materialId, const QDateTime& time) const;

    // The stock value before `time` and the outbound cost over [begin, end), as the enterprise's
    // own functions give them.
    qint64 GetStockValue(const QString& materialId, const QDateTime& time) const;
    qint64 GetOutboundCost(const QString& materialId, const QDateTime& begin, const QDateTime& end) const;

private:
    struct Issue
    {
        qint64 time;   // submit time of the passed issue document, ms since the epoch
        double amount; // in base units
    };
    struct Stocked
    {
        qint64 time;    // submit time of the passed stock-in document
        double amount;  // the line's amount in the unit it was booked in, in base units
        double price;   // written-off money per base unit
        int firstIssue; // its issues are issues_[firstIssue, firstIssue + issueCount), in document and line order
        int issueCount;
    };
    struct Outbound
    {
        qint64 time;
        double value; // amount in base units × price
    };

    QHash<QString, QVector<Stocked>> stockedByMaterial_; // in document and line order
    QVector<Stocked> stockedAll_;
    QHash<QString, QVector<Outbound>> outboundByMaterial_;
    QVector<Outbound> outboundAll_;
    QVector<qint64> unknownIssueTimes_; // issues whose stock-in line is not loaded (sorted)
    // The issues of all stocked lines, each line's in one run: one block, so that the index is
    // made, read and freed without an allocation per line.
    QVector<Issue> issues_;
};

} // namespace qav::entity::customer
