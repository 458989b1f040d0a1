// Customers in the built QavApp, driven from outside on a seeded SQLite root (the customer
// classification 华东): the ribbon's 往来客户, a new customer given its classification through the
// picker, saved with Ctrl+S, and the export into a workbook through the file dialog.
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_app_process.h"
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>

using qav::test::XAppProcess;

namespace {

const QColor BLACK(0, 0, 0);

QString Scalar(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

} // namespace

class TstAppEndToEndCustomers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void AddClassifySaveAndExport();

private:
    QTemporaryDir dir_;
    QString classifyId_;
};

void TstAppEndToEndCustomers::initTestCase()
{
    QVERIFY(dir_.isValid());
    XAppProcess app(dir_.path());
    QString why;
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    // Editing customers (602) belongs to no command: granted on its own.
    qav::entity::basics::XUsersPrivilegesEntity edit(app.GetEnterpriseId(), app.GetUsersId(), 602);
    qav::core::XInfo granted;
    QVERIFY2(qav::service::basics::XUsersPrivilegesService::GetService().Save(&edit, false, granted),
             qPrintable(granted.GetInfo()));
    qav::entity::jxc::XJxcClassifyEntity east(app.GetEnterpriseId(), QStringLiteral("华东"), QString(),
                                              qav::core::XJCT_Customer);
    qav::core::XInfo info;
    QVERIFY2(east.Save(info), qPrintable(info.GetInfo()));
    classifyId_ = east.GetId();
    app.CloseDatabase();
}

// 资源 → 往来客户 opens "往来客户管理"; 添加 stores "新客户"; its classification cell's button opens
// the picker, where 华东 is clicked and confirmed; Ctrl+S saves; 导出 asks for a file and writes
// the workbook there.
void TstAppEndToEndCustomers::AddClassifySaveAndExport()
{
    XAppProcess app(dir_.path());
    QVERIFY(app.Start());
    QStringList seen;
    QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
    const QRect main = app.GetMainWindowRect();
    // The ribbon's second tab, 资源, in the default layout's place.
    app.Click(app.MainPoint(75, 10));
    app.Wait(500);
    // Its button 往来客户, found by its caption (whole: ribbon captions are never elided).
    const QList<QRect> customers = XAppProcess::FindText(app.Grab(QStringLiteral("customers_ribbon")),
                                                         QStringLiteral("往来客户"), BLACK, XAppProcess::RibbonArea(main));
    QVERIFY(!customers.isEmpty());
    app.Click(customers.first().center());
    app.Wait(1500);
    QImage screen = app.Grab(QStringLiteral("customers_view"));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("往来客户管理"), BLACK, XAppProcess::TabArea(main), 0, true).size(), 1);

    const QList<QRect> add = XAppProcess::FindText(screen, QStringLiteral("添加"), BLACK, XAppProcess::PageArea(main), 0, true);
    QVERIFY(!add.isEmpty());
    app.Click(add.first().center());
    app.Wait(1500);
    screen = app.Grab(QStringLiteral("customers_added"));
    const QList<QRect> added = XAppProcess::FindText(screen, QStringLiteral("新客户"), BLACK, XAppProcess::PageArea(main), 0, true);
    QCOMPARE(added.size(), 1);

    // The classification cell: below its header 客户分类, its button at the cell's right end.
    const QList<QRect> header = XAppProcess::FindText(screen, QStringLiteral("客户分类"), BLACK, XAppProcess::PageArea(main), 0, true);
    QVERIFY(!header.isEmpty());
    const QRect page = XAppProcess::PageArea(main);
    // Its "..." button sits at the right end of the cell, two columns right of the name (default
    // column widths).
    const QPoint button = added.first().center() + QPoint(335, 0);
    app.Click(button);
    app.Wait(1000);
    app.Grab(QStringLiteral("customers_classify_button"));
    qav::test::XTopWindow picker;
    QStringList titles;
    for (const auto& window : app.GetProgramWindows())
        titles << window.title + QLatin1Char('@') + QString::number(window.geometry.width());
    QVERIFY2(app.WaitForWindow(QStringLiteral("客户分类"), &picker), qPrintable(titles.join(QLatin1Char('|'))));
    app.Wait(500);
    const QList<QRect> east = XAppProcess::FindText(app.Grab(QStringLiteral("customers_picker")), QStringLiteral("华东"), BLACK,
                                                    picker.geometry);
    QCOMPARE(east.size(), 1);
    app.Click(east.first().center());
    app.Wait(300);
    const QList<QRect> yes = XAppProcess::FindText(app.Grab(), QStringLiteral("确定"), BLACK, picker.geometry, 0, true);
    QCOMPARE(yes.size(), 1);
    app.Click(yes.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    app.Wait(500);
    app.Key(XK_s, true);
    app.Wait(1500);
    screen = app.Grab(QStringLiteral("customers_saved"));
    QCOMPARE(XAppProcess::FindText(screen, QStringLiteral("新客户"), BLACK, page, 0, true).size(), 1);
    QVERIFY(!XAppProcess::FindText(screen, QStringLiteral("华东"), BLACK, page, 0, true).isEmpty());

    // 导出 and the file dialog: the path typed into its name field.
    const QList<QRect> exportButton = XAppProcess::FindText(screen, QStringLiteral("导出"), BLACK, main, 0, true);
    QVERIFY(!exportButton.isEmpty());
    app.Click(exportButton.last().center());
    qav::test::XTopWindow fileDialog;
    QVERIFY(app.WaitForWindow(QStringLiteral("请创建Excel文件"), &fileDialog));
    app.Wait(800);
    const QString book = QDir(dir_.path()).filePath(QStringLiteral("customers"));
    app.Key(XK_a, true);
    app.TypeLine(book);
    QVERIFY(app.WaitForOnlyMainWindow());
    app.Wait(1500);
    app.Grab(QStringLiteral("customers_exported"));
    QVERIFY(app.Terminate());

    QFile workbook(book + QStringLiteral(".xlsx"));
    QVERIFY(workbook.open(QIODevice::ReadOnly));
    QCOMPARE(workbook.read(2), QByteArray("PK"));
    QString why;
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QCOMPARE(Scalar(QStringLiteral("SELECT jxcClassify_id FROM tb_customer WHERE name='新客户'")), classifyId_);
}

QTEST_MAIN(TstAppEndToEndCustomers)
#include "tst_app_end_to_end_customers.moc"
