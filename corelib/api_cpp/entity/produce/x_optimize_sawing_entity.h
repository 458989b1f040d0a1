// A sawing row of a bar optimisation result: one piece cut from the result's bar.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// Columns: optimize_id, result_id, demand_id, left_to, is_overturn, ignore_tip_begin,
// ignore_tip_end (none clamped). The merge amount, merge position and piece length are working
// values of the result row's layout and drawing, never stored.
class QAV_CORE_API XOptimizeSawingEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_PROPERTY(QString optimize_id READ GetOptimizeId WRITE SetOptimizeId)
    Q_PROPERTY(QString result_id READ GetResultId WRITE SetResultId)
    Q_PROPERTY(QString demand_id READ GetDemandId WRITE SetDemandId)
    Q_PROPERTY(int left_to READ GetLeftTo WRITE SetLeftTo)
    Q_PROPERTY(bool is_overturn READ GetIsOverturn WRITE SetIsOverturn)
    Q_PROPERTY(int ignore_tip_begin READ GetIgnoreTipBegin WRITE SetIgnoreTipBegin)
    Q_PROPERTY(int ignore_tip_end READ GetIgnoreTipEnd WRITE SetIgnoreTipEnd)

public:
    XOptimizeSawingEntity();
    XOptimizeSawingEntity(const QString& optimizeId, const QString& resultId, const QString& demandId, int leftTo);
    // Copies the columns; the merge amount starts at 1 and the length at 0 again.
    XOptimizeSawingEntity(const XOptimizeSawingEntity& other);
    XOptimizeSawingEntity* Clone() override { return new XOptimizeSawingEntity(*this); }

    Q_INVOKABLE const QString& GetOptimizeId() const { return optimizeId_; }
    Q_INVOKABLE XOptimizeSawingEntity& SetOptimizeId(const QString& value);
    Q_INVOKABLE const QString& GetResultId() const { return resultId_; }
    Q_INVOKABLE XOptimizeSawingEntity& SetResultId(const QString& value);
    Q_INVOKABLE const QString& GetDemandId() const { return demandId_; }
    Q_INVOKABLE XOptimizeSawingEntity& SetDemandId(const QString& value);
    Q_INVOKABLE int GetLeftTo() const { return leftTo_; }
    Q_INVOKABLE XOptimizeSawingEntity& SetLeftTo(int value);
    Q_INVOKABLE bool GetIsOverturn() const { return isOverturn_; }
    Q_INVOKABLE XOptimizeSawingEntity& SetIsOverturn(bool value);
    Q_INVOKABLE int GetIgnoreTipBegin() const { return ignoreTipBegin_; }
    Q_INVOKABLE XOptimizeSawingEntity& SetIgnoreTipBegin(int value);
    Q_INVOKABLE int GetIgnoreTipEnd() const { return ignoreTipEnd_; }
    Q_INVOKABLE XOptimizeSawingEntity& SetIgnoreTipEnd(int value);

    Q_INVOKABLE int GetMergeAmound() const { return mergeAmound_; }
    Q_INVOKABLE void SetMergeAmound(int value) { mergeAmound_ = value; }
    // Before the result row sets it, the merge position is the row's left_to.
    Q_INVOKABLE int GetMergeLeftTo() const { return mergeLeftTo_; }
    Q_INVOKABLE void SetMergeLeftTo(int value) { mergeLeftTo_ = value; }
    Q_INVOKABLE double GetLength() const { return length_; }
    Q_INVOKABLE void SetLength(double value) { length_ = value; }

private:
    QString optimizeId_ = qav::core::NULL_STRING;
    QString resultId_ = qav::core::NULL_STRING;
    QString demandId_ = qav::core::NULL_STRING;
    int leftTo_ = 0;
    bool isOverturn_ = false;
    int ignoreTipBegin_ = 0;
    int ignoreTipEnd_ = 0;
    int mergeAmound_ = 1;
    int mergeLeftTo_ = 0;
    double length_ = 0.0;
};

} // namespace qav::entity::produce
