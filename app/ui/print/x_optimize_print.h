// The built-in report form "优化下料单" of bar cutting jobs.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QMap>

namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav::ui::print {

// Per job: a header (project, batch, material, rate, bars, demands), one row per cutting pattern with
// the picture of the sawn bar, and a sign-off line; 23 rows a page. Owns its jobs.
class XOptimizePrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    static constexpr int ROWS_PER_PAGE = 23;

    explicit XOptimizePrint(const QList<qav::entity::produce::XOptimizeEntity*>& jobs);
    ~XOptimizePrint() override;

    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    // The row at which a job's block starts (after InitData); -1 for an unknown job.
    int GetStartRow(const qav::entity::produce::XOptimizeEntity* job) const { return startRows_.value(job, -1); }
    // The demand text of a job: length, angle text, "*", amount, entries joined by ", ".
    QString GetDemandText(const qav::entity::produce::XOptimizeEntity* job) const;

private:
    void DrawBlock(QPainter& painter, qav::entity::produce::XOptimizeEntity* job, int page);
    QRectF Cell(double x, int row, double width, int rows = 1) const;
    void DrawCell(QPainter& painter, const QRectF& rect, const QString& text, bool label);

    QList<qav::entity::produce::XOptimizeEntity*> jobs_; // owned
    QMap<const qav::entity::produce::XOptimizeEntity*, int> startRows_;
    int currentRow_ = 0;
    int ignoredAngle_ = 45;
};

} // namespace qav::ui::print
