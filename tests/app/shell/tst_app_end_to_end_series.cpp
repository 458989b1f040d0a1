// Series and window types in the built QavApp, driven from outside on a seeded SQLite root: series S
// with window types A and B, an instance using A.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_app_process.h"
#include "x_door_window_view_probe.h"
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>

using qav::entity::doorwindow::XWindowTypeEntity;
using qav::test::Store;
using qav::test::XAppProcess;

class TstAppEndToEndSeries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void FromTheRibbonToTheEditorAndBack();

private:
    QTemporaryDir dir_;
    QStringList types_;
};

namespace {

// A's and B's thumbnails: a frame in a colour of their own, so that the screen shows where each is.
const QColor A_COLOUR(0, 0, 160);
const QColor B_COLOUR(160, 0, 0);

bool Thumbnail(const QString& id, const QColor& colour, const QString& text)
{
    XWindowTypeEntity probe;
    probe.SetId(id);
    QDir().mkpath(XWindowTypeEntity::GetDir());
    QImage image(400, 320, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(colour, 14));
    painter.drawRect(30, 30, 340, 260);
    painter.drawLine(200, 30, 200, 290);
    painter.setFont(QFont(QStringLiteral("Noto Sans CJK SC"), 40));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    return image.save(probe.GetPath());
}

} // namespace

void TstAppEndToEndSeries::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    const QString e = app.GetEnterpriseId();
    const QString s = Store(qav::service::doorwindow::XSeriesService::GetService(),
                            new qav::entity::doorwindow::XSeriesEntity(e, qav::core::NULL_STRING, QStringLiteral("S")));
    QVERIFY(!s.isEmpty());
    for (const char* name : {"A", "B"}) {
        auto* type = new XWindowTypeEntity(e, s, QString::fromLatin1(name), QStringLiteral("C"));
        type->SetSort(types_.size());
        types_ << Store(qav::service::doorwindow::XWindowTypeService::GetService(), type);
        QVERIFY(!types_.last().isEmpty());
    }
    QVERIFY(Thumbnail(types_.at(0), A_COLOUR, QStringLiteral("A")));
    QVERIFY(Thumbnail(types_.at(1), B_COLOUR, QStringLiteral("B")));
    const QString project = Store(qav::service::customer::XProjectService::GetService(),
                                  new qav::entity::customer::XProjectEntity(e, QStringLiteral("滨江花园")));
    const QString job = Store(qav::service::customer::XEngineeringService::GetService(),
                              new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("一号楼")));
    QVERIFY(!Store(qav::service::doorwindow::XDoorWindowService::GetService(),
                   new qav::entity::doorwindow::XDoorWindowEntity(e, job, types_.at(0), QStringLiteral("C1")))
                 .isEmpty());
}

// 资源 → 系列 lists S with its two window types; its row button 模型 opens the thumbnails of A and
// B; hovering A names the instance using it; a double click on A opens its editor, and closing
// the editor brings the list back, read again (A renamed meanwhile by another connection).
void TstAppEndToEndSeries::FromTheRibbonToTheEditorAndBack()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    QImage screen = app.Grab();
    // The ribbon's second tab, 资源 (its names are drawn in a font of the ribbon's own: the place is
    // the default layout's).
    app.Click(app.MainPoint(75, 10));
    const QList<QRect> seriesButton = app.WaitForText(QStringLiteral("系列"), XAppProcess::RibbonArea(main));
    QVERIFY(!seriesButton.isEmpty());
    app.Click(seriesButton.first().center());
    // The list has shown its rows once their header is there.
    screen = app.WaitForScreen([&main](const QImage& shot) {
        return !XAppProcess::FindText(shot, QStringLiteral("模型数量"), Qt::black, XAppProcess::PageArea(main)).isEmpty();
    });
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("请选择"), Qt::black, XAppProcess::PageArea(main)).size(), 1);
    // S's row: its window-type count 2 under the header 模型数量, and the button 模型 in the first
    // row under the header 操作.
    const QList<QRect> countHeader = XAppProcess::FindText(screen, QStringLiteral("模型数量"), Qt::black, XAppProcess::PageArea(main));
    QCOMPARE(countHeader.size(), 1);
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("2"), Qt::black, countHeader.first().adjusted(0, 18, 0, 34)).size(), 1);
    const QList<QRect> operations = XAppProcess::FindText(screen, QStringLiteral("操作"), Qt::black, XAppProcess::PageArea(main));
    QCOMPARE(operations.size(), 1);
    app.Wait(300);
    app.Click(operations.first().center() + QPoint(-17, 26));
    app.Wait(1500);
    screen = app.Grab();
    int aPixels = 0;
    int bPixels = 0;
    const QRect a = XAppProcess::FindColour(screen, A_COLOUR, XAppProcess::PageArea(main), &aPixels);
    const QRect b = XAppProcess::FindColour(screen, B_COLOUR, XAppProcess::PageArea(main), &bPixels);
    QVERIFY2(aPixels > 100 && bPixels > 100, qPrintable(QString::number(aPixels) + QLatin1Char('/') + QString::number(bPixels)));
    QVERIFY2(a.right() < b.left(), "A's thumbnail is not left of B's");
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("A"), Qt::black, QRect(a.left(), a.bottom(), a.width(), 30)).size(), 1);
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("B"), Qt::black, QRect(b.left(), b.bottom(), b.width(), 30)).size(), 1);

    // Hovering A: the tooltip names the instance using it.
    app.MoveTo(a.center());
    app.MoveTo(a.center() + QPoint(2, 2));
    qav::test::XTopWindow tip;
    QVERIFY(app.WaitForWindow(QStringLiteral("QavApp"), &tip, 5000));
    app.Wait(300);
    screen = app.Grab(QStringLiteral("series_window_types_end_to_end"));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("项目:滨江花园->工程:一号楼->实例:C1"), Qt::black, tip.geometry).size(), 1);

    // A double click on A opens its editor: a tab of its own and the ribbon's drawing tools.
    app.DoubleClick(a.center());
    app.Wait(2000);
    screen = app.Grab();
    // 矩形 draws the rectangle outline with its parameters; the panel button shows the side panel.
    const QList<QRect> rectangle = XAppProcess::FindText(screen, QStringLiteral("矩形"), Qt::black, XAppProcess::RibbonArea(main));
    QVERIFY(!rectangle.isEmpty());
    app.Click(rectangle.first().center());
    app.Wait(1500);
    screen = app.Grab();
    const QRect corner(main.left() + 895, main.top() + 190, 70, 45);
    QRect panelButton;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            if (qGray(screen.pixel(x, y)) < 60)
                panelButton |= QRect(x, y, 1, 1);
    QVERIFY(!panelButton.isEmpty());
    app.Click(panelButton.center());
    app.Wait(1500);
    screen = app.Grab(QStringLiteral("window_type_editor_end_to_end"));
    // The side panel's first tab: the series and the parameters the rectangle brought.
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("系列:S"), Qt::black, XAppProcess::PageArea(main)).size(), 1);
    QVERIFY(!XAppProcess::FindText(screen, QStringLiteral("1500"), Qt::black, XAppProcess::PageArea(main), 0, true).isEmpty());
    // 保存 under the view stores the outline.
    const QList<QRect> save = XAppProcess::FindText(screen, QStringLiteral("保存"), Qt::black, XAppProcess::PageArea(main));
    QVERIFY(!save.isEmpty());
    app.Click(save.last().center());
    app.Wait(1500);
    screen = app.Grab();
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("编辑物品"), Qt::black, XAppProcess::RibbonArea(main)).size(), 1);
    QCOMPARE(XAppProcess::FindColour(screen, A_COLOUR, XAppProcess::PageArea(main)), QRect());
    // Meanwhile A is renamed through another connection; the list shows it once it is current again.
    QString why;
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QSqlQuery rename(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    QVERIFY(rename.exec(QStringLiteral("UPDATE ") + XWindowTypeEntity().GetTableName()
                        + QStringLiteral(" SET name = 'A2' WHERE id = '") + types_.at(0) + QLatin1Char('\'')));
    app.CloseDatabase();
    // The editor's tab is the last: its close button is the rightmost dark mark of the tab row.
    const QRect tabs = XAppProcess::TabArea(main);
    QPoint close;
    for (int x = tabs.right(); x > tabs.left() && close.isNull(); --x) {
        for (int y = main.top() + 166; y <= main.top() + 172 && close.isNull(); ++y) {
            if (qGray(screen.pixel(x, y)) < 60)
                close = QPoint(x - 3, main.top() + 169);
        }
    }
    QVERIFY(!close.isNull());
    app.Click(close);
    app.Wait(1500);
    screen = app.Grab(QStringLiteral("series_window_types_after_editor"));
    // The editor left its own thumbnail of A (the drawing as stored); B's is untouched.
    int bAgain = 0;
    XAppProcess::FindColour(screen, B_COLOUR, XAppProcess::PageArea(main), &bAgain);
    QVERIFY2(bAgain > 100, "the window-type list is not current again");
    QCOMPARE(XAppProcess::FindColour(screen, A_COLOUR, XAppProcess::PageArea(main)), QRect());
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("A2"), Qt::black, QRect(a.left(), a.bottom(), a.width(), 30)).size(), 1);
    QVERIFY(QFileInfo(QDir(app.GetDataRoot()).filePath(QStringLiteral("windowTypeImage/") + types_.at(0) + QStringLiteral(".png"))).exists());
    QVERIFY(app.Terminate());
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QSqlQuery outlines(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    QVERIFY(outlines.exec(QStringLiteral("SELECT COUNT(*) FROM tb_polyline WHERE window_type_id = '") + types_.at(0)
                          + QLatin1Char('\'')));
    QVERIFY(outlines.next());
    QVERIFY(outlines.value(0).toInt() > 0);
    app.CloseDatabase();
}

QTEST_MAIN(TstAppEndToEndSeries)
#include "tst_app_end_to_end_series.moc"
