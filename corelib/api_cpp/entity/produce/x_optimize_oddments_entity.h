// An offcut row of a bar optimisation job: leftover bars that may be cut before new stock.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QVector2D>

namespace qav::entity::produce {

class XOptimizeEntity;
class XOptimizeDemandEntity;
class XOptimizeSawingEntity;

// Columns: optimize_id, length, amound (neither clamped), begin_angle and end_angle (90 by default,
// 0 or less becomes the single-precision 0.1). Stored only inside the job's optimisation data.
class QAV_CORE_API XOptimizeOddmentsEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_PROPERTY(QString optimize_id READ GetOptimizeId WRITE SetOptimizeId)
    Q_PROPERTY(int length READ GetLength WRITE SetLength)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(double begin_angle READ GetBeginAngle WRITE SetBeginAngle)
    Q_PROPERTY(double end_angle READ GetEndAngle WRITE SetEndAngle)

public:
    XOptimizeOddmentsEntity();
    XOptimizeOddmentsEntity(const QString& optimizeId, int length, int amound, double beginAngle, double endAngle);
    XOptimizeOddmentsEntity(const QString& optimizeId, int length, int amound);
    XOptimizeOddmentsEntity(int length, int amound);
    XOptimizeOddmentsEntity(const XOptimizeOddmentsEntity& other);
    XOptimizeOddmentsEntity* Clone() override { return new XOptimizeOddmentsEntity(*this); }

    Q_INVOKABLE const QString& GetOptimizeId() const { return optimizeId_; }
    Q_INVOKABLE XOptimizeOddmentsEntity& SetOptimizeId(const QString& value);
    Q_INVOKABLE int GetLength() const { return length_; }
    Q_INVOKABLE XOptimizeOddmentsEntity& SetLength(int value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XOptimizeOddmentsEntity& SetAmound(int value);
    Q_INVOKABLE double GetBeginAngle() const { return beginAngle_; }
    Q_INVOKABLE XOptimizeOddmentsEntity& SetBeginAngle(double value);
    Q_INVOKABLE double GetEndAngle() const { return endAngle_; }
    Q_INVOKABLE XOptimizeOddmentsEntity& SetEndAngle(double value);
    Q_INVOKABLE int GetOAmound() const { return oAmound_; }
    Q_INVOKABLE void SetOAmound(int value) { oAmound_ = value; }

    // The job that holds the row (not owned); null for a row built alone.
    XOptimizeEntity* GetParent() const { return parent_; }
    void SetParent(XOptimizeEntity* parent) { parent_ = parent; }

    // Rows of tab-separated lines "length, amount[, begin angle[, end angle]]" (angles 90 when
    // missing). The caller owns the rows.
    static QList<XOptimizeOddmentsEntity*> GetOddmentsByText(const QString& text);

    // Appends the outline of the offcut bar: (0, 0), (length, 0) and the two points of its end cuts
    // on the upper edge.
    void GetPolylineVector(QVector<QVector2D>& points) const;

    // Cuts pieces of `demand` from this offcut as long as they fit (the offcut shrinks as pieces
    // are taken) and appends one sawing row per piece to `sawings` (owned by the caller). Stops when
    // a cut would not shorten the offcut, so a tip allowance as long as a piece cannot loop.
    void GetSawing(XOptimizeEntity* job, XOptimizeDemandEntity* demand, QList<XOptimizeSawingEntity*>& sawings);

private:
    QString optimizeId_ = qav::core::NULL_STRING;
    int length_ = 0;
    int amound_ = 0;
    double beginAngle_ = 90.0;
    double endAngle_ = 90.0;
    int oAmound_ = 0;
    XOptimizeEntity* parent_ = nullptr; // not owned
};

} // namespace qav::entity::produce
