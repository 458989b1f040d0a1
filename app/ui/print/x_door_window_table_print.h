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
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}

namespace qav::ui::print {

// The door/windows of an engineering job as a ruled table: 18 instances on the first page under a
// head band with project, job, totals and the job's remark, 21 on every further page. The area
// column holds each row's total area (unit area × pieces) on every page.
class XDoorWindowTablePrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    explicit XDoorWindowTablePrint(const QString& engineeringId);
    ~XDoorWindowTablePrint() override;

    // A project the sending view holds, loaded and evaluated (not owned): the form then neither
    // loads nor evaluates.
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project);
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    // Loads and evaluates (unless a project was handed in), sums and counts the pages; false with
    // the reason (a job not found, a window-type formula error).
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

    int GetSumAmound() const { return sumAmound_; }
    double GetSumArea() const { return sumArea_; }
    // The installation position, with the left and right counts of a symmetric window type.
    static QString GetPositionText(const qav::entity::doorwindow::XDoorWindowEntity* doorWindow);

private:
    void DrawRow(QPainter& painter, const qav::entity::doorwindow::XDoorWindowEntity* doorWindow, double y);

    int sumAmound_ = 0;
    double sumArea_ = 0;
    int firstPageRows_ = 18;
    int pageRows_ = 21;
    bool isHandedIn_ = false;
    QString engineeringId_;
    qav::entity::customer::XProjectEntity* project_ = nullptr; // owned unless handed in
    std::unique_ptr<qav::entity::customer::XProjectEntity> ownProject_;
};

} // namespace qav::ui::print
