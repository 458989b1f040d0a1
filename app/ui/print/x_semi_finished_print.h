// The semi-finished table report form of one engineering job.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QString>

namespace qav::entity::customer {
class XProjectEntity;
}

namespace qav::ui::print {

// The semi-finished goods of one engineering job and semi-finished type as a table. This form
// names the report and counts its pages; the table is laid out by the report's own work.
class XSemiFinishedPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // `id`: the engineering job; `typeId`: the semi-finished type.
    XSemiFinishedPrint(const QString& id, const QString& typeId);
    ~XSemiFinishedPrint() override;

    // The project the job belongs to (not owned).
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project) { project_ = project; }

    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    QString id_;
    QString typeId_;
    qav::entity::customer::XProjectEntity* project_ = nullptr;
};

} // namespace qav::ui::print
