// The report of one production batch.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QString>

namespace qav::entity::customer {
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::produce {
class XBatchEntity;
}

namespace qav::ui::print {

// A whole production batch as one document: an optional cover with the batch's totals, dates,
// remark and signatures, then the form of every process drawing in drawing order, then one bar
// optimisation form of the batch's cutting jobs. The page numbers run across the document.
class XBatchPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form.
    XBatchPrint(const QString& batchId, qav::entity::customer::XProjectEntity* project);
    ~XBatchPrint() override;

    // Builds the sub-forms and the page count; false with the failing sub-form's reasons.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;
    void InitPageParam(QPrinter* printer) override;

    const QList<qav::core::XBasePrint*>& GetProcessDrawPrintList() const { return processDrawPrints_; }
    const QList<qav::core::XBasePrint*>& GetOptimizePrintList() const { return optimizePrints_; }
    bool GetIsCover() const { return isCover_; }
    double GetSumArea() const { return sumArea_; }
    int GetSumAmound() const { return sumAmound_; }

private:
    void DrawCover(QPainter& painter);
    void ClearForms();

    QString batchId_;
    qav::entity::customer::XProjectEntity* project_;  // not owned
    qav::entity::produce::XBatchEntity* batch_ = nullptr; // not owned
    QList<qav::core::XBasePrint*> processDrawPrints_; // owned
    QList<qav::core::XBasePrint*> optimizePrints_;    // owned
    bool isCover_ = true;
    double sumArea_ = 0;
    int sumAmound_ = 0;
};

} // namespace qav::ui::print
