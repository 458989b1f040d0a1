// A demand row of a bar optimisation job: a piece length, how many, and the cut angle at each end.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_optimize_level.h"
#include <QColor>
#include <QVector2D>

namespace qav::entity::produce {

class XOptimizeEntity;

// Columns: optimize_id, length (at least 1), amound (never negative), begin_angle and end_angle
// (0 or less becomes the single-precision 0.1), color ("#AARRGGBB"). Stored only inside the job's
// optimisation data; the placed count and the level are working values of one run.
class QAV_CORE_API XOptimizeDemandEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_PROPERTY(QString optimize_id READ GetOptimizeId WRITE SetOptimizeId)
    Q_PROPERTY(int length READ GetLength WRITE SetLength)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(double begin_angle READ GetBeginAngle WRITE SetBeginAngle)
    Q_PROPERTY(double end_angle READ GetEndAngle WRITE SetEndAngle)
    Q_PROPERTY(QString color READ GetColor WRITE SetColor)

public:
    XOptimizeDemandEntity();
    XOptimizeDemandEntity(const QString& optimizeId, int length, int amound, double beginAngle, double endAngle);
    XOptimizeDemandEntity(const QString& optimizeId, int length, int amound);
    XOptimizeDemandEntity(int length, int amound);
    XOptimizeDemandEntity(const XOptimizeDemandEntity& other);
    XOptimizeDemandEntity* Clone() override { return new XOptimizeDemandEntity(*this); }

    Q_INVOKABLE const QString& GetOptimizeId() const { return optimizeId_; }
    Q_INVOKABLE XOptimizeDemandEntity& SetOptimizeId(const QString& value);
    Q_INVOKABLE int GetLength() const { return length_; }
    Q_INVOKABLE XOptimizeDemandEntity& SetLength(int value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XOptimizeDemandEntity& SetAmound(int value);
    Q_INVOKABLE double GetBeginAngle() const { return beginAngle_; }
    Q_INVOKABLE XOptimizeDemandEntity& SetBeginAngle(double value);
    Q_INVOKABLE double GetEndAngle() const { return endAngle_; }
    Q_INVOKABLE XOptimizeDemandEntity& SetEndAngle(double value);
    Q_INVOKABLE const QString& GetColor() const { return color_; }
    Q_INVOKABLE XOptimizeDemandEntity& SetColor(const QString& value);

    Q_INVOKABLE QColor GetQColor() const;
    Q_INVOKABLE XOptimizeDemandEntity& SetQColor(const QColor& color);
    Q_INVOKABLE int GetOAmound() const { return oAmound_; }
    Q_INVOKABLE void SetOAmound(int value) { oAmound_ = qMax(0, value); }
    Q_INVOKABLE qav::core::XOptimizeLevel GetLevel() const { return level_; }
    Q_INVOKABLE void SetLevel(qav::core::XOptimizeLevel value) { level_ = value; }

    // The job that holds the row (not owned); null for a row built alone.
    XOptimizeEntity* GetParent() const { return parent_; }
    void SetParent(XOptimizeEntity* parent) { parent_ = parent; }
    // The profile width of the parent job; 60 with an information log line when there is none.
    double GetLineWidth() const;

    // Rows of tab-separated lines "length, amount[, begin angle[, end angle]]" (angles 45 when
    // missing). The caller owns the rows.
    static QList<XOptimizeDemandEntity*> GetDemandByText(const QString& text);

    // Appends the outline of one piece at `x` along a bar (x below 0 counts as 0): four points,
    // 0 and 1 on the lower edge from left to right, 2 and 3 on the upper edge from right to left.
    // Not turned over the full length lies on the lower edge, turned over on the upper edge.
    void GetPolylineVector(QVector<QVector2D>& points, int x, bool overturn) const;

    using qav::core::XBaseEntity::ToString;
    virtual QString ToString();

private:
    QString optimizeId_ = qav::core::NULL_STRING;
    int length_ = 1;
    int amound_ = 0;
    double beginAngle_ = 45.0;
    double endAngle_ = 45.0;
    QString color_;
    int oAmound_ = 0;
    qav::core::XOptimizeLevel level_ = 0;
    XOptimizeEntity* parent_ = nullptr; // not owned
};

} // namespace qav::entity::produce
