// Navigation and property docks: tree builds at full and half size, a filter keystroke over the
// material tree, and the property offer against filling a plain combo box with the same titles.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_property_dockwidget.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "x_application.h"
#include "x_bench_quick.h"
#include "x_main_sequence.h"
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using qav::X_APPLICATION;
using qav::ui::dockwidget::XTreeDockwidget;

namespace {

// An enterprise held in memory: `projects` projects of 2 jobs with 5 door/windows and 1 batch each,
// `materials` materials spread over `types` types of the four kinds.
std::unique_ptr<qav::entity::customer::XEnterpriseEntity> MakeEnterprise(int projects, int materials, int types)
{
    auto enterprise = std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u"),
                                                                                QStringLiteral("门窗厂"));
    const QString eid = enterprise->GetId();
    const QDateTime now = QDateTime::currentDateTime();
    for (int p = 0; p < projects; ++p) {
        auto* project = new qav::entity::customer::XProjectEntity(eid, QStringLiteral("项目%1").arg(p), QString(),
                                                                  now.addDays(-p));
        for (int j = 0; j < 2; ++j) {
            auto* job = new qav::entity::customer::XEngineeringEntity(eid, project->GetId(), QStringLiteral("楼%1").arg(j));
            for (int d = 0; d < 5; ++d)
                job->AppendDoorWindow(new qav::entity::doorwindow::XDoorWindowEntity(eid, job->GetId(), QString(),
                                                                                   QStringLiteral("C%1").arg(d)));
            project->AppendEngineering(job);
        }
        project->AppendBatch(new qav::entity::produce::XBatchEntity(eid, project->GetId(), QStringLiteral("批次")));
        enterprise->AppendProject(project);
    }
    QList<QString> typeIds;
    for (int t = 0; t < types; ++t) {
        auto* type = new qav::entity::material::XMaterialTypeEntity(
            eid, QStringLiteral("T%1").arg(t), QStringLiteral("T%1").arg(t), QString(),
            qav::entity::material::XMaterialType(t % 4), QColor(30, 120, 200));
        typeIds.append(type->GetId());
        enterprise->AppendMaterialType(type);
    }
    for (int m = 0; m < materials; ++m) {
        auto* material = new qav::entity::material::XMaterialEntity(eid, typeIds.at(m % types));
        material->SetName(QStringLiteral("P%1").arg(m));
        enterprise->AppendMaterial(material);
    }
    return enterprise;
}

// Milliseconds of one build of the tree whose selector entry has this data (built from memory).
double BuildMs(XTreeDockwidget& dock, int treeType)
{
    QComboBox* selector = dock.GetTreeSelector();
    selector->setCurrentIndex(selector->findData(treeType == 0 ? 1 : 0));
    QElapsedTimer timer;
    timer.start();
    selector->setCurrentIndex(selector->findData(treeType));
    return timer.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    qav::XMainSequence::TuneProcess(); // as the program does at its start
    QApplication app(argc, argv);
    qav::InitAppResources();
    X_APPLICATION.moduleFlags = 0x1;
    QTextStream out(stdout);

    // Both sizes are built side by side, five rounds in turn, and the median of each is taken: the
    // machine's load and the allocator's state then weigh on both sizes alike.
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprises[2] = {MakeEnterprise(qav::bench::Sized(2000, 20), qav::bench::Sized(20000, 200), qav::bench::Sized(200, 10)),
                                                                               MakeEnterprise(qav::bench::Sized(1000, 10), qav::bench::Sized(10000, 100), qav::bench::Sized(100, 5))};
    X_APPLICATION.enterprise = nullptr;
    std::unique_ptr<XTreeDockwidget> dock[2] = {std::make_unique<XTreeDockwidget>(nullptr),
                                                std::make_unique<XTreeDockwidget>(nullptr)};
    std::vector<double> projectTimes[2];
    std::vector<double> materialTimes[2];
    for (int round = 0; round < qav::bench::Sized(5, 1); ++round) {
        for (int size = 0; size < 2; ++size) {
            X_APPLICATION.enterprise = enterprises[size].get();
            projectTimes[size].push_back(BuildMs(*dock[size], 0));
            materialTimes[size].push_back(BuildMs(*dock[size], 1));
        }
    }
    const double projectMs[2] = {Median(projectTimes[0]), Median(projectTimes[1])};
    const double materialMs[2] = {Median(materialTimes[0]), Median(materialTimes[1])};

    // The full material tree is on show: one keystroke of the filter, then clearing it.
    X_APPLICATION.enterprise = enterprises[0].get();
    QElapsedTimer timer;
    timer.start();
    dock[0]->GetSearchEdit()->setText(QStringLiteral("P1"));
    const double filterMs = timer.nsecsElapsed() / 1e6;
    dock[0]->GetSearchEdit()->clear();
    out << "filter keystroke at " << enterprises[0]->GetMaterialList().size() << " materials: " << filterMs << " ms (goal < 100)\n";

    // The property offer of 10,000 materials against a plain combo box of the same titles.
    QList<qav::core::XBaseEntity*> entities;
    for (auto* material : enterprises[0]->GetMaterialList().mid(0, 10000))
        entities.append(material);
    qav::ui::dockwidget::XPropertyDockwidget property(nullptr);
    property.ConnectSourceDock(dock[0].get());
    // The first offer fills the selector; every later enter offers the same list again.
    timer.restart();
    emit dock[0]->OnPropertyRefreshAllEntity(entities);
    const double firstOfferMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    for (int i = 0; i < 3; ++i)
        emit dock[0]->OnPropertyRefreshAllEntity(entities);
    const double offerMs = timer.nsecsElapsed() / 1e6 / 3;
    QStringList titles;
    for (int i = 0; i < property.GetEntitySelector()->count(); ++i)
        titles.append(property.GetEntitySelector()->itemText(i));
    QComboBox plain;
    timer.restart();
    for (int i = 0; i < 3; ++i) {
        plain.clear();
        for (const QString& title : titles)
            plain.addItem(title);
    }
    const double plainMs = timer.nsecsElapsed() / 1e6 / 3;
    out << "property offer of " << entities.size() << " entities: first " << firstOfferMs << " ms (ratio "
        << (plainMs > 0 ? firstOfferMs / plainMs : 0) << "), repeated " << offerMs
        << " ms; plain combo box: " << plainMs << " ms; ratio of the repeated offer "
        << (plainMs > 0 ? offerMs / plainMs : 0) << " (goal <= 2)\n";
    out << "project tree: full " << projectMs[0] << " ms, half " << projectMs[1] << " ms, ratio "
        << (projectMs[1] > 0 ? projectMs[0] / projectMs[1] : 0) << " (goal <= 2.3, full < 1000 ms)\n";
    out << "material tree: full " << materialMs[0] << " ms, half " << materialMs[1] << " ms, ratio "
        << (materialMs[1] > 0 ? materialMs[0] / materialMs[1] : 0) << " (goal <= 2.3, full < 1000 ms)\n";
    X_APPLICATION.enterprise = nullptr;
    return 0;
}
