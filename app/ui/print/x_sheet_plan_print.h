// The sheet plan report of a batch or an engineering job.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QString>
#include <memory>

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::produce {
class XBatchEntity;
}

namespace qav::ui::print {

// The sheet pieces of a batch (or, without one, of an engineering job) as a plan. This form
// names the report and counts its pages; the tables are laid out by the report's own work.
class XSheetPlanPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // Nothing is owned; the batch or the job names the report (the batch first).
    XSheetPlanPrint(qav::entity::customer::XProjectEntity* project,
                    qav::entity::customer::XEngineeringEntity* engineering,
                    qav::entity::produce::XBatchEntity* batch,
                    const QList<qav::entity::material::XMaterialEntity*>& materials);
    ~XSheetPlanPrint() override;

    // The batch's name, else the job's; empty with neither.
    QString GetOwnerName() const;
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    // False with the reason when there is nothing to print.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    qav::entity::customer::XProjectEntity* project_;
    qav::entity::customer::XEngineeringEntity* engineering_;
    qav::entity::produce::XBatchEntity* batch_;
    QList<qav::entity::material::XMaterialEntity*> materials_;
};

} // namespace qav::ui::print
