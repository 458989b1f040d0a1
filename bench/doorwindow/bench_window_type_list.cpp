// The window-type list of a series with 500 window types, 2,000 instances using them and 500
// thumbnails on SQLite: the statements its opening runs and its time against reading and scaling the
// 500 PNG files alone, measured in the same run. Prints figures; never fails on one.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "ui/view/doorwindow/x_window_type_view.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

using qav::entity::doorwindow::XWindowTypeEntity;

namespace {

// At the full counts each type is used by 2000 / 500 = 4 instances.
const int TYPES = qav::bench::Sized(500, 20);
const int INSTANCES = qav::bench::Sized(2000, 40);
const int ROUNDS = qav::bench::Sized(5, 1);

// Saves the entity and deletes it in either case, so it needs a heap object that the caller no
// longer uses. Returns the id, read before the delete, or an empty string when the save was
// refused.
template <typename Service, typename Entity>
QString Store(Service& service, Entity* entity)
{
    qav::core::XInfo info;
    const QString id = service.Save(entity, false, info) ? entity->GetId() : QString();
    delete entity;
    return id;
}

// Stores parents before children, because each child needs the id that Store returns for its
// parent. A refused row does not stop the loops; the lists are searched for empty ids at the end.
QString Seed()
{
    const QString e = QStringLiteral("e1");
    // One transaction for all rows, so SQLite does not commit each of the thousands of inserts by
    // itself.
    qav::core::XTransactionGuard guard;
    const QString series = Store(qav::service::doorwindow::XSeriesService::GetService(),
                                 new qav::entity::doorwindow::XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S")));
    QStringList types;
    QDir().mkpath(XWindowTypeEntity::GetDir());
    for (int i = 0; i < TYPES; ++i) {
        auto* type = new XWindowTypeEntity(e, series, QStringLiteral("T%1").arg(i), QStringLiteral("C"));
        type->SetSort(i);
        QImage image(400, 320, QImage::Format_ARGB32);
        // A hue runs from 0 to 359, so the index wraps: type 400 gets hue 40.
        image.fill(QColor::fromHsv(i % 360, 160, 200));
        // The temporary painter ends with this statement, so the drawing is finished before the
        // image is saved.
        QPainter(&image).drawText(image.rect(), Qt::AlignCenter, type->GetName());
        // Must come before Store, which deletes the type that supplies the path.
        image.save(type->GetPath());
        types << Store(qav::service::doorwindow::XWindowTypeService::GetService(), type);
    }
    QStringList jobs;
    for (int p = 0; p < 20; ++p) {
        const QString project = Store(qav::service::customer::XProjectService::GetService(),
                                      new qav::entity::customer::XProjectEntity(e, QStringLiteral("P%1").arg(p)));
        for (int j = 0; j < 5; ++j)
            jobs << Store(qav::service::customer::XEngineeringService::GetService(),
                          new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("J%1").arg(j)));
    }
    QStringList instances;
    // Both indexes wrap: with 20 x 5 = 100 jobs and 500 types, instance 501 goes to job 1 and type
    // 1. Each job gets 20 instances at the full count.
    for (int i = 0; i < INSTANCES; ++i)
        instances << Store(qav::service::doorwindow::XDoorWindowService::GetService(),
                           new qav::entity::doorwindow::XDoorWindowEntity(e, jobs.at(i % jobs.size()), types.at(i % TYPES),
                                                                          QStringLiteral("C%1").arg(i)));
    const bool stored = !series.isEmpty() && !types.contains(QString()) && !jobs.contains(QString())
                        && !instances.contains(QString());
    // The transaction is committed only when these lists hold no empty id; otherwise the caller
    // gets an empty string.
    return stored && guard.Commit() ? series : QString();
}

// Reading and scaling the thumbnails as the list shows them, and nothing else.
double ThumbnailsAlone(const QString& seriesId, const QSize& size)
{
    // Fetched before the clock starts, so the query is not part of the time; the objects are
    // deleted after it was read.
    QList<XWindowTypeEntity*> types = qav::service::doorwindow::XWindowTypeService::GetService().GetAll(
        QStringLiteral("series_id"), QVariant(seriesId));
    QElapsedTimer timer;
    timer.start();
    qint64 pixels = 0;
    for (const XWindowTypeEntity* type : types) {
        QPixmap pixmap;
        pixmap.load(type->GetPath());
        // The stored 400 x 320 pictures have the same proportions as 200 x 160, so each one scales
        // to a width of 200. Adding the widths keeps the scaled result in use.
        pixels += pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation).width();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    qDeleteAll(types);
    return pixels > 0 ? ms : ms;
}

} // namespace

// Each round times the bare thumbnail work and then a complete opening. Only setup failures return
// 1.
int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, because the xcb platform plugin reads it
    // while starting; none switches its OpenGL integration off.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    qav::core::XLanguage::LANGUAGE_TYPE = 0;
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(qav::core::XDST_SQLITE, QStringLiteral("bench_window_types"),
                 {"XSeriesEntity", "XWindowTypeEntity", "XDoorWindowEntity", "XEngineeringEntity", "XProjectEntity"}, &why)) {
        std::printf("database: %s\n", qPrintable(why));
        return 1;
    }
    const QString series = Seed();
    if (series.isEmpty()) {
        std::printf("seeding failed\n");
        return 1;
    }
    std::printf("window types %d, instances %d, thumbnails %d\n", TYPES, INSTANCES, TYPES);
    double best = 1e18;
    double alone = 1e18;
    int statements = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        alone = std::min(alone, ThumbnailsAlone(series, QSize(200, 160)));
        // Fetched before the counter and the clock start, so loading the series is in neither
        // figure.
        auto* seriesEntity = qav::service::doorwindow::XSeriesService::GetService().Get(series);
        qav::test::XStatementCounter counter;
        QElapsedTimer timer;
        timer.start();
        {
            // The block ends the view's life within the round. Time and statements are read before
            // that, so destroying the view is not included.
            qav::ui::view::XWindowTypeView view(seriesEntity, nullptr);
            qav::core::XInfo info;
            view.InitUiAndData(info);
            best = std::min(best, timer.nsecsElapsed() / 1e6);
            statements = counter.GetCount();
        }
    }
    std::printf("statements of the opening: %d\n", statements);
    // The two best times may come from different rounds. An opening of 300 ms against 200 ms for
    // the thumbnails prints a ratio of 1.50.
    std::printf("opening: %.1f ms, thumbnails alone: %.1f ms, ratio %.2f (best of %d)\n", best, alone, best / alone, ROUNDS);
    return 0;
}
