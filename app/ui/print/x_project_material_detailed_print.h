// The project material detail report form.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QStringList>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XProjectEntity;
}

namespace qav::ui::print {

// The materials of one project grouped by series, 20 entries a page: each series' name, then its
// materials with number, brand and name, unit price, valuation unit, enabled/default, bar
// optimisation, position and parameters.
class XProjectMaterialDetailedPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form; it carries its enterprise and materials.
    explicit XProjectMaterialDetailedPrint(qav::entity::customer::XProjectEntity* project);
    ~XProjectMaterialDetailedPrint() override;

    // Sorts the project's materials and lists them by series; false with 10073 without a project.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    const QList<qav::core::XBaseEntity*>& GetEntryList() const { return entries_; }
    // The eight cells of entry `index` (0-based); a series fills only its name, an entry whose
    // lookups find nothing stays empty where they would have filled it.
    QStringList EntryCells(int index) const;

private:
    qav::entity::customer::XProjectEntity* project_;
    QList<qav::core::XBaseEntity*> entries_; // belong to the project
};

} // namespace qav::ui::print
