// The project settlement report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QString>
#include <memory>

namespace qav::entity::customer {
class XProjectEntity;
}

namespace qav::ui::print {

// The settlement of one project as a report. This form finds the project (or takes the one a view
// hands in), names the report and counts its pages; the settlement tables are laid out by the
// report's own work.
class XProjectSettlementPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    explicit XProjectSettlementPrint(const QString& projectId);
    ~XProjectSettlementPrint() override;

    // A project the sending view holds (not owned): the form then does not load one. `dwOrPd`
    // chooses between the door/window and the process-drawing settlement.
    void SetProjectEntity(bool dwOrPd, qav::entity::customer::XProjectEntity* project);

    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    bool GetDwOrPd() const { return dwOrPd_; }

private:
    QString projectId_;
    bool dwOrPd_ = true;
    qav::entity::customer::XProjectEntity* project_ = nullptr;
    std::unique_ptr<qav::entity::customer::XProjectEntity> loaded_;
};

} // namespace qav::ui::print
