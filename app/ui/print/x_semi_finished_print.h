// The semi-finished table report form of one engineering job.
#pragma once
#include "api_cpp/ui/print/x_base_print.h"
#include <QString>
#include <QStringList>
#include <QVector>

namespace qav::entity::customer {
class XProjectEntity;
class XEngineeringEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::entity::produce {
class XSemiFinishedEntity;
}

namespace qav::ui::print {

// The semi-finished goods of one type in the first engineering job of a project as a table, 20
// lines a page: door/window and good, size text, amount in the job, amounts in the process
// drawings and position, then a total line.
class XSemiFinishedPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // `id`: the entity the sending view shows (kept, not printed); `typeId`: the semi-finished type.
    XSemiFinishedPrint(const QString& id, const QString& typeId);
    ~XSemiFinishedPrint() override;

    // The project to print from (not owned); before InitData.
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project) { project_ = project; }
    // Collects the goods and totals. False with 10074 without an engineering job, with 10064
    // when the semi-finished type is unknown.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    int GetRowCount() const { return rowCount_; }
    double GetEngineeringQuantity() const { return engineeringQuantity_; }
    double GetProcessingQuantity() const { return processingQuantity_; }
    // The six cells of good `index`.
    QStringList RowCells(int index) const;

private:
    int rowCount_ = 0;
    int rowsPerPage_ = 20;
    double engineeringQuantity_ = 0.0;
    double processingQuantity_ = 0.0;
    QString id_;
    QString typeId_;
    qav::entity::customer::XProjectEntity* project_ = nullptr;
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr; // the project's first job
    QVector<qav::entity::produce::XSemiFinishedEntity*> goods_;        // not owned
    QVector<qav::entity::doorwindow::XDoorWindowEntity*> doorWindows_;  // the door/window of each good
};

} // namespace qav::ui::print
