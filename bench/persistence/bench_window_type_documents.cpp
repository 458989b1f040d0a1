// Import and copy of a window type of about 5,000 rows on SQLite (target under 1 s each), and the
// loading of a three-level model with its statement count (one statement per code and level).
// Prints only; never fails on a figure, but fails (exit 1) when the import or the copy did not store
// every row of the document.
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "x_bench_check.h"
#include "x_bench_quick.h"
#include "x_test_database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QUuid>
#include <cstdio>
#include <memory>

using namespace qav::core;
using qav::service::doorwindow::XWindowTypeService;

namespace {

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// A window type of `outlines` outlines with 40 points and 4 separators each, one profile per
// point, 2 parameters; with `inner` a sub window type holding that document.
QJsonObject Document(int outlines, const QJsonObject& inner = QJsonObject())
{
    QJsonArray subs;
    for (int o = 0; o < outlines; ++o) {
        const QString polyline = NewId();
        QJsonArray points, seps;
        for (int i = 0; i < 40; ++i)
            points.append(QJsonObject{{"id", NewId()}, {"sort", i}, {"x", i * 10.0}});
        for (int i = 0; i < 4; ++i)
            seps.append(QJsonObject{{"id", NewId()}, {"sort", i}});
        subs.append(QJsonObject{{"id", polyline}, {"name", QStringLiteral("PL%1").arg(o)}, {"entityName", "XPolylineEntity"},
                                {"pointList", points}, {"sepList", seps}});
        for (int i = 0; i < 40; ++i)
            subs.append(QJsonObject{{"id", NewId()}, {"entityName", "XLineMaterialEntity"}, {"polyline_id", polyline}});
    }
    if (!inner.isEmpty())
        subs.append(QJsonObject{{"id", NewId()}, {"entityName", "XSubWindowTypeEntity"},
                                {"sub_window_type_id", inner.value("id")}, {"windowType", inner}});
    QJsonArray params{QJsonObject{{"id", NewId()}, {"name", "W"}}, QJsonObject{{"id", NewId()}, {"name", "H"}}};
    return QJsonObject{{"id", NewId()}, {"name", "bench"}, {"paramList", params}, {"subList", subs}};
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList classes{"XWindowTypeEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity",
                              "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity",
                              "XTagRadiusEntity", "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity",
                              "XGlueMaterialEntity", "XCurveEntity", "XSubWindowTypeEntity", "XSeriesEntity",
                              "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity"};
    qav::test::XTestDatabase db;
    QString why;
    if (!db.Open(XDST_SQLITE, QStringLiteral("bench_window_type_documents"), classes, &why)) {
        std::printf("database not opened: %s\n", qPrintable(why));
        return 1;
    }
    // 59 outlines: 59 * (1 + 40 + 4 + 40) + 3 = 5,018 rows.
    const int outlines = qav::bench::Sized(59, 2);
    const int rows = outlines * (1 + 40 + 4 + 40) + 3;
    const QJsonObject big = Document(outlines);
    // The documents are imported into a stored series: a window type is written only under it.
    qav::entity::doorwindow::XSeriesEntity series(QStringLiteral("ent"), QString(), QStringLiteral("S"));
    XInfo info;
    if (!series.Save(info)) {
        std::printf("seeding failed: the series was not stored: %s\n", qPrintable(info.GetInfo()));
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const bool imported = XWindowTypeService::GetService().SaveByJsonObject("ent", series.GetId(), big, info);
    std::printf("import of %d rows: %s in %.0f ms (target < 1000)\n", rows, imported ? "done" : "FAILED", Ms(timer));
    timer.restart();
    const QString copy = XWindowTypeService::GetService().CloneEntity(big.value("id").toString());
    std::printf("copy of %d rows: %s in %.0f ms (target < 1000)\n", rows, copy.isEmpty() ? "FAILED" : "done", Ms(timer));
    // The figures are those of the whole document stored: the import's rows, then as many again.
    QStringList documentClasses = classes;
    documentClasses.removeAll(QStringLiteral("XSeriesEntity"));
    qav::bench::CheckStored(QStringLiteral("import and copy of the window type"), qav::bench::CountRows(documentClasses),
                            2 * rows);

    // Three levels: A holds B holds C, each a small model.
    const QJsonObject c = Document(1);
    const QJsonObject b = Document(1, c);
    const QJsonObject a = Document(1, b);
    XInfo nested;
    qav::bench::Check(XWindowTypeService::GetService().SaveByJsonObject("ent", series.GetId(), a, nested),
                      QStringLiteral("the three-level model was not stored"), nested.GetInfo());
    const QMap<QString, QVariant> codes{{"pel", ""}, {"subWt", ""}, {"wtp", ""}, {"sf", ""}, {"wts", ""}};
    qav::test::XStatementCounter counter;
    timer.restart();
    std::unique_ptr<qav::entity::doorwindow::XWindowTypeEntity> loaded(
        XWindowTypeService::GetService().Get(QStringLiteral("id"), QVariant(a.value("id").toString())));
    if (loaded) {
        XWindowTypeService::GetService().QueryParam({loaded.get()}, codes);
        std::printf("three-level load: %.1f ms, %d statements (1 row read + codes x 3 levels)\n", Ms(timer),
                    counter.GetCount());
    }
    db.Close();
    if (!imported || copy.isEmpty() || !loaded) {
        std::printf("%s\n", qPrintable(info.GetInfo() + nested.GetInfo()));
        return 1;
    }
    return qav::bench::Outcome();
}
