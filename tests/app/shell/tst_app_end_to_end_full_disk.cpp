// Saves of the built QavApp on a nearly full disk, driven from outside: the data root on a small
// file system of its own, the program started on it again after its first start (so that its
// write-ahead log is small, as after any restart), the disk filled to leave a few KB, and a save
// made through the window. At every free size from none up to where the save fits, the save stores
// all its rows or none, and the window says which: "磁盘已满…" when nothing was stored, its word of
// success when everything was. The saves: 物品 → 导入 of a workbook of 200 materials, 往来客户 →
// 添加 of a customer, and 生成物品计划 of a job over the plan it got while the disk had room (the
// old plan stays whole, or the new one is stored whole).
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "tool/x_xlsx_document.h"
#include "x_app_process.h"
#include "x_full_disk.h"
#include "x_test_cut.h"
#include "x_test_seed.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>
#include <algorithm>
#include <functional>

using qav::test::XAppProcess;

namespace {

const QColor BLACK(0, 0, 0);
const QColor RED(255, 0, 0);
const QColor BLUE(0, 0, 255);
const int MATERIALS = 200;
// The free sizes of the plan's save, in bytes (see JobPlanStoresAllOrNothing).
const QList<qint64> PLAN_SIZES{0, 16 * 1024, 32 * 1024, 64 * 1024, 96 * 1024, 128 * 1024, 192 * 1024, 256 * 1024};

int Count(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

// The free sizes tried, in bytes: every 4 KB up to 32 KB (where one row's commit fits and the
// whole save's does not), every 8 KB up to 64 KB, then every 32 KB.
QList<qint64> FreeSizes(qint64 upTo)
{
    QList<qint64> sizes;
    for (qint64 kb = 0; kb * 1024 <= upTo; kb += kb < 32 ? 4 : kb < 64 ? 8 : 32)
        sizes << kb * 1024;
    return sizes;
}

// The stored plan: "line <id>" for each plan line, "list <id> <its line's id>" for each cutting
// list, sorted; "list … gone" for a list whose line is not stored.
QStringList StoredPlan()
{
    QStringList rows;
    QSqlQuery query(QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName()));
    if (!query.exec(QStringLiteral("SELECT 'line', id, '' FROM tb_material_plan UNION ALL SELECT 'list', o.id, "
                                   "COALESCE(p.id, 'gone') FROM tb_optimize o LEFT JOIN tb_material_plan p "
                                   "ON o.material_plan_id=p.id")))
        return {query.lastError().text()};
    while (query.next())
        rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()}
                    .join(QLatin1Char(' ')).trimmed();
    rows.sort();
    return rows;
}

} // namespace

class TstAppEndToEndFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ImportOfMaterialsStoresAllOrNothing();
    void AddedCustomerStoresAllOrNothing();
    void JobPlanStoresAllOrNothing();

private:
    // One step of a save through the window, on the started program with the disk filled to
    // leave `free` bytes: true when it said that the disk is full, false when it said its word of
    // success; `said` false when it said neither.
    using XSaveStep = std::function<bool(XAppProcess& app, const QRect& main, bool& said)>;
    // Starts the program at each free size in turn, lets `prepare` bring the window to the save,
    // fills the disk, runs `save`, frees the disk and ends the program; `stored` then reads how
    // many of the save's rows the database holds. Ends at the first size where the save fits.
    void AtEveryFreeSize(const QString& name, const QList<qint64>& sizes,
                         const std::function<bool(XAppProcess&, const QRect&)>& prepare, const XSaveStep& save,
                         const std::function<int()>& stored, int all);

    // Ends the program as a user closes it: a view left unsaved by a refused save asks, and is
    // answered 不保存.
    static bool Close(XAppProcess& app, QString* why);
    // Waits until the command dock says "磁盘已满…" in red (true) or `success` in `colour` (false).
    static bool WaitForOutcome(XAppProcess& app, const QRect& main, const QImage& before, const QString& success,
                               const QColor& colour, bool& said);

    qav::test::XFullDisk disk_;
    QTemporaryDir dir_;
    QString workbook_;
};

void TstAppEndToEndFullDisk::initTestCase()
{
    QString why;
    if (!disk_.Mount(QStringLiteral("20m"), &why))
        QSKIP(qPrintable(why));
    QVERIFY(dir_.isValid());
    // Only the data root is on the small disk; the program's home and runtime folders are not.
    QVERIFY(QFile::link(disk_.GetPath(), QDir(dir_.path()).filePath(QStringLiteral("data"))));
    XAppProcess app(dir_.path());
    QVERIFY2(app.CreateDataRoot(&why), qPrintable(why));
    QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
    QVERIFY2(app.GrantAllPrivileges(&why), qPrintable(why));
    // Editing customers (602) belongs to no command: granted on its own.
    QVERIFY2(app.GrantPrivilege(602, &why), qPrintable(why));
    // Project P1, job 工程1 with three windows of the type WR, each bar of its own chosen bar type,
    // and beads that are not cut: the plan has a line stored beside those of its cutting lists.
    qav::test::PutThreeWindowJob(app.GetEnterpriseId(), &why, true);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    app.CloseDatabase();

    // The workbook of the import, outside the small disk: 名称, 代号, 品牌, 类型, 备注.
    workbook_ = QDir(dir_.path()).filePath(QStringLiteral("materials.xlsx"));
    qav::core::XXlsxDocument book;
    const int header[5] = {45, 120, 131, 47, 46};
    for (int c = 0; c < 5; ++c)
        book.write(1, c + 1, qav::core::XLanguage::Tr(header[c]));
    for (int k = 0; k < MATERIALS; ++k) {
        const QString code = QStringLiteral("JJ%1").arg(k, 3, 10, QLatin1Char('0'));
        book.write(k + 2, 1, QStringLiteral("导入件") + code);
        book.write(k + 2, 2, code);
        book.write(k + 2, 4, QStringLiteral("PKK"));
        book.write(k + 2, 5, QStringLiteral("备注%1：").arg(code) + QString(100, QLatin1Char('r')));
    }
    QVERIFY(book.saveAs(workbook_));
}

bool TstAppEndToEndFullDisk::WaitForOutcome(XAppProcess& app, const QRect& main, const QImage& before,
                                            const QString& success, const QColor& colour, bool& said)
{
    const QRect messages = XAppProcess::CommandArea(main);
    const QString full = qav::core::XLanguage::Tr(30002).left(4); // 磁盘已满
    bool isFull = false;
    const QImage screen = app.WaitForScreen(
        [&](const QImage& shown) {
            if (shown.copy(messages) == before.copy(messages))
                return false;
            // The refusal is said as an error.
            isFull = !XAppProcess::FindText(shown, full, RED, messages).isEmpty();
            said = isFull || !XAppProcess::FindText(shown, success, colour, messages, 0, true).isEmpty();
            return said;
        },
        QString(), 60000);
    Q_UNUSED(screen);
    return isFull;
}

bool TstAppEndToEndFullDisk::Close(XAppProcess& app, QString* why)
{
    app.GetProcess().terminate(); // SIGTERM closes the main window
    qav::test::XTopWindow question;
    const QString title = qav::core::XLanguage::Tr(18); // 提示
    for (int tries = 0; tries < 3 && app.GetProcess().state() != QProcess::NotRunning
                        && !app.GetProcess().waitForFinished(3000);
         ++tries) {
        if (!app.WaitForWindow(title, &question, 5000))
            continue;
        const QList<QRect> discard =
            app.WaitForText(qav::core::XLanguage::Tr(782), question.geometry, 10000, BLACK, 0, true);
        if (!discard.isEmpty())
            app.Click(discard.first().center());
    }
    const bool ended = app.GetProcess().state() == QProcess::NotRunning || app.WaitForEnd();
    if (!ended || app.GetProcess().exitCode() != 0) {
        *why = QStringLiteral("QavApp did not end normally (code %1)").arg(app.GetProcess().exitCode());
        return false;
    }
    return true;
}

void TstAppEndToEndFullDisk::AtEveryFreeSize(const QString& name, const QList<qint64>& sizes,
                                             const std::function<bool(XAppProcess&, const QRect&)>& prepare,
                                             const XSaveStep& save, const std::function<int()>& stored, int all)
{
    QString why;
    bool fitted = false;
    for (qint64 free : sizes) {
        XAppProcess app(dir_.path());
        QVERIFY(app.Start());
        QStringList seen;
        QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
        const QRect main = app.GetMainWindowRect();
        const bool prepared = prepare(app, main);
        if (!prepared)
            app.Grab(QStringLiteral("full_disk_%1_not_prepared").arg(name));
        QVERIFY2(prepared, qPrintable(name));
        QVERIFY(disk_.FillLeaving(free));
        bool said = false;
        const bool full = save(app, main, said);
        const QImage screen = app.Grab(QStringLiteral("full_disk_%1_%2k").arg(name).arg(free / 1024));
        QVERIFY(disk_.Free());
        const QStringList log = app.ReadLog();
        QVERIFY2(Close(app, &why), qPrintable(why));
        QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
        const int rows = stored();
        app.CloseDatabase();
        const QString at = QStringLiteral("%1 at %2 KB free: %3 of %4 rows stored, said %5; log: %6")
                               .arg(name)
                               .arg(free / 1024)
                               .arg(rows)
                               .arg(all)
                               .arg(!said ? QStringLiteral("nothing") : full ? QStringLiteral("disk full")
                                                                             : QStringLiteral("success"))
                               .arg(log.mid(std::max(0, int(log.size()) - 12)).join(QLatin1Char('\n')));
        QVERIFY2(said, qPrintable(at));
        QVERIFY2(rows == 0 || rows == all, qPrintable(at));
        QVERIFY2(full == (rows == 0), qPrintable(at));
        if (rows == all) {
            qInfo().noquote() << name << "fits with" << free / 1024 << "KB free";
            fitted = true;
            break;
        }
    }
    QVERIFY2(fitted, qPrintable(name + QStringLiteral(" did not fit in any free size tried")));
}

// 资源 → 物品, 导入, the workbook's path typed into the file dialog: the import saves at once.
void TstAppEndToEndFullDisk::ImportOfMaterialsStoresAllOrNothing()
{
    const auto prepare = [](XAppProcess& app, const QRect& main) {
        app.Click(app.MainPoint(75, 10)); // 资源
        // 物品 is the caption just left of 物品品牌 (物品品牌 and 物品类型 hold the text too).
        const QList<QRect> brands = app.WaitForText(QStringLiteral("物品品牌"), XAppProcess::RibbonArea(main));
        if (brands.size() != 1)
            return false;
        QRect material;
        const QRect ribbon = XAppProcess::RibbonArea(main);
        for (const QRect& found : XAppProcess::FindText(app.Grab(), QStringLiteral("物品"), BLACK, ribbon))
            if (found.right() < brands.first().left() && found.left() > material.left())
                material = found;
        if (material.isNull())
            return false;
        app.Click(material.center());
        const QRect page = XAppProcess::PageArea(main);
        return !app.WaitForText(QStringLiteral("导入"), page, XAppProcess::PATIENCE, BLACK, 0, true).isEmpty();
    };
    const auto save = [this](XAppProcess& app, const QRect& main, bool& said) {
        said = false;
        const QList<QRect> import =
            XAppProcess::FindText(app.Grab(), QStringLiteral("导入"), BLACK, XAppProcess::PageArea(main), 0, true);
        if (import.isEmpty())
            return false;
        const QImage before = app.Grab();
        app.Click(import.first().center());
        qav::test::XTopWindow dialog;
        if (!app.WaitForWindow(QStringLiteral("请选择Excel文件"), &dialog) || !app.WaitForInputFocus(dialog))
            return false;
        app.Key(XK_a, true);
        app.TypeLine(workbook_);
        if (!app.WaitForOnlyMainWindow())
            return false;
        return WaitForOutcome(app, main, before, QStringLiteral("保存成功"), BLUE, said);
    };
    const auto stored = [] {
        const int rows = Count(QStringLiteral("SELECT COUNT(*) FROM tb_material WHERE code LIKE 'JJ%'"));
        // A later size starts from a catalogue without them.
        if (rows > 0 && rows < MATERIALS)
            Count(QStringLiteral("DELETE FROM tb_material WHERE code LIKE 'JJ%'"));
        return rows;
    };
    AtEveryFreeSize(QStringLiteral("import"), FreeSizes(640 * 1024), prepare, save, stored, MATERIALS);
}

// 资源 → 往来客户, 添加: the new customer and the log of its save are stored at once.
void TstAppEndToEndFullDisk::AddedCustomerStoresAllOrNothing()
{
    const auto prepare = [](XAppProcess& app, const QRect& main) {
        app.Click(app.MainPoint(75, 10)); // 资源
        const QList<QRect> customers = app.WaitForText(QStringLiteral("往来客户"), XAppProcess::RibbonArea(main));
        if (customers.isEmpty())
            return false;
        app.Click(customers.first().center());
        const QRect page = XAppProcess::PageArea(main);
        return !app.WaitForText(QStringLiteral("添加"), page, XAppProcess::PATIENCE, BLACK, 0, true).isEmpty();
    };
    const auto save = [](XAppProcess& app, const QRect& main, bool& said) {
        said = false;
        const QImage before = app.Grab();
        const QList<QRect> add =
            XAppProcess::FindText(before, QStringLiteral("添加"), BLACK, XAppProcess::PageArea(main), 0, true);
        if (add.isEmpty())
            return false;
        app.Click(add.first().center());
        return WaitForOutcome(app, main, before, QStringLiteral("保存成功"), BLUE, said);
    };
    // The customer and the log lines of its save (none before the first save of the test).
    const auto stored = [] {
        const int customers = Count(QStringLiteral("SELECT COUNT(*) FROM tb_customer"));
        const int logs = Count(QStringLiteral("SELECT COUNT(*) FROM tb_users_log WHERE content LIKE '%新客户%'"));
        return customers == 0 && logs == 0 ? 0 : customers == 1 && logs > 0 ? 2 : 1;
    };
    AtEveryFreeSize(QStringLiteral("customer"), FreeSizes(256 * 1024), prepare, save, stored, 2);
}

// P1 → 工程 → 工程1's menu, 生成物品计划, over the plan the job got while the disk had room: the new
// plan's lines (the beads' in metres, and one per cutting list) and its cutting lists are stored
// in place of the old ones and its view opens, or the old plan stays, whole. The free sizes are
// those where the plan's commit meets an edge (nothing fits, the removal of the old plan or a few
// lines would fit alone, the whole plan fits), not every 4 KB.
void TstAppEndToEndFullDisk::JobPlanStoresAllOrNothing()
{
    // The tree as the last run left it (a start restores the expanded items): P1 and its 工程
    // expanded where they are not, until 工程1 shows.
    const auto prepare = [](XAppProcess& app, const QRect& main) {
        const QRect tree = XAppProcess::TreeArea(main);
        const auto shown = [&](const QString& text) {
            return !XAppProcess::FindText(app.Grab(), text, BLACK, tree).isEmpty();
        };
        const auto expand = [&](const QString& text, const QString& child) {
            const QList<QRect> item = app.WaitForText(text, tree, XAppProcess::PATIENCE, BLACK);
            if (item.isEmpty())
                return false;
            app.Click(QPoint(item.first().left() - 36, item.first().center().y()));
            return !app.WaitForText(child, tree, 20000, BLACK).isEmpty();
        };
        if (app.WaitForText(QStringLiteral("P1"), tree, XAppProcess::PATIENCE, BLACK).isEmpty())
            return false;
        if (shown(QStringLiteral("工程1")))
            return true;
        if (!shown(QStringLiteral("工程")) && !expand(QStringLiteral("P1"), QStringLiteral("工程")))
            return false;
        return expand(QStringLiteral("工程"), QStringLiteral("工程1"));
    };
    const auto save = [](XAppProcess& app, const QRect& main, bool& said) {
        said = false;
        const QList<QRect> job =
            XAppProcess::FindText(app.Grab(), QStringLiteral("工程1"), BLACK, XAppProcess::TreeArea(main));
        if (job.size() != 1)
            return false;
        app.Click(job.first().center(), 3);
        qav::test::XTopWindow menu;
        if (!app.WaitForWindow(QStringLiteral("QavApp"), &menu))
            return false;
        const QList<QRect> generate =
            app.WaitForText(QStringLiteral("生成物品计划"), menu.geometry, XAppProcess::PATIENCE, BLACK);
        if (generate.size() != 1)
            return false;
        const QImage before = app.Grab();
        app.Click(generate.first().center());
        if (!app.WaitForOnlyMainWindow())
            return false;
        const QRect messages = XAppProcess::CommandArea(main);
        const QRect tabs = XAppProcess::TabArea(main);
        const QString full = qav::core::XLanguage::Tr(30002).left(4);
        bool isFull = false;
        app.WaitForScreen(
            [&](const QImage& shown) {
                // The plan's refusal is said as an error, after the name of the cutting list.
                isFull = shown.copy(messages) != before.copy(messages)
                    && !XAppProcess::FindText(shown, full, RED, messages).isEmpty();
                said = isFull || !XAppProcess::FindText(shown, QStringLiteral("[工程1]"), BLACK, tabs, 0, true).isEmpty();
                return said;
            },
            QString(), 60000);
        return isFull;
    };
    // The old plan, made while the disk has room: four lines and three cutting lists.
    QStringList old;
    {
        XAppProcess app(dir_.path());
        QVERIFY(app.Start());
        QStringList seen;
        QVERIFY2(app.WaitForMainWindow(&seen), qPrintable(seen.join(QStringLiteral(" | "))));
        const QRect main = app.GetMainWindowRect();
        QVERIFY(prepare(app, main));
        bool said = false;
        QVERIFY(!save(app, main, said));
        QVERIFY(said);
        QString why;
        QVERIFY2(Close(app, &why), qPrintable(why));
        QVERIFY2(app.OpenDatabase(&why), qPrintable(why));
        old = StoredPlan();
        app.CloseDatabase();
    }
    QCOMPARE(old.filter(QRegularExpression(QStringLiteral("^line "))).size(), 4);
    QCOMPARE(old.filter(QRegularExpression(QStringLiteral("^list "))).size(), 3);
    QCOMPARE(old.filter(QStringLiteral(" gone")).size(), 0);
    // The old plan as it was (0), or a new one whole (7: four new lines, three new cutting lists,
    // each naming one of them); anything else is a plan of parts (1).
    const auto stored = [old] {
        const QStringList plan = StoredPlan();
        if (plan == old)
            return 0;
        QSet<QString> lines;
        for (const QString& row : plan)
            if (row.startsWith(QLatin1String("line ")))
                lines.insert(row.mid(5));
        int whole = 0;
        for (const QString& row : plan) {
            const QStringList cells = row.split(QLatin1Char(' '));
            const bool isNew = std::none_of(old.cbegin(), old.cend(), [&](const QString& was) {
                return was.split(QLatin1Char(' ')).value(1) == cells.value(1);
            });
            whole += isNew && (cells[0] == QLatin1String("line") || lines.contains(cells.value(2))) ? 1 : 0;
        }
        const bool isWhole = whole == plan.size() && lines.size() == 4 && plan.size() == 7;
        if (!isWhole)
            qWarning().noquote() << "a plan of parts:" << plan.join(QStringLiteral(", "));
        return isWhole ? 7 : 1;
    };
    AtEveryFreeSize(QStringLiteral("plan"), PLAN_SIZES, prepare, save, stored, 7);
}

QTEST_MAIN(TstAppEndToEndFullDisk)
#include "tst_app_end_to_end_full_disk.moc"
