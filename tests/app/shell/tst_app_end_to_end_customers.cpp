// Customers in the built QavApp, driven from outside on a seeded SQLite root (the customer
// classification 华东): the ribbon's 往来客户, a new customer given its classification through the
// picker, saved with Ctrl+S, and the export into a workbook through the file dialog.
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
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
    QVERIFY2(app.GrantPrivilege(602, &why), qPrintable(why));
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
    // Its button 往来客户, found by its caption (whole: ribbon captions are never elided).
    const QList<QRect> customers = app.WaitForText(QStringLiteral("往来客户"), XAppProcess::RibbonArea(main));
    app.Grab(QStringLiteral("customers_ribbon"));
    QVERIFY(!customers.isEmpty());
    app.Click(customers.first().center());
    // The view's tab and its page's 添加.
    const auto find = [&](const QImage& shown, const QString& text, const QRect& within) {
        return XAppProcess::FindText(shown, text, BLACK, within, 0, true);
    };
    QImage screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("往来客户管理"), XAppProcess::TabArea(main)).size() == 1
                && !find(shown, QStringLiteral("添加"), XAppProcess::PageArea(main)).isEmpty();
        },
        QStringLiteral("customers_view"));
    QCOMPARE(find(screen, QStringLiteral("往来客户管理"), XAppProcess::TabArea(main)).size(), 1);

    const QList<QRect> add = find(screen, QStringLiteral("添加"), XAppProcess::PageArea(main));
    QVERIFY(!add.isEmpty());
    app.Click(add.first().center());
    // The new row, with its header 客户分类 above.
    screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return find(shown, QStringLiteral("新客户"), XAppProcess::PageArea(main)).size() == 1
                && !find(shown, QStringLiteral("客户分类"), XAppProcess::PageArea(main)).isEmpty();
        },
        QStringLiteral("customers_added"));
    const QList<QRect> added = find(screen, QStringLiteral("新客户"), XAppProcess::PageArea(main));
    QCOMPARE(added.size(), 1);

    // The classification cell: below its header 客户分类, its button at the cell's right end.
    const QList<QRect> header = XAppProcess::FindText(screen, QStringLiteral("客户分类"), BLACK, XAppProcess::PageArea(main), 0, true);
    QVERIFY(!header.isEmpty());
    const QRect page = XAppProcess::PageArea(main);
    // Its "..." button sits at the right end of the cell, two columns right of the name (default
    // column widths).
    const QPoint button = added.first().center() + QPoint(335, 0);
    app.Click(button);
    qav::test::XTopWindow picker;
    const bool picked = app.WaitForWindow(QStringLiteral("客户分类"), &picker);
    QStringList titles;
    for (const auto& window : app.GetProgramWindows())
        titles << window.title + QLatin1Char('@') + QString::number(window.geometry.width());
    app.Grab(QStringLiteral("customers_classify_button"));
    QVERIFY2(picked, qPrintable(titles.join(QLatin1Char('|'))));
    // The picker's entry and its 确定, painted.
    screen = app.WaitForScreen(
        [&](const QImage& shown) {
            return XAppProcess::FindText(shown, QStringLiteral("华东"), BLACK, picker.geometry).size() == 1
                && find(shown, QStringLiteral("确定"), picker.geometry).size() == 1;
        },
        QStringLiteral("customers_picker"));
    const QList<QRect> east = XAppProcess::FindText(screen, QStringLiteral("华东"), BLACK, picker.geometry);
    QCOMPARE(east.size(), 1);
    const QList<QRect> yes = find(screen, QStringLiteral("确定"), picker.geometry);
    QCOMPARE(yes.size(), 1);
    app.Click(east.first().center());
    app.Click(yes.first().center());
    QVERIFY(app.WaitForOnlyMainWindow());
    // The chosen classification in the row, then Ctrl+S (what it stores is read afterwards).
    QVERIFY(!app.WaitForText(QStringLiteral("华东"), page, XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    const QImage unsaved = app.Grab();
    app.Key(XK_s, true);
    QVERIFY(app.WaitForNewText(unsaved, QStringLiteral("保存成功"), XAppProcess::CommandArea(main), QColor(0, 0, 255)));
    screen = app.Grab(QStringLiteral("customers_saved"));
    QCOMPARE(find(screen, QStringLiteral("新客户"), page).size(), 1);
    QVERIFY(!find(screen, QStringLiteral("华东"), page).isEmpty());

    // 导出 and the file dialog: the path typed into its name field.
    const QList<QRect> exportButton = XAppProcess::FindText(screen, QStringLiteral("导出"), BLACK, main, 0, true);
    QVERIFY(!exportButton.isEmpty());
    app.Click(exportButton.last().center());
    qav::test::XTopWindow fileDialog;
    QVERIFY(app.WaitForWindow(QStringLiteral("请创建Excel文件"), &fileDialog));
    QVERIFY(app.WaitForInputFocus(fileDialog));
    const QString book = QDir(dir_.path()).filePath(QStringLiteral("customers"));
    app.Key(XK_a, true);
    app.TypeLine(book);
    QVERIFY(app.WaitForOnlyMainWindow());
    // The workbook is written once the dialog is gone: whole when its end of central directory
    // (the last record of a zip file) is there.
    const auto readBook = [&book] {
        QFile workbook(book + QStringLiteral(".xlsx"));
        return workbook.open(QIODevice::ReadOnly) ? workbook.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(readBook().contains("PK\x05\x06"), XAppProcess::PATIENCE);
    app.Grab(QStringLiteral("customers_exported"));
    QVERIFY(readBook().startsWith("PK"));
    QString why;
    QVERIFY2(app.Terminate(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QCOMPARE(Scalar(QStringLiteral("SELECT jxcClassify_id FROM tb_customer WHERE name='新客户'")), classifyId_);
}

QTEST_MAIN(TstAppEndToEndCustomers)
#include "tst_app_end_to_end_customers.moc"
