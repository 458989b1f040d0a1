// The project settlement report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

namespace qav::entity::customer {
class XProjectEntity;
}

namespace qav::ui::print {

// The settlement of one project: per engineering job a block of pages with the job's header
// (project, job, total area, total count, remark) and one row per door/window, or per processing
// size of its drawings, with code, size, count, unit area, subtotal area and position.
class XProjectSettlementPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The settlement of one job: its name and remark kept apart, its rows and totals.
    // A row holds code, size text, count (int), unit area, subtotal area and position.
    struct XJob
    {
        QString name;
        QString remark;
        QList<QList<QVariant>> rows;
        double area = 0.0;
        int count = 0;
        int pages = 0;
    };

    explicit XProjectSettlementPrint(const QString& projectId);
    ~XProjectSettlementPrint() override;

    // A project the sending view holds, already evaluated (not owned): the form then loads
    // nothing. `dwOrPd` true prints the door/window areas, false the processing-drawing areas.
    void SetProjectEntity(bool dwOrPd, qav::entity::customer::XProjectEntity* project);

    // Loads and evaluates the project unless one was handed in, builds the jobs and the pages.
    // False with 10073 when the project id names no project, or with the failed model's message.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    bool GetDwOrPd() const { return dwOrPd_; }
    bool GetUseProcessDrawArea() const { return useProcessDrawArea_; }
    const QList<XJob>& GetJobList() const { return jobs_; }

private:
    void BuildJobs();
    void DrawHeadings(QPainter& painter, double top);
    void DrawRows(QPainter& painter, const XJob& job, int first, int last, int firstRow);

    bool useProcessDrawArea_ = false;
    QList<XJob> jobs_;
    QString projectId_;
    bool dwOrPd_ = true;
    bool handedIn_ = false;
    qav::entity::customer::XProjectEntity* project_ = nullptr; // handed in, or loaded_
    std::unique_ptr<qav::entity::customer::XProjectEntity> loaded_;
};

} // namespace qav::ui::print
