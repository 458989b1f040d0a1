// The report of one process drawing.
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

// One process drawing of a project as a report. This form finds the drawing in the project the
// sending view holds, names the report and counts its pages; the drawing is laid out by the
// report's own work.
class XProcessDrawPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // The project is not owned and must outlive the form.
    XProcessDrawPrint(const QString& processDrawId, qav::entity::customer::XProjectEntity* project);
    ~XProcessDrawPrint() override;

    // False with the reason when there is nothing to print.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    QString processDrawId_;
    qav::entity::customer::XProjectEntity* project_;
};

} // namespace qav::ui::print
