// The project material view and the door/window picker on SQLite (run under an X display):
//  - a reference enterprise of 1,000 stored projects with 20 material choices each, and one project
//    with ten series tables of 50 rows;
//  - a price prompt per keystroke in a price cell: statements and time against one Paging;
//  - Paging of the ten tables against a plain table widget Refresh of 1,000 rows x 10 columns
//    measured in the same run;
//  - InitUiAndData statements and time with 100 and with 1,000 reference projects, alone and until the
//    view is shown and painted (goal: under 500 ms);
//  - the door/window picker over 300 instances: open time (goal: under 1 s) and resident memory growth
//    against 300 icon pictures plus 50 MB.
// Prints the figures and ratios; never fails on them.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "ui/dialog/x_select_door_window_dialog.h"
#include "ui/view/produce/x_project_material_view.h"
#include "x_application.h"
#include "x_bench_copy_rows.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include "x_test_seed.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSqlQuery>
#include <QListWidget>
#include <cstdio>
#include <memory>

using namespace qav::entity;
using qav::core::XInfo;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace {

// In each pair the first figure is the size described at the top of the file. The rest of the
// bench derives its numbers from these constants: ten series of 50 rows make 500 choices for the
// big project.
const int SERIES = qav::bench::Sized(10, 2);
const int ROWS_PER_SERIES = qav::bench::Sized(50, 5);
const int CHOICES_PER_PROJECT = qav::bench::Sized(20, 2);
// Three jobs of 100 give the 300 instances of the picker. Both the copying in Seed and the memory
// allowance in main rely on this product.
const int INSTANCES_PER_JOB = qav::bench::Sized(100, 10); // of the picker's three jobs
const int REFERENCE_PROJECTS = qav::bench::Sized(100, 5);   // then ten times as many

// Reads nanoseconds because elapsed() gives whole milliseconds, too coarse for the price prompt,
// whose time per key is printed to three decimals.
double Ms(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Stores one record with its columns set by name.
bool Put(qav::core::XBaseEntity* entity, const QVariantMap& columns, QString* id = nullptr)
{
    // Takes ownership at once, so the entity is deleted on every way out. Callers pass a fresh
    // object and must not touch it afterwards; whatever they need later comes back through `id`.
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    // The keys must be the exact names of the entity's declared properties: QObject::setProperty
    // turns an unknown name into a dynamic property and only its return value tells. The map runs
    // in key order, not in the order the caller wrote.
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    // The id is read before the save, so it is filled in even when the save then fails. Only the
    // return value tells whether the record was stored.
    if (id)
        *id = entity->GetId();
    XInfo info;
    // The series the enterprise holds in memory is stored bare first: a window type is written
    // only under its stored series.
    if (!qav::test::StoreOwnersOf(*entity) || !entity->Save(info)) {
        std::printf("%s: %s\n", entity->metaObject()->className(), qPrintable(info.GetInfo()));
        return false;
    }
    return true;
}

// The enterprise held in memory together with the ids of the stored records that later steps copy
// or open. Seed has to succeed before GrowReference, which needs the two templates, the material
// ids and the first series. The global application object points at this enterprise, so the world
// must outlive that use.
struct XWorld
{
    customer::XEnterpriseEntity enterprise;
    // The two templates are ids of stored rows that GrowReference duplicates: choiceTemplate is
    // the first material choice of the first series, projectTemplate the reference project
    // numbered 0.
    QString barType, project, pickerProject, choiceTemplate, projectTemplate;
    QList<QString> materials;
    int referenceProjects = 0;

    bool Seed(QSqlDatabase db)
    {
        const QString ent = enterprise.GetId();
        // The profile type and its materials are appended to the enterprise in memory and not
        // passed to Put. The stored choices refer to the materials by the ids collected in
        // `materials`.
        auto* type = new material::XMaterialTypeEntity(ent, QStringLiteral("型材"), QStringLiteral("型材"), QString(),
                                                       material::XMT_LINE, Qt::gray);
        enterprise.AppendMaterialType(type);
        barType = type->GetId();
        // There are as many materials as rows in a series table, so each series lists every
        // material exactly once.
        for (int m = 0; m < ROWS_PER_SERIES; ++m) {
            auto* material = new material::XMaterialEntity(ent, barType);
            material->SetName(QStringLiteral("型材%1").arg(m));
            material->SetCode(QStringLiteral("K%1").arg(m));
            enterprise.AppendMaterial(material);
            materials << material->GetId();
        }
        if (!Put(new customer::XProjectEntity(ent, QStringLiteral("大项目")), {}, &project))
            return false;
        QString job;
        if (!Put(new customer::XEngineeringEntity(ent, project, QStringLiteral("E1")), {{"sort", 1}}, &job))
            return false;
        // Each series gets one window type with one line material, and one door/window of that
        // type in the big project's single job, followed by the series' material choices.
        for (int s = 0; s < SERIES; ++s) {
            auto* series = new doorwindow::XSeriesEntity(ent, QString(), QStringLiteral("S%1").arg(s));
            series->SetUnitPrice(100 + s);
            enterprise.GetSeriesList() << series;
            QString windowType, ignored;
            // The order of the || chain matters: the first Put fills windowType, which the line
            // material and the door/window then use as their reference. The first failure skips
            // the rest.
            if (!Put(new doorwindow::XWindowTypeEntity(ent, series->GetId(), QStringLiteral("W%1").arg(s),
                                                       QStringLiteral("C%1").arg(s)),
                     {{"area_formula", QStringLiteral("1.5")}, {"specs_formula", QStringLiteral("1000x1500")}}, &windowType)
                || !Put(new doorwindow::XLineMaterialEntity(windowType, barType, QStringLiteral("框")),
                        {{"length", 1000.0}, {"amound", 2}})
                || !Put(new doorwindow::XDoorWindowEntity(),
                        {{"enterprise_id", ent}, {"engineering_id", job}, {"window_type_id", windowType},
                         {"name", QStringLiteral("D%1").arg(s)}, {"code", QStringLiteral("C%1").arg(s)},
                         {"right_symmetric_amound", 1}, {"position", QStringLiteral("一层")}}))
                return false;
            for (int m = 0; m < ROWS_PER_SERIES; ++m) {
                // In each series only material 0 is the default choice, and prices run from 10 to
                // 59 at 50 rows. The id is kept for the very first row alone, as the template of
                // the reference projects' choices.
                if (!Put(new produce::XProjectMaterialEntity(),
                         {{"project_id", project}, {"material_id", materials.at(m)}, {"series_id", series->GetId()},
                          {"is_enable", true}, {"is_def", m == 0}, {"is_optimize_line", true},
                          {"def_optimize_length", 6000.0}, {"unit_price", 10.0 + m}},
                         m == 0 && s == 0 ? &choiceTemplate : nullptr))
                    return false;
            }
        }
        // The picker's project: three jobs of instances, copied from one stored instance.
        if (!Put(new customer::XProjectEntity(ent, QStringLiteral("选窗")), {}, &pickerProject))
            return false;
        QString jobs[3], instance;
        for (int j = 0; j < 3; ++j)
            if (!Put(new customer::XEngineeringEntity(ent, pickerProject, QStringLiteral("J%1").arg(j)), {{"sort", j}},
                     &jobs[j]))
                return false;
        if (!Put(new doorwindow::XDoorWindowEntity(),
                 {{"enterprise_id", ent}, {"engineering_id", jobs[0]}, {"name", QStringLiteral("P0")},
                  {"code", QStringLiteral("P0")}, {"right_symmetric_amound", 1}},
                 &instance))
            return false;
        // The stored instance is number 0 of the first job, hence one copy fewer than the total:
        // 299 for 300. Shifting by one fills the jobs evenly: copies 0 to 98 join the original in
        // job 0, copy 99 gives 100 / 100 = 1 and opens job 1, and copy 298 ends in job 2.
        if (!qav::bench::CopyRows(db, QStringLiteral("tb_door_window"), instance, 3 * INSTANCES_PER_JOB - 1, [&](int i) {
                return QVariantMap{{"engineering_id", jobs[(i + 1) / INSTANCES_PER_JOB]}, {"code", QStringLiteral("P%1").arg(i + 1)},
                                   {"name", QStringLiteral("P%1").arg(i + 1)}, {"sort", i + 1}};
            }))
            return false;
        // The template of the reference projects (its own choices are copied from the big project's).
        return Put(new customer::XProjectEntity(ent, QStringLiteral("参考0")), {}, &projectTemplate);
    }

    // Stored projects with 20 choices each up to `total` reference projects.
    bool GrowReference(QSqlDatabase db, int total)
    {
        // `total` is the number to reach, not the number to add, so calls must come with growing
        // totals.
        const int from = referenceProjects;
        QStringList ids;
        // The template counts as a reference project, so the first call makes one copy fewer: 99
        // for a total of 100, named 1 to 99. Growing from 100 to 1,000 then makes 900 copies,
        // named 101 to 1000, so no name repeats.
        if (!qav::bench::CopyRows(db, QStringLiteral("tb_project"), projectTemplate, total - from - (from == 0 ? 1 : 0), [&](int i) {
                return QVariantMap{{"name", QStringLiteral("参考%1").arg(from + i + 1)}};
            }))
            return false;
        QSqlQuery read(db);
        // Picks the reference projects that have no choices yet: the copies just made and, on the
        // first call, the template itself. Projects filled by an earlier call are left out, so
        // they do not get a second set. The name pattern keeps out the big project and the
        // picker's project.
        read.exec(QStringLiteral("SELECT id FROM tb_project WHERE name LIKE '参考%' AND id NOT IN "
                                 "(SELECT DISTINCT project_id FROM tb_project_material)"));
        while (read.next())
            ids << read.value(0).toString();
        // Ends the SELECT before the next copy writes through the same connection, as an open read
        // statement can hold a lock in SQLite.
        read.finish();
        const QString series = enterprise.GetSeriesList().first()->GetId();
        // Each project takes a run of consecutive choices. With 20 choices and 50 materials,
        // project 0 gets materials 0 to 19, and project 2 gets 40 to 49 and then 0 to 9. A project
        // never repeats a material as long as CHOICES_PER_PROJECT does not exceed ROWS_PER_SERIES.
        // Prices run from 5 to 101, and since 97 and 50 share no factor, one material meets many
        // different prices across the projects.
        if (!qav::bench::CopyRows(db, QStringLiteral("tb_project_material"), choiceTemplate, ids.size() * CHOICES_PER_PROJECT, [&](int i) {
                return QVariantMap{{"project_id", ids.at(i / CHOICES_PER_PROJECT)},
                                   {"material_id", materials.at(i % ROWS_PER_SERIES)},
                                   {"series_id", series},
                                   {"unit_price", 5.0 + i % 97}};
            }))
            return false;
        // Set only after both copies succeeded, as the next call numbers its projects from this
        // figure.
        referenceProjects = total;
        return true;
    }
};

// The bench_table_widget rows: 10 columns, half editors, half labels.
double PlainRefreshMs(int count)
{
    QList<XTableColumn> columns;
    for (int c = 0; c < 10; ++c)
        columns << XTableColumn(QStringLiteral("C%1").arg(c), QStringLiteral("p%1").arg(c));
    qav::ui::custom::XTableWidget table(nullptr, columns, true, true, {QStringLiteral("Edit")});
    table.resize(1200, 800);
    table.show();
    QList<XTableRow*> rows;
    for (int r = 0; r < count; ++r) {
        auto* row = new XTableRow(QStringLiteral("id-%1").arg(r), r + 1);
        for (int c = 0; c < 10; ++c) {
            if (c % 2 == 0)
                row->AppendUnit(new XTableUnit(QStringLiteral("text %1/%2").arg(r).arg(c), c == 0));
            else
                row->AppendUnit(new XTableUnit(QVariant(r * 1.5 + c), c == 1));
        }
        rows << row;
    }
    // The clock starts after the table is shown and the rows are built, so the figure covers
    // Refresh and the events it leaves pending, such as layout and painting. The paging rounds in
    // main are timed the same way, which makes the two comparable.
    QElapsedTimer timer;
    timer.start();
    table.Refresh(rows);
    QApplication::processEvents();
    return Ms(timer);
}

// Resident memory of the process in kilobytes, or 0 where /proc cannot be read. A line such as
// "VmRSS:   12345 kB" loses its label, is trimmed and gives 12345.
long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The file is read whole because files under /proc report a size of zero, which makes a loop
    // on atEnd() stop at once.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// An opened view with its figures. Both times count from the same start, so shownMs includes ms.
// The unique_ptr makes the struct movable but not copyable.
struct XOpened
{
    std::unique_ptr<qav::ui::view::XProjectMaterialView> view;
    int statements = 0;
    double ms = 0;
    double shownMs = 0;
    bool opened = false;
};

XOpened Open(const XWorld& world)
{
    XOpened opened;
    // The project is fetched before the counter and the clock exist, so loading it is in neither
    // figure.
    auto* project = qav::service::customer::XProjectService::GetService().Get(world.project);
    opened.view = std::make_unique<qav::ui::view::XProjectMaterialView>(project, nullptr);
    XInfo info;
    qav::test::XStatementCounter statements;
    QElapsedTimer timer;
    timer.start();
    opened.opened = opened.view->InitUiAndData(info);
    // A failure is reported but does not end the function: the view is still shown and returned,
    // and the caller has to check `opened` before using the figures.
    if (!opened.opened)
        std::printf("not opened: %s\n", qPrintable(info.GetInfo()));
    opened.ms = Ms(timer);
    // Taken before the view is shown, so statements issued while it is laid out and painted are
    // not in the count, whereas shownMs does include that time.
    opened.statements = statements.GetCount();
    // The rows in view that wait are built when the view is first laid out and painted.
    opened.view->resize(1600, 1000);
    opened.view->show();
    QApplication::processEvents();
    opened.shownMs = Ms(timer);
    return opened;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    // Declared ahead of the world and the views, so that it is destroyed after them on every
    // return.
    qav::test::XTestDatabase db;
    QString why;
    // Every entity class that Seed passes to Put is named here, as are those behind the tables
    // that GrowReference copies into. A class newly stored by the seeding belongs in this list
    // too.
    const QStringList classes{"XProjectEntity", "XEngineeringEntity", "XDoorWindowEntity", "XWindowTypeEntity",
                              "XWindowTypeParamEntity", "XSubWindowTypeEntity", "XLineMaterialEntity",
                              "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity",
                              "XProjectMaterialEntity", "XDoorWindowImgEntity", "XDoorWindowParamValueEntity",
                              "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity",
                              "XAloneMaterialSelectEntity", "XUiConfigEntity", "XCustomerEntity", "XMaterialEntity",
                              "XSemiFinishedEntity", "XPolylineEntity", "XPolylinePointEntity", "XPolylineSepEntity",
                              "XCurveEntity", "XStraightLineEntity", "XArcEntity", "XRectangularEntity",
                              "XFlatOpeningFanEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity",
                              "XSeriesEntity"};
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_project_material_view"), classes, &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    QSqlDatabase sql = db.GetDataSource()->GetSqlDatabase();
    auto world = std::make_unique<XWorld>();
    // A plain pointer into the world, set before the seeding. Each way out below sets it back to
    // null before the world is destroyed, so a new early return has to do the same.
    qav::X_APPLICATION.enterprise = &world->enterprise;
    QElapsedTimer seeding;
    seeding.start();
    if (!world->Seed(sql) || !world->GrowReference(sql, REFERENCE_PROJECTS)) {
        std::printf("seeding failed\n");
        qav::X_APPLICATION.enterprise = nullptr;
        return 1;
    }
    std::printf("seeded the project and %d reference projects in %.0f ms\n", REFERENCE_PROJECTS, Ms(seeding));

    // This view stays open until the end, so the second one is opened next to it in the same
    // process.
    XOpened small = Open(*world);
    seeding.restart();
    if (!world->GrowReference(sql, 10 * REFERENCE_PROJECTS)) {
        std::printf("seeding failed\n");
        qav::X_APPLICATION.enterprise = nullptr;
        return 1;
    }
    std::printf("seeded %d more reference projects (%d choices each) in %.0f ms\n", 9 * REFERENCE_PROJECTS,
                CHOICES_PER_PROJECT, Ms(seeding));
    XOpened opened = Open(*world);
    // Checked only after both attempts, so each failure has printed its reason. The views go
    // first, then the global pointer.
    if (!small.opened || !opened.opened) {
        opened.view.reset();
        small.view.reset();
        qav::X_APPLICATION.enterprise = nullptr;
        return 1;
    }
    std::printf("InitUiAndData with %d reference projects: %d statements, %.1f ms; shown and painted after %.1f ms\n",
                REFERENCE_PROJECTS, small.statements, small.ms, small.shownMs);
    std::printf("InitUiAndData with %d reference projects: %d statements, %.1f ms; shown and painted after %.1f ms "
                "(goal: equal statements, each under 500 ms)\n",
                10 * REFERENCE_PROJECTS, opened.statements, opened.ms, opened.shownMs);
    // Refers to the object owned by `opened`, so it must not be used once opened.view is reset at
    // the end.
    auto& view = *opened.view;
    int rows = 0;
    for (const auto& entry : view.GetSeriesTables())
        rows += entry.table->GetTableWidget()->GetRowList().size();
    std::printf("series tables: %d, rows: %d\n", int(view.GetSeriesTables().size()), rows);

    // Paging of the ten tables against a plain Refresh of 1,000 x 10 in the same run. The view pages
    // again after every deletion, addition and tick of "optimise"; the first page, which builds the
    // widgets, is part of InitUiAndData above.
    QElapsedTimer timer;
    // The best of the rounds is kept, which drops slowdowns from other work on the machine. The
    // huge start value makes the first round count in any case.
    double paging = 1e300;
    const int rounds = qav::bench::Sized(3, 1);
    for (int k = 0; k < rounds; ++k) {
        timer.restart();
        view.Paging();
        QApplication::processEvents();
        paging = std::min(paging, Ms(timer));
    }
    double plain = 1e300;
    // At full size this is 10 * 100 = 1,000 rows in one table, twice the 500 rows that Paging
    // spreads over its ten tables. Each round builds a new table outside the timed part.
    for (int k = 0; k < rounds; ++k)
        plain = std::min(plain, PlainRefreshMs(SERIES * 100));
    std::printf("Paging of the %d tables: %.1f ms; plain Refresh of %d rows x 10 columns: %.1f ms; "
                "ratio %.2f (goal <= 1.5)\n",
                SERIES, paging, SERIES * 100, plain, paging / plain);

    // A keystroke in a price cell of the last table: the prompt from memory.
    if (!view.GetSeriesTables().isEmpty() && !view.GetSeriesTables().last().table->GetTableWidget()->GetRowList().isEmpty()) {
        auto* row = view.GetSeriesTables().last().table->GetTableWidget()->GetRowList().last();
        qav::ui::custom::XLineEdit* price = nullptr;
        for (auto* unit : row->GetUnitList()) {
            // The cast gives null for a cell whose widget is of another kind, so such cells are
            // passed over. The match is by property name and not by column position, so moving
            // columns does not break it.
            auto* line = qobject_cast<qav::ui::custom::XLineEdit*>(unit->GetWidget());
            if (line && line->GetPropertyName() == QLatin1String("unit_price"))
                price = line;
        }
        if (!price) {
            std::printf("no price cell found\n");
        } else {
            price->setFocus();
            const int keys = qav::bench::Sized(50, 5);
            qav::test::XStatementCounter statements;
            timer.restart();
            for (int i = 0; i < keys; ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
                // sendEvent calls the cell's handler directly and returns when it is done, so the
                // loop times the handling of the key and not the event queue. Painting that the
                // handler posts for later is not included.
                QApplication::sendEvent(price, &press);
            }
            const double perKey = Ms(timer) / keys;
            const int count = statements.GetCount();
            // -1 stands for a cell without a prompt widget, as opposed to 0 for a prompt with no
            // entries.
            const int prompts = price->GetInputPromptWidget() ? price->GetInputPromptWidget()->count() : -1;
            std::printf("price prompt per keystroke: %.3f ms, %d statements over %d keys, %d prompts shown; "
                        "%.4f of one Paging (goal: 0 statements, <= 0.05)\n",
                        perKey, count, keys, prompts, perKey / paging);
        }
    }
    opened.view->hide();

    // The door/window picker over 300 instances.
    {
        // Handles what is still pending, such as the effects of hiding the view, before the memory
        // and the clock are read, so that it is not charged to the picker.
        QApplication::processEvents();
        const long before = ResidentKb();
        // The time covers building the dialog as well as showing and first painting it. The memory
        // is read while the dialog is still open.
        timer.restart();
        qav::ui::dialog::XSelectDoorWindowDialog dialog(world->pickerProject, true, {}, nullptr);
        dialog.resize(1200, 800);
        dialog.show();
        QApplication::processEvents();
        const double open = Ms(timer);
        const long growth = ResidentKb() - before;
        int items = 0;
        // Stands in when no list reports a valid image size; otherwise the last valid size is used
        // for all icons.
        QSize icon(200, 200);
        for (auto* list : dialog.GetImageLists()) {
            items += list->model() ? list->model()->rowCount() : 0;
            if (list->GetImageSize().isValid())
                icon = list->GetImageSize();
        }
        // Four bytes per pixel, in kilobytes: 300 icons of 200x200 come to 46,875 KB, about 45.8
        // MB, which makes an allowance of 95.8 MB with the 50 MB added.
        const double icons = 3.0 * INSTANCES_PER_JOB * icon.width() * icon.height() * 4 / 1024.0;
        std::printf("door/window picker, %d instances: open %.1f ms (goal: under 1000 ms), %d tabs, %d items; "
                    "resident growth %.1f MB, allowance %.1f MB (%d icons of %dx%d = %.1f MB + 50 MB)\n",
                    3 * INSTANCES_PER_JOB, open, int(dialog.GetImageLists().size()), items, growth / 1024.0, (icons + 50 * 1024) / 1024.0,
                    3 * INSTANCES_PER_JOB, icon.width(), icon.height(), icons / 1024.0);
    }
    // The views are destroyed while the enterprise they were opened with still exists, then the
    // global pointer is cleared, and only then does the world go.
    opened.view.reset();
    small.view.reset();
    qav::X_APPLICATION.enterprise = nullptr;
    world.reset();
    return 0;
}
