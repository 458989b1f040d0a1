// The report of one production batch.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QString>
#include <memory>

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::ui::print {

// One production batch of a project as a report. This form finds the batch in the project the
// sending view holds, names the report and counts its pages; the tables are laid out by the
// report's own work.
class XBatchPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form.
    XBatchPrint(const QString& batchId, qav::entity::customer::XProjectEntity* project);
    ~XBatchPrint() override;

    // False with the reason when there is nothing to print.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    QString batchId_;
    qav::entity::customer::XProjectEntity* project_;
};

} // namespace qav::ui::print
