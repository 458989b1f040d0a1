// The door/window table report of one engineering job.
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

// The door/windows of an engineering job as a report. This form finds the job (and its project,
// unless a view lends one), names the report and counts its pages; the table is laid out by the
// report's own work.
class XDoorWindowTablePrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    explicit XDoorWindowTablePrint(const QString& engineeringId);
    ~XDoorWindowTablePrint() override;

    // A project the sending view holds (not owned): the form then does not load one.
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project) { project_ = project; }
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    // False with the reason when there is nothing to print.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    QString engineeringId_;
    qav::entity::customer::XProjectEntity* project_ = nullptr;
    std::unique_ptr<qav::entity::customer::XProjectEntity> ownProject_;
};

} // namespace qav::ui::print
