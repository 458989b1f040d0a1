// A new workshop's first day in the built QavApp on a fresh data root, driven only through its
// window as a person would (the ribbon, the navigation tree, the views and the command line): the
// first start with its privileges, modules and base data, a customer and a project, a window type
// from the rectangle preset with a mullion, a sash and glass, an instance of 1800 x 1500 in three
// pieces, its material plan from the starter materials the project takes (no material added by
// hand; the sash and glass cut with the workshop's clearances, the glass priced) with the bar and
// sheet optimisations, a production batch with a process
// drawing, the bar cutting list and the process drawing printed to PDF through the print preview,
// and a second start that shows it all again. The test writes nothing into the database: what the
// program stored is read back through a read connection. Every step leaves a screenshot.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_app_process.h"
#include "x_application.h"
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <X11/keysym.h>
#include <algorithm>
#include <memory>

using qav::test::XAppProcess;
using qav::test::XTopWindow;

namespace {

const QColor BLACK(0, 0, 0);

QSqlDatabase Database()
{
    return QSqlDatabase::database(qav::core::XObjectRepository::X_DATA_SOURCE->GetConnectionName());
}

// The first column of every row of `sql`, as text.
QStringList Column(const QString& sql)
{
    QSqlQuery query(Database());
    QStringList values;
    if (!query.exec(sql))
        return {QStringLiteral("<error: ") + query.lastError().text() + QLatin1Char('>')};
    while (query.next())
        values << query.value(0).toString();
    return values;
}

QString Scalar(const QString& sql)
{
    const QStringList values = Column(sql);
    return values.isEmpty() ? QStringLiteral("<none>") : values.first();
}

int Count(const QString& table, const QString& where = QString())
{
    return Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toInt();
}

// The dark ink of a picture (opaque pixels darker than mid-grey) as a mask.
QImage InkMask(const QImage& picture, const QRect& area)
{
    QImage mask(area.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QColor c = picture.pixelColor(area.x() + x, area.y() + y);
            if (c.alpha() > 128 && qMax(c.red(), qMax(c.green(), c.blue())) < 110)
                mask.setPixelColor(x, y, Qt::white);
        }
    return mask;
}

// The boxes of the glyph-sized ink blobs of a mask (lines and frames are larger than a glyph).
QList<QRect> GlyphBoxes(const QImage& mask, int largest)
{
    QList<QRect> boxes;
    QImage seen(mask.size(), QImage::Format_Grayscale8);
    seen.fill(0);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            if (!qGray(mask.pixel(x, y)) || qGray(seen.pixel(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> todo{QPoint(x, y)};
            seen.setPixel(x, y, 255);
            while (!todo.isEmpty() && box.width() <= largest && box.height() <= largest) {
                const QPoint p = todo.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (mask.valid(q) && qGray(mask.pixel(q)) && !qGray(seen.pixel(q))) {
                        seen.setPixel(q, 255);
                        todo.append(q);
                    }
                }
            }
            if (box.width() <= largest && box.height() <= largest && box.height() >= 5)
                boxes.append(box);
        }
    return boxes;
}

// Shared over joined ink of two masks of one size (1 = the same).
double Overlap(const QImage& a, const QImage& b)
{
    int both = 0;
    int either = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qGray(a.pixel(x, y)) > 127;
            const bool inB = b.valid(x, y) && qGray(b.pixel(x, y)) > 127;
            both += inA && inB;
            either += inA || inB;
        }
    return either ? double(both) / either : 0.0;
}

// "text" as the program's dimension font paints it upright, its ink scaled to `size`.
QImage UprightText(const QString& text, const QSize& size)
{
    QImage canvas(800, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(QFont(QStringLiteral("微软雅黑"), 50));
        painter.setPen(Qt::black);
        painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    const QImage ink = InkMask(canvas, canvas.rect());
    QRect box;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qGray(ink.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return ink.copy(box).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The text of a PDF, as pdftotext reads it in its layout.
QString PdfText(const QString& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(30000))
        return QString();
    // (the PDF's fonts map some characters to their compatibility forms, "工" to the radical "⼯":
    // the text is compared in its compatibility normal form)
    return QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

QString Artefact(const QString& name)
{
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    return QStringLiteral(QAV_SCREENSHOT_DIR) + QLatin1Char('/') + name;
}

} // namespace

class TstAppEndToEndFirstDay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void FirstStartHasPrivilegesModulesAndBaseData();
    void CustomerAndProject();
    void WindowTypeWithMullionAndGlass();
    void RightRegionIsASash();
    void InstanceOfThreePieces();
    void MaterialPlanAndBarOptimisation();
    void SheetOptimisation();
    void BatchAndProcessDrawing();
    void PrintsProcessDrawing();
    void PrintsCuttingList();
    void SecondStartShowsItAgain();

private:
    // Areas of the main window stretched over the screen (the default layout at that size).
    QRect Ribbon() const { return QRect(main_.left(), main_.top() + 20, main_.width(), 100); }
    QRect Tree() const { return QRect(main_.left(), main_.top() + 150, 300, main_.height() - 200); }
    QRect Tabs() const { return QRect(main_.left() + 300, main_.top() + 150, main_.width() - 640, 40); }
    QRect Page() const { return QRect(main_.left() + 300, main_.top() + 180, main_.width() - 640, main_.height() - 210); }
    QRect Commands() const { return QRect(main_.right() - 340, main_.bottom() - 220, 340, 180); }
    // Clicks a tab of the ribbon by its place (the tab names are drawn in the ribbon's own font)
    // until it shows the button `caption`; that button's places.
    QList<QRect> RibbonTab(int x, const QString& caption);
    // Starts the program on the data root and waits for its main window over the whole screen.
    bool StartProgram(QString* why);
    // The log lines since line `from` telling that a formula or script failed.
    QString ScriptFailuresSince(int from) const;
    // The window-type editor's 保存 under its drawing; true once the save was reported (a new
    // message in the command dock, and "保存成功" there).
    bool SaveWindowType();
    // Clicks `button` once and waits until `text` shows in the page; its places.
    QList<QRect> ClickAndWaitFor(const QPoint& button, const QString& text);
    // Opens the tree item `name` (the first shown) by its branch arrow left of its icon.
    bool ExpandTreeItem(const QString& name);
    // In the material plan view: the row naming `name`, its 操作 list, and its entry `entry`.
    bool PlanRowMenu(const QString& name, const QString& entry);
    // The log's last lines, for a failure's message.
    QString LogTail() const;
    // The value `sql` reads from the program's database once it equals `expected`, or the last one
    // read when `msec` passed first: for a save that shows no message of its own to wait for.
    QString AwaitScalar(const QString& sql, const QString& expected, int msec = 15000);

    QTemporaryDir dir_;
    std::unique_ptr<XAppProcess> app_;
    QRect main_;
    bool failed_ = false;
    // Whether the window has its sash (a failed sash step leaves the rest of the day to run
    // without one; the run fails all the same).
    bool hasSash_ = false;
    QString projectId_;
    QString windowTypeId_;
    QString doorWindowId_;
    QString cuttingListPdf_;
    QString drawingPdf_;
};

void TstAppEndToEndFirstDay::initTestCase()
{
    QVERIFY(dir_.isValid());
    app_ = std::make_unique<XAppProcess>(dir_.path());
}

// The steps build on each other: after a failed one the rest are skipped.
void TstAppEndToEndFirstDay::init()
{
    if (failed_)
        QSKIP("an earlier step of the first day failed");
    // The program may still lay its window out again after it first showed it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (app_->GetProcess().state() == QProcess::Running && app_->GetMainWindowRect() != screen) {
        main_ = app_->StretchMainWindow(screen);
        app_->Wait(1000);
    }
}

void TstAppEndToEndFirstDay::cleanup()
{
    if (QTest::currentTestFailed()) {
        failed_ = failed_ || QLatin1String(QTest::currentTestFunction()) != QLatin1String("RightRegionIsASash");
        app_->Grab(QStringLiteral("first_day_failed_") + QString::fromLatin1(QTest::currentTestFunction()));
    }
}

void TstAppEndToEndFirstDay::cleanupTestCase()
{
    app_->CloseDatabase();
    if (app_->GetProcess().state() != QProcess::NotRunning)
        app_->Terminate();
}

QList<QRect> TstAppEndToEndFirstDay::RibbonTab(int x, const QString& caption)
{
    // A click the busy program lets pass is given again.
    for (int i = 0; i < 3; ++i) {
        app_->Wait(300);
        app_->Click(app_->MainPoint(x, 10));
        const QList<QRect> found = app_->WaitForText(caption, Ribbon(), 5000);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool TstAppEndToEndFirstDay::StartProgram(QString* why)
{
    QStringList seen;
    if (!app_->Start() || !app_->WaitForMainWindow(&seen)) {
        *why = QStringLiteral("no main window; seen: ") + seen.join(QStringLiteral(" | "));
        return false;
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    main_ = app_->StretchMainWindow(screen);
    if (main_ != screen) {
        *why = QStringLiteral("the main window did not take the whole screen");
        return false;
    }
    app_->Wait(1500);
    return true;
}

QString TstAppEndToEndFirstDay::AwaitScalar(const QString& sql, const QString& expected, int msec)
{
    QElapsedTimer waited;
    waited.start();
    QString value;
    for (;;) {
        QString why;
        if (!app_->OpenDatabase(&why))
            return QStringLiteral("<no database: ") + why + QLatin1Char('>');
        value = Scalar(sql);
        app_->CloseDatabase();
        if (value == expected || waited.elapsed() > msec)
            return value;
        app_->Wait(250);
    }
}

QString TstAppEndToEndFirstDay::LogTail() const
{
    const QStringList lines = app_->ReadLog();
    return lines.mid(qMax(0, lines.size() - 20)).join(QLatin1Char('\n'));
}

// The first start on an empty root: the main window with every command of the administrator
// enabled, the base data imported while it opens ("初始化完成"), the bar and sheet optimisation
// and the purchase-sale-inventory tab shown. Stored: the administrator role with every privilege
// and its link to the administrator, the module flags 0x37 in config.dat, the base data.
void TstAppEndToEndFirstDay::FirstStartHasPrivilegesModulesAndBaseData()
{
    QVERIFY(!QFile::exists(app_->GetDatabasePath()));
    QString why;
    QVERIFY2(StartProgram(&why), qPrintable(why));
    QVERIFY2(!app_->WaitForText(QStringLiteral("初始化完成"), Commands(), XAppProcess::PATIENCE).isEmpty(), qPrintable(LogTail()));
    // The window is laid out once more when the first start's import ends.
    app_->Wait(1000);
    main_ = app_->StretchMainWindow(QGuiApplication::primaryScreen()->geometry());
    app_->Wait(1000);
    QImage screen = app_->Grab(QStringLiteral("first_day_01_first_start"));
    // The project commands are enabled: their captions are drawn black, not greyed.
    for (const QString& caption : {QStringLiteral("项目"), QStringLiteral("工程"), QStringLiteral("实例"),
                                   QStringLiteral("生产批次"), QStringLiteral("加工图纸")})
        QVERIFY2(!XAppProcess::FindText(screen, caption, BLACK, Ribbon()).isEmpty(), qPrintable(caption));
    // 工具 holds the bar and the sheet optimisation, 进销存 its purchase group.
    QVERIFY(!RibbonTab(127, QStringLiteral("线材优化")).isEmpty());
    QVERIFY(!app_->WaitForText(QStringLiteral("板材优化"), Ribbon()).isEmpty());
    app_->Grab(QStringLiteral("first_day_02_tools_tab"));
    QVERIFY(!RibbonTab(235, QStringLiteral("询价")).isEmpty());
    app_->Grab(QStringLiteral("first_day_03_jxc_tab"));
    QVERIFY(!RibbonTab(25, QStringLiteral("加工图纸")).isEmpty());

    // What the first start stored, read beside the running program.
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    const QString e = app_->GetEnterpriseId();
    const QStringList roles = Column(QStringLiteral("SELECT id FROM tb_role WHERE name='管理员' AND enterprise_id='%1'").arg(e));
    QCOMPARE(roles.size(), 1);
    QCOMPARE(Count(QStringLiteral("tb_users_role"), QStringLiteral("users_id='%1' AND role_id='%2'").arg(app_->GetUsersId(), roles.first())), 1);
    QSet<int> expected;
    for (const qav::core::XPrivileges& privilege : qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST) {
        if (privilege.type != 0)
            expected.insert(privilege.type);
    }
    QSet<int> granted;
    for (const QString& type : Column(QStringLiteral("SELECT privileges_type FROM tb_role_privileges WHERE role_id='%1'").arg(roles.first())))
        granted.insert(type.toInt());
    QCOMPARE(granted, expected);
    // The base data: the profile types of the default script (frame "PKK" with its section), glass,
    // hardware and sealants, general costs and parameters, semi-finished and region types.
    const QStringList types = Column(QStringLiteral("SELECT name || ':' || type FROM tb_material_type WHERE enterprise_id='%1'").arg(e));
    QVERIFY2(types.contains(QStringLiteral("PKK:0")), qPrintable(types.join(QLatin1Char(' '))));
    for (int kind : {1, 2, 3})
        QVERIFY2(!types.filter(QStringLiteral(":%1").arg(kind)).isEmpty(), qPrintable(types.join(QLatin1Char(' '))));
    const QString frameType = Scalar(QStringLiteral("SELECT id FROM tb_material_type WHERE name='PKK' AND enterprise_id='%1'").arg(e));
    QVERIFY(Count(QStringLiteral("tb_section_polyline"), QStringLiteral("material_type_id='%1'").arg(frameType)) > 0);
    QVERIFY(Count(QStringLiteral("tb_currency_cost"), QStringLiteral("enterprise_id='%1'").arg(e)) > 0);
    QVERIFY(Count(QStringLiteral("tb_currency_param"), QStringLiteral("enterprise_id='%1'").arg(e)) > 0);
    QVERIFY(Count(QStringLiteral("tb_semi_finished_type"), QStringLiteral("enterprise_id='%1'").arg(e)) > 0);
    QVERIFY(Count(QStringLiteral("tb_polyline_region_type"), QStringLiteral("enterprise_id='%1'").arg(e)) > 0);
    // The modules, as the program stored them in config.dat.
    qav::X_APPLICATION.LoadConfig();
    QCOMPARE(qav::X_APPLICATION.moduleFlags, 0x37);
    app_->CloseDatabase();
}

// 资源 → 往来客户 → 添加 stores "新客户"; the typed "NP Day1" makes the project, whose view takes the
// customer from its 客户 list and 保存 stores it.
void TstAppEndToEndFirstDay::CustomerAndProject()
{
    QList<QRect> button = RibbonTab(75, QStringLiteral("往来客户"));
    QVERIFY(!button.isEmpty());
    app_->Click(button.first().center());
    QVERIFY(!app_->WaitForText(QStringLiteral("往来客户管理"), Tabs(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    QList<QRect> add = app_->WaitForText(QStringLiteral("添加"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!add.isEmpty());
    QVERIFY(!ClickAndWaitFor(add.first().center(), QStringLiteral("新客户")).isEmpty());
    app_->Grab(QStringLiteral("first_day_04_customer"));

    QVERIFY(app_->TypeCommand(QStringLiteral("NP Day1")));
    QVERIFY2(!app_->WaitForText(QStringLiteral("项目[Day1]"), Tabs(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty(), qPrintable(LogTail()));
    QVERIFY(!app_->WaitForText(QStringLiteral("Day1"), Tree()).isEmpty());
    // The project's basic information below its flow chart: the customer list right of its
    // caption, opened from the keyboard (F4) as it is editable.
    const QList<QRect> customer = app_->WaitForText(QStringLiteral("客户"), Page());
    QVERIFY(!customer.isEmpty());
    app_->Click(customer.first().center() + QPoint(customer.first().width() / 2 + 60, 0));
    app_->Key(XK_F4);
    const QRect list(customer.first().right(), customer.first().bottom(), 800, 120);
    const QList<QRect> entry = app_->WaitForText(QStringLiteral("新客户"), list);
    QVERIFY(!entry.isEmpty());
    app_->Click(entry.first().center());
    QVERIFY(app_->WaitForOnlyMainWindow());
    // The project's creation already reported "修改成功"; the save by Ctrl+S is seen in the
    // database (a busy program may take a while to get to it).
    app_->Key(XK_s, true);
    QCOMPARE(AwaitScalar(QStringLiteral("SELECT c.name FROM tb_project p JOIN tb_customer c ON c.id=p.customer_id "
                                        "WHERE p.name='Day1'"),
                         QStringLiteral("新客户")),
             QStringLiteral("新客户"));
    app_->Grab(QStringLiteral("first_day_05_project"));

    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    QCOMPARE(Column(QStringLiteral("SELECT name FROM tb_customer")), QStringList{QStringLiteral("新客户")});
    projectId_ = Scalar(QStringLiteral("SELECT id FROM tb_project WHERE name='Day1'"));
    app_->CloseDatabase();
}

// 资源 → 系列 → 添加 stores "新系列"; its row's 模型 opens its window types, where 添加 makes
// "新模型1" and a double click opens the editor. 矩形 draws the preset with the default script's
// frame and glass, 垂直分隔 and a click place one mullion (the tool ends after it), and 保存 stores
// it all.
void TstAppEndToEndFirstDay::WindowTypeWithMullionAndGlass()
{
    const QList<QRect> seriesButton = RibbonTab(75, QStringLiteral("系列"));
    QVERIFY(!seriesButton.isEmpty());
    app_->Click(seriesButton.first().center());
    QVERIFY(!app_->WaitForText(QStringLiteral("系列管理"), Tabs(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    const QList<QRect> add = app_->WaitForText(QStringLiteral("添加"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!add.isEmpty());
    QVERIFY(!ClickAndWaitFor(add.first().center(), QStringLiteral("新系列")).isEmpty());
    // The first row's 模型 button, under the header 操作.
    const QList<QRect> operations = app_->WaitForText(QStringLiteral("操作"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!operations.isEmpty());
    app_->Click(operations.first().center() + QPoint(-18, 27));
    QVERIFY(!app_->WaitForText(QStringLiteral("模型视图[新系列]"), Tabs(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    const QList<QRect> addType = app_->WaitForText(QStringLiteral("添加"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!addType.isEmpty());
    const QList<QRect> typeName = ClickAndWaitFor(addType.first().center(), QStringLiteral("新模型1"));
    QVERIFY(!typeName.isEmpty());
    app_->Grab(QStringLiteral("first_day_06_window_types"));
    // The thumbnail above the name, double-clicked: the editor's tab, and its ribbon tab with the
    // outline presets.
    app_->DoubleClick(typeName.first().center() - QPoint(0, 70));
    const QList<QRect> rectangle = app_->WaitForText(QStringLiteral("矩形"), Ribbon());
    QVERIFY(!rectangle.isEmpty());
    const int logFrom = app_->ReadLog().size();
    app_->Click(rectangle.first().center());
    app_->Wait(3000);
    app_->Grab(QStringLiteral("first_day_07_rectangle"));
    // The drawing fills the editor's page; the vertical divider goes through its middle.
    const QList<QRect> vertical = app_->WaitForText(QStringLiteral("垂直分隔"), Ribbon());
    QVERIFY(!vertical.isEmpty());
    app_->Click(vertical.first().center());
    app_->Wait(500);
    const QPoint middle = Page().center();
    app_->Click(middle);
    app_->Wait(3000);
    app_->Grab(QStringLiteral("first_day_08_mullion"));
    const QString failures = ScriptFailuresSince(logFrom);
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
    QVERIFY(SaveWindowType());
    app_->Grab(QStringLiteral("first_day_10_window_type_saved"));

    // Stored: the frame's four bars, the mullion and a pane in each region.
    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    windowTypeId_ = Scalar(QStringLiteral("SELECT id FROM tb_window_type WHERE name='新模型1'"));
    const QString bars = QStringLiteral("SELECT mt.name FROM tb_line_material lm JOIN tb_material_type mt ON mt.id=lm.material_type_id "
                                        "WHERE lm.window_type_id='%1' ORDER BY mt.name")
                             .arg(windowTypeId_);
    QCOMPARE(Column(bars).join(QLatin1Char(' ')), QStringLiteral("PKK PKK PKK PKK ZT"));
    QCOMPARE(Count(QStringLiteral("tb_slab_material"), QStringLiteral("window_type_id='%1'").arg(windowTypeId_)), 2);
    app_->CloseDatabase();
}

// In the saved window type the right-hand region is chosen in the drawing and its region type in
// the property sheet (the value column, opened by a double click, then its list) becomes the sash:
// the default script adds the sash's four bars and puts the pane inside them; 保存 stores it.
void TstAppEndToEndFirstDay::RightRegionIsASash()
{
    const QPoint middle = Page().center();
    const int logFrom = app_->ReadLog().size();
    app_->Click(middle + QPoint(Page().width() / 8, 0));
    app_->Wait(1000);
    const QRect properties(main_.right() - 340, main_.top() + 150, 340, 500);
    // (the sheet's name column may be scrolled so that only the end of 区域类型 shows; it is the
    // first row naming a type)
    const QList<QRect> regionType = app_->WaitForText(QStringLiteral("类型"), properties, XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY2(!regionType.isEmpty(), "the region's property sheet does not show 区域类型");
    const QPoint value(main_.right() - 45, regionType.first().center().y());
    // The double click opens the value's list editor, F4 its list (the sheet's scroll bar lies
    // where the list's arrow would be clicked).
    app_->DoubleClick(value);
    app_->Wait(800);
    app_->Key(XK_F4);
    const QRect choices(main_.right() - 420, value.y(), 420, 200);
    const auto sashIn = [&choices](const QImage& shown) {
        const QList<QRect> black = XAppProcess::FindText(shown, QStringLiteral("扇(SK)"), BLACK, choices);
        return black.isEmpty() ? XAppProcess::FindText(shown, QStringLiteral("扇(SK)"), Qt::white, choices) // the current entry
                               : black;
    };
    const QImage screen = app_->WaitForScreen([&](const QImage& shown) { return !sashIn(shown).isEmpty(); },
                                              QStringLiteral("first_day_09_region_types"));
    const QList<QRect> sash = sashIn(screen);
    if (sash.isEmpty()) {
        app_->Key(XK_Escape);
        app_->Key(XK_Escape);
        QFAIL("the region types offer no sash (扇, code SK) for the default script's sash regions: the list shows "
              "what the base data ships (see first_day_09_region_types)");
    }
    app_->Click(sash.first().center());
    app_->Wait(3000);
    app_->Grab(QStringLiteral("first_day_10_sash"));
    const QString failures = ScriptFailuresSince(logFrom);
    QVERIFY2(failures.isEmpty(), qPrintable(failures));
    QVERIFY(SaveWindowType());
    app_->Grab(QStringLiteral("first_day_11_sash_saved"));
    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    QCOMPARE(Count(QStringLiteral("tb_line_material lm JOIN tb_material_type mt ON mt.id=lm.material_type_id"),
                   QStringLiteral("lm.window_type_id='%1' AND mt.name='SK'").arg(windowTypeId_)),
             4);
    QCOMPARE(Count(QStringLiteral("tb_slab_material"), QStringLiteral("window_type_id='%1'").arg(windowTypeId_)), 2);
    app_->CloseDatabase();
    hasSash_ = true;
}

// The typed "NE Day1 J1" makes the job J1, "ND Day1 J1 C1" the instance C1 of the chosen window
// type; its view takes W 1800, H 1500, the mullion in the middle (W0 900) and three pieces of one
// hand, and Ctrl+S stores them: 2.7 m² a piece, 8.1 m² in all.
void TstAppEndToEndFirstDay::InstanceOfThreePieces()
{
    QVERIFY(app_->TypeCommand(QStringLiteral("NE Day1 J1")));
    QVERIFY2(!app_->WaitForText(QStringLiteral("工程[J1]"), Tabs(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty(), qPrintable(LogTail()));
    QVERIFY(app_->TypeCommand(QStringLiteral("ND Day1 J1 C1")));
    XTopWindow picker;
    QVERIFY(app_->WaitForWindow(QStringLiteral("选择系列模型"), &picker));
    const QList<QRect> type = app_->WaitForText(QStringLiteral("新模型1"), picker.geometry, XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!type.isEmpty());
    app_->Grab(QStringLiteral("first_day_12_window_type_picker"));
    app_->DoubleClick(type.first().center() - QPoint(0, 70));
    QVERIFY(app_->WaitForOnlyMainWindow());
    QVERIFY2(!app_->WaitForText(QStringLiteral("实例[C1]"), Tabs(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty(), qPrintable(LogTail()));
    app_->Wait(1500);
    // Each value is typed into the field right of its caption (the first of two, the model's own
    // parameters above the suggested processing ones).
    // `nth` counts the captions' matches from the left (左开 and 右开 differ in one stroke only,
    // so both are looked for by their common end).
    const auto typeInto = [this](const QString& caption, const QString& value, int nth = 0) {
        QList<QRect> label = XAppProcess::FindText(app_->Grab(), caption, BLACK, Page());
        if (label.size() <= nth)
            return false;
        std::sort(label.begin(), label.end(), [](const QRect& a, const QRect& b) {
            return qAbs(a.top() - b.top()) > 4 ? a.top() < b.top() : a.left() < b.left();
        });
        app_->Click(QPoint(label.at(nth).right() + 40, label.at(nth).center().y()));
        app_->Key(XK_a, true);
        app_->TypeLine(value);
        app_->Wait(1200);
        return true;
    };
    QVERIFY(typeInto(QStringLiteral("宽度(W)"), QStringLiteral("1800")));
    QVERIFY(typeInto(QStringLiteral("高度(H)"), QStringLiteral("1500")));
    QVERIFY(typeInto(QStringLiteral("(W0)"), QStringLiteral("900")));
    QVERIFY(typeInto(QStringLiteral("开(樘):"), QStringLiteral("3"), 0));
    QVERIFY(typeInto(QStringLiteral("开(樘):"), QStringLiteral("0"), 1));
    app_->Key(XK_s, true);
    QVERIFY(!app_->WaitForText(QStringLiteral("8.1"), Page()).isEmpty());
    app_->Wait(1000);
    app_->Grab(QStringLiteral("first_day_13_instance"));

    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    doorWindowId_ = Scalar(QStringLiteral("SELECT id FROM tb_door_window WHERE code='C1' AND window_type_id='%1'").arg(windowTypeId_));
    QVERIFY(doorWindowId_ != QStringLiteral("<none>"));
    QCOMPARE(Scalar(QStringLiteral("SELECT amound || '+' || right_symmetric_amound FROM tb_door_window WHERE id='%1'").arg(doorWindowId_)),
             QStringLiteral("3+0"));
    // The values typed are stored by their parameters' names (the height too, though it equals
    // the window type's default).
    const QStringList values = Column(QStringLiteral(
        "SELECT p.name || '=' || CAST(v.value AS INTEGER) FROM tb_door_window_param_value AS v "
        "JOIN tb_window_type_param AS p ON p.id = v.window_type_param_id WHERE v.door_window_id='%1' ORDER BY p.name").arg(doorWindowId_));
    QCOMPARE(values, (QStringList{QStringLiteral("H=1500"), QStringLiteral("W=1800"), QStringLiteral("W0=900")}));
    QVERIFY2(!app_->WaitForText(QStringLiteral("2.7"), Page(), XAppProcess::PATIENCE).isEmpty(), "the area of a piece is not 2.7 m²");
    // The stored picture of the instance (左开 3, 右开 0) shows one window, not a left and a right
    // copy side by side, and its overall width reads "1800": the lowest row of glyphs under the
    // window, compared with the text painted upright, its mirror image and its upside-down image.
    const QString pictureId = Scalar(QStringLiteral("SELECT id FROM tb_door_window_img WHERE door_window_id='%1'").arg(doorWindowId_));
    const QImage picture(QDir(app_->GetDataRoot()).filePath(QStringLiteral("doorWindowImage/%1.png").arg(pictureId)));
    QVERIFY2(!picture.isNull(), qPrintable(pictureId));
    picture.save(QStringLiteral(QAV_SCREENSHOT_DIR) + QStringLiteral("/first_day_13_instance_picture.png"));
    const QImage ink = InkMask(picture, picture.rect());
    QRect drawing;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qGray(ink.pixel(x, y)))
                drawing |= QRect(x, y, 1, 1);
    QVERIFY(!drawing.isEmpty());
    QVERIFY2(drawing.width() < 1.5 * drawing.height(), qPrintable(QStringLiteral("%1x%2").arg(drawing.width()).arg(drawing.height())));
    QList<QRect> glyphs = GlyphBoxes(ink, drawing.height() / 10);
    std::sort(glyphs.begin(), glyphs.end(), [](const QRect& a, const QRect& b) { return a.bottom() > b.bottom(); });
    QVERIFY(!glyphs.isEmpty());
    QRect lowest;
    for (const QRect& glyph : qAsConst(glyphs))
        if (glyph.bottom() >= glyphs.first().top())
            lowest |= glyph;
    const QImage text = ink.copy(lowest);
    const QImage upright = UprightText(QStringLiteral("1800"), text.size());
    const double readable = Overlap(text, upright);
    const double mirrored = Overlap(text, upright.mirrored(true, false));
    const double upsideDown = Overlap(text, upright.mirrored(true, true));
    QVERIFY2(readable > 0.4 && readable > mirrored + 0.1 && readable > upsideDown + 0.1,
             qPrintable(QStringLiteral("%1x%2 at %3,%4: as drawn %5, mirrored %6, upside down %7")
                            .arg(lowest.width()).arg(lowest.height()).arg(lowest.x()).arg(lowest.y())
                            .arg(readable).arg(mirrored).arg(upsideDown)));
    app_->CloseDatabase();
}

// The material plan, with its bars cut, and nothing added by hand: the instance's series took the
// shipped starter materials as the project's materials (OPM Day1 lists them, each type of the
// window once), and J1's 生成物品计划 cuts the bars and opens the plan. The frame's record cuts 1800
// and 1500 six times each at 45°, the mullion's 1380 (between the frame's inner edges: 1500 less
// two faces of 60) three times, the sash's 816 and 1396 (its opening of 800 x 1380 and the
// overlap KSDJ of 8 on every side) six times each; the plan prices the glass.
void TstAppEndToEndFirstDay::MaterialPlanAndBarOptimisation()
{
    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    const QString series = Scalar(QStringLiteral("SELECT series_id FROM tb_window_type WHERE id='%1'").arg(windowTypeId_));
    const QStringList taken = Column(QStringLiteral("SELECT m.code || ':' || pm.is_def || ':' || CAST(pm.unit_price AS INTEGER) "
                                                    "FROM tb_project_material pm JOIN tb_material m ON m.id=pm.material_id "
                                                    "WHERE pm.project_id='%1' AND pm.series_id='%2' ORDER BY m.code")
                                         .arg(projectId_, series));
    app_->CloseDatabase();
    QCOMPARE(taken.size(), 10);
    for (const QString& code : {QStringLiteral("RM-BL22:1:95"), QStringLiteral("RM-PKK60:1:96"), QStringLiteral("RM-SK70:1:108"),
                                QStringLiteral("RM-ZT80:1:120")})
        QVERIFY2(taken.contains(code), qPrintable(taken.join(QLatin1Char(' '))));

    QVERIFY(app_->TypeCommand(QStringLiteral("OPM Day1")));
    QVERIFY(!app_->WaitForText(QStringLiteral("项目物品管理[Day1]"), Tabs(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    // The series' material types of the window, each counted once (black, where none is red).
    QStringList types{QStringLiteral("平开框(1)"), QStringLiteral("中梃(1)"), QStringLiteral("玻璃(1)")};
    if (hasSash_)
        types << QStringLiteral("平开扇(1)");
    for (const QString& type : types)
        QVERIFY2(!app_->WaitForText(type, Page(), XAppProcess::PATIENCE, BLACK).isEmpty(), qPrintable(type));
    app_->Grab(QStringLiteral("first_day_17_project_materials"));

    // J1's view (typed "OE Day1 J1" brings its tab forward, opened again since the project's
    // materials were written) and its 生成物品计划: the plan view opens once the bars are cut.
    QVERIFY(app_->TypeCommand(QStringLiteral("OE Day1 J1")));
    const QList<QRect> generate = app_->WaitForText(QStringLiteral("生成物品计划"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!generate.isEmpty());
    app_->Click(generate.last().center());
    // (long tab names are told less surely: the views are known by their content; the cell names
    // the material with its stock length, "平开框(6800)", centred in its column)
    QVERIFY2(!app_->WaitForText(QStringLiteral("平开框"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty(), qPrintable(LogTail()));
    app_->Wait(1000);
    app_->Grab(QStringLiteral("first_day_18_material_plan"));

    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    const QString job = Scalar(QStringLiteral("SELECT id FROM tb_engineering WHERE name='J1'"));
    const QStringList plan = Column(QStringLiteral("SELECT mt.name FROM tb_material_plan p JOIN tb_material m ON m.id=p.material_id "
                                                   "JOIN tb_material_type mt ON mt.id=m.type_id WHERE p.engineering_id='%1' ORDER BY mt.name")
                                        .arg(job));
    QCOMPARE(plan.join(QLatin1Char(' ')), hasSash_ ? QStringLiteral("BL PKK SK ZT") : QStringLiteral("BL PKK ZT"));
    // Each bar material's cutting record: its demands (length x count) from the stored cut list.
    const auto demands = [](const QString& type) {
        const QString data = Scalar(QStringLiteral("SELECT o.optimize_data FROM tb_optimize o JOIN tb_material_plan p ON p.id=o.material_plan_id "
                                                   "JOIN tb_material m ON m.id=p.material_id JOIN tb_material_type mt ON mt.id=m.type_id "
                                                   "WHERE mt.name='%1' ORDER BY o.createtime DESC")
                                        .arg(type));
        QStringList list;
        for (const QJsonValue& d : QJsonDocument::fromJson(data.toUtf8()).object().value(QStringLiteral("demandList")).toArray()) {
            const QJsonObject demand = d.toObject();
            list << QStringLiteral("%1x%2@%3").arg(demand.value(QStringLiteral("length")).toInt()).arg(demand.value(QStringLiteral("amound")).toInt())
                        .arg(demand.value(QStringLiteral("begin_angle")).toInt());
        }
        list.sort();
        return list.join(QLatin1Char(' '));
    };
    QCOMPARE(demands(QStringLiteral("PKK")), QStringLiteral("1500x6@45 1800x6@45"));
    QCOMPARE(demands(QStringLiteral("ZT")), QStringLiteral("1380x3@90"));
    if (hasSash_)
        QCOMPARE(demands(QStringLiteral("SK")), QStringLiteral("1396x6@45 816x6@45"));
    // The glass is priced from its starter material (95 a square metre): the plan costs something.
    const QString glass = Scalar(QStringLiteral("SELECT CAST(p.unit_price AS INTEGER) || ' ' || CAST(p.amound * 1000 AS INTEGER) "
                                                "FROM tb_material_plan p JOIN tb_material m ON m.id=p.material_id "
                                                "JOIN tb_material_type mt ON mt.id=m.type_id WHERE p.engineering_id='%1' AND mt.name='BL'")
                                     .arg(job));
    // (three windows: the fixed pane 794 x 1374 and, with the sash, its pane 670 x 1250)
    QCOMPARE(glass, hasSash_ ? QStringLiteral("95 5785") : QStringLiteral("95 6643"));
    app_->CloseDatabase();
}
// The plan's glass row: 操作 → 板材明细 lists the panes (each BLJX of 3 short of its region on every
// side: 794 x 1374 left of the mullion, 670 x 1250 in the sash; without the sash two of 800 x 1384
// a window), 优化 makes the sheet job "Day1-J1", 打开 shows it and 开始 lays the six panes out on
// the 2200 x 1800 sheets.
void TstAppEndToEndFirstDay::SheetOptimisation()
{
    QVERIFY(PlanRowMenu(QStringLiteral("玻璃"), QStringLiteral("板材明细")));
    QVERIFY(!app_->WaitForText(QStringLiteral("物品明细"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    const QString pane = hasSash_ ? QString() : QStringLiteral("800*1384");
    if (!pane.isEmpty())
        QVERIFY(!app_->WaitForText(pane, Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    app_->Grab(QStringLiteral("first_day_19_sheet_plan"));
    QList<QRect> optimise = app_->WaitForText(QStringLiteral("优化"), QRect(Page().left(), Page().bottom() - 80, Page().width(), 80),
                                              5000, BLACK, 0, true);
    QVERIFY(!optimise.isEmpty());
    app_->Click(optimise.last().center());
    QVERIFY(!app_->WaitForText(QStringLiteral("Day1-J1"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    const QList<QRect> open = app_->WaitForText(QStringLiteral("打开"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!open.isEmpty());
    app_->Click(open.first().center());
    QVERIFY(!app_->WaitForText(QStringLiteral("下料需求"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    const QList<QRect> begin = app_->WaitForText(QStringLiteral("开始"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!begin.isEmpty());
    app_->Click(begin.last().center());
    // The result: the sheets used and the panes placed, and each sheet's picture named by its size.
    QVERIFY2(!app_->WaitForText(QStringLiteral("2200*1800*"), Page(), XAppProcess::PATIENCE).isEmpty(), qPrintable(LogTail()));
    const QList<QRect> placed = app_->WaitForText(QStringLiteral("需求数量"), Page(), XAppProcess::PATIENCE);
    QVERIFY(!placed.isEmpty());
    QCOMPARE(XAppProcess::FindText(app_->Grab(), QStringLiteral("6"), BLACK,
                                   QRect(placed.first().right() + 1, placed.first().top() - 4, 40, placed.first().height() + 8))
                 .size(),
             1);
    app_->Grab(QStringLiteral("first_day_20_sheet_optimisation"));

    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    const QString job = Scalar(QStringLiteral("SELECT id FROM tb_optimize_slab WHERE name='Day1-J1'"));
    QCOMPARE(Scalar(QStringLiteral("SELECT source_material_width || 'x' || source_material_height FROM tb_optimize_slab WHERE id='%1'").arg(job)),
             QStringLiteral("2200x1800"));
    const QStringList demands = Column(QStringLiteral("SELECT width || 'x' || height || '*' || amound FROM tb_optimize_slab_demand "
                                                      "WHERE optimize_slab_id='%1' ORDER BY width")
                                           .arg(job));
    // With the sash: the fixed pane left of the mullion and the sash's pane inside its bars.
    if (hasSash_)
        QCOMPARE(demands, (QStringList{QStringLiteral("670x1250*3"), QStringLiteral("794x1374*3")}));
    else
        QCOMPARE(demands, QStringList{QStringLiteral("800x1384*6")});
    app_->CloseDatabase();
}

// The production batch "NB Day1 B1", and its process drawing "NPD Day1 B1" of the instance picked
// in 选择实例, made for all three pieces and stored with Ctrl+S.
void TstAppEndToEndFirstDay::BatchAndProcessDrawing()
{
    QVERIFY(app_->TypeCommand(QStringLiteral("NB Day1 B1")));
    QVERIFY2(!app_->WaitForText(QStringLiteral("批次名称"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty(), qPrintable(LogTail()));
    app_->Grab(QStringLiteral("first_day_21_batch"));
    QVERIFY(app_->TypeCommand(QStringLiteral("NPD Day1 B1")));
    XTopWindow picker;
    QVERIFY(app_->WaitForWindow(QStringLiteral("选择实例"), &picker));
    const QList<QRect> instance = app_->WaitForText(QStringLiteral("C1"), picker.geometry, XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!instance.isEmpty());
    app_->Grab(QStringLiteral("first_day_22_instance_picker"));
    app_->DoubleClick(instance.first().center() - QPoint(0, 70));
    QVERIFY(app_->WaitForOnlyMainWindow());
    QVERIFY2(!app_->WaitForText(QStringLiteral("物品列表"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty(), qPrintable(LogTail()));
    app_->Wait(1500);
    // The drawing's pieces of the left hand: the leftmost of the two captions ending in 开(樘).
    QList<QRect> pieces = app_->WaitForText(QStringLiteral("开(樘)"), Page(), XAppProcess::PATIENCE);
    QVERIFY(!pieces.isEmpty());
    std::sort(pieces.begin(), pieces.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    app_->Click(QPoint(pieces.first().right() + 40, pieces.first().center().y()));
    app_->Key(XK_a, true);
    app_->TypeLine(QStringLiteral("3"));
    app_->Wait(1200);
    app_->Key(XK_s, true);
    QVERIFY(!app_->WaitForText(QStringLiteral("8.1"), Page(), XAppProcess::PATIENCE).isEmpty());
    app_->Wait(1000);
    app_->Grab(QStringLiteral("first_day_23_process_drawing"));

    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    const QString batch = Scalar(QStringLiteral("SELECT id FROM tb_batch WHERE name='B1' AND project_id='%1'").arg(projectId_));
    QVERIFY(batch != QStringLiteral("<none>"));
    QCOMPARE(Scalar(QStringLiteral("SELECT door_window_id || ':' || amound || '+' || right_symmetric_amound FROM tb_process_draw "
                                   "WHERE batch_id='%1' AND name='加工图纸1'")
                        .arg(batch)),
             doorWindowId_ + QStringLiteral(":3+0"));
    app_->CloseDatabase();
}

// The process drawing (its 打印) printed from the preview to a PDF file: its table names the
// project, the job and instance, the batch and drawing, and the bars and panes with their sizes
// and counts.
void TstAppEndToEndFirstDay::PrintsProcessDrawing()
{
    // The process drawing is current: its 打印 lies at the foot of the view (the wheel over the
    // view's scroll bar, right of the page, pages there; the page's left margin is too narrow).
    QList<QRect> print;
    for (int i = 0; i < 8 && print.isEmpty(); ++i) {
        print = XAppProcess::FindText(app_->Grab(), QStringLiteral("打印"), BLACK,
                                      QRect(Page().left(), Page().bottom() - 80, 400, 80), 0, true);
        if (print.isEmpty()) {
            app_->Click(QPoint(Page().right() + 16, Page().center().y()), 5);
            app_->Wait(300);
        }
    }
    QVERIFY(!print.isEmpty());
    app_->Click(print.first().center());
    drawingPdf_ = Artefact(QStringLiteral("first_day_process_drawing.pdf"));
    QFile::remove(drawingPdf_);
    QString why;
    QVERIFY2(app_->PrintPreviewToPdf(drawingPdf_, &why), qPrintable(why));

    const QString drawing = PdfText(drawingPdf_);
    for (const QString& text : {QStringLiteral("加工图纸表"), QStringLiteral("Day1"), QStringLiteral("J1/C1"),
                                QStringLiteral("B1/加工图纸1"), QStringLiteral("平开框"), QStringLiteral("中梃"),
                                QStringLiteral("玻璃")})
        QVERIFY2(drawing.contains(text), qPrintable(text + QStringLiteral(" not in the process drawing:\n") + drawing));
    // The bars and panes of the three pieces: each size with its count in its row.
    const QStringList rows = drawing.split(QLatin1Char('\n'));
    const auto row = [&rows](const QString& size, const QString& count) {
        for (const QString& line : rows) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            const int at = words.indexOf(size);
            if (at >= 0 && words.mid(at + 1).contains(count))
                return true;
        }
        return false;
    };
    // (the frame's and the sash's bars by their lengths, the mullion with its cut angles, the panes
    // by width and height)
    QVERIFY2(row(QStringLiteral("1800"), QStringLiteral("6")), qPrintable(drawing));
    QVERIFY2(row(QStringLiteral("1500"), QStringLiteral("6")), qPrintable(drawing));
    QVERIFY2(row(QStringLiteral("1380<90|90>"), QStringLiteral("3")), qPrintable(drawing));
    if (hasSash_) {
        QVERIFY2(row(QStringLiteral("1396"), QStringLiteral("6")) && row(QStringLiteral("816"), QStringLiteral("6")), qPrintable(drawing));
        QVERIFY2(row(QStringLiteral("670*1250"), QStringLiteral("3")), qPrintable(drawing));
        QVERIFY2(row(QStringLiteral("794*1374"), QStringLiteral("3")), qPrintable(drawing));
    } else {
        QVERIFY2(drawing.contains(QStringLiteral("800*1384")), qPrintable(drawing));
    }
}

// The plan reopened from the navigation tree, its frame row's 优化单 (the bar optimisation's cutting
// list) printed from the preview to a PDF that names the record and its cuts.
void TstAppEndToEndFirstDay::PrintsCuttingList()
{
    QString why;
    QList<QRect> print;
    // The plan again from the navigation tree: Day1, its folder 工程 and J1 opened by their
    // branch arrows, and a double click on J1's 物品计划.
    QVERIFY(ExpandTreeItem(QStringLiteral("Day1")));
    QVERIFY(ExpandTreeItem(QStringLiteral("工程")));
    QVERIFY(ExpandTreeItem(QStringLiteral("J1")));
    const QList<QRect> planItem = app_->WaitForText(QStringLiteral("物品计划"), Tree());
    QVERIFY(!planItem.isEmpty());
    app_->Grab(QStringLiteral("first_day_24_tree"));
    app_->DoubleClick(planItem.first().center());
    QVERIFY(!app_->WaitForText(QStringLiteral("平开框"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    QVERIFY(PlanRowMenu(QStringLiteral("平开框"), QStringLiteral("优化单")));
    QVERIFY(!app_->WaitForText(QStringLiteral("优化下料单"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    QVERIFY(!app_->WaitForText(QStringLiteral("1800"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    app_->Grab(QStringLiteral("first_day_25_cutting_list"));
    print = app_->WaitForText(QStringLiteral("打印"), QRect(Page().left(), Page().bottom() - 80, 400, 80), XAppProcess::PATIENCE, BLACK, 0, true);
    QVERIFY(!print.isEmpty());
    app_->Click(print.first().center());
    cuttingListPdf_ = Artefact(QStringLiteral("first_day_cutting_list.pdf"));
    QFile::remove(cuttingListPdf_);
    QVERIFY2(app_->PrintPreviewToPdf(cuttingListPdf_, &why), qPrintable(why));
    app_->Grab(QStringLiteral("first_day_26_printed"));

    // The frame's demands (1800 and 1500 six times each) cut from three bars of 6800, each with
    // two of each length and 178 left (6800 less 6600 and four 45° cuts of the 4 mm kerf); the
    // cutting scheme itself is drawn, not written, so pdftotext does not read it.
    const QString list = PdfText(cuttingListPdf_);
    for (const QString& text : {QStringLiteral("优化下料单"), QStringLiteral("Day1"), QStringLiteral("平开框"),
                                QStringLiteral("1800*6, 1500*6")})
        QVERIFY2(list.contains(text), qPrintable(text + QStringLiteral(" not in the cutting list:\n") + list));
    const QStringList lines = list.split(QLatin1Char('\n'));
    const auto hasLine = [&lines](const QString& words) {
        return std::any_of(lines.begin(), lines.end(), [&words](const QString& line) { return line.simplified() == words; });
    };
    QVERIFY2(hasLine(QStringLiteral("1 3 6800 178")), qPrintable(list));
    QVERIFY2(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
                 return line.simplified().endsWith(QStringLiteral("总数量 3"));
             }), qPrintable(list));
}

// Stopped and started again on the same root: the project with its job, batch and instance in the
// tree, the instance's view as stored, and nothing created twice.
void TstAppEndToEndFirstDay::SecondStartShowsItAgain()
{
    QVERIFY(app_->Terminate());
    QString why;
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    const QStringList before = Column(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM tb_role) || ' ' || (SELECT COUNT(*) FROM tb_material_type) || ' ' || "
        "(SELECT COUNT(*) FROM tb_project) || ' ' || (SELECT COUNT(*) FROM tb_door_window) || ' ' || "
        "(SELECT COUNT(*) FROM tb_process_draw) || ' ' || (SELECT COUNT(*) FROM tb_material_plan)"));
    app_->CloseDatabase();
    QVERIFY2(StartProgram(&why), qPrintable(why));
    QVERIFY(!app_->WaitForText(QStringLiteral("Day1"), Tree(), XAppProcess::PATIENCE).isEmpty());
    app_->Wait(1000);
    // The tree may be filled again while the start settles, folding the project up once more: its
    // arrow is clicked again when its folders did not show.
    QList<QRect> folder;
    for (int i = 0; i < 3 && folder.isEmpty(); ++i) {
        QVERIFY(ExpandTreeItem(QStringLiteral("Day1")));
        folder = app_->WaitForText(QStringLiteral("工程"), Tree(), 8000);
    }
    QVERIFY(!folder.isEmpty());
    QVERIFY(!app_->WaitForText(QStringLiteral("生产批次"), Tree()).isEmpty());
    QVERIFY(app_->TypeCommand(QStringLiteral("OD Day1 J1 C1")));
    // (the navigation dock comes back narrower than on the first start, so the view's tabs begin
    // further left)
    const QRect tabs = Tabs().adjusted(-160, 0, 0, 0);
    QVERIFY2(!app_->WaitForText(QStringLiteral("实例[C1]"), tabs, XAppProcess::PATIENCE, BLACK, 0, true).isEmpty(), qPrintable(LogTail()));
    QVERIFY(!app_->WaitForText(QStringLiteral("8.1"), Page(), XAppProcess::PATIENCE).isEmpty());
    QVERIFY(!app_->WaitForText(QStringLiteral("1800"), Page(), XAppProcess::PATIENCE, BLACK, 0, true).isEmpty());
    app_->Grab(QStringLiteral("first_day_27_second_start"));
    QVERIFY(app_->Terminate());
    QVERIFY2(app_->OpenDatabase(&why), qPrintable(why));
    const QStringList after = Column(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM tb_role) || ' ' || (SELECT COUNT(*) FROM tb_material_type) || ' ' || "
        "(SELECT COUNT(*) FROM tb_project) || ' ' || (SELECT COUNT(*) FROM tb_door_window) || ' ' || "
        "(SELECT COUNT(*) FROM tb_process_draw) || ' ' || (SELECT COUNT(*) FROM tb_material_plan)"));
    QCOMPARE(after, before);
    qav::X_APPLICATION.LoadConfig();
    QCOMPARE(qav::X_APPLICATION.moduleFlags, 0x37);
    app_->CloseDatabase();
}

QString TstAppEndToEndFirstDay::ScriptFailuresSince(int from) const
{
    const QStringList log = app_->ReadLog().mid(from);
    QStringList failed = log.filter(QStringLiteral("失败")) + log.filter(QStringLiteral("错误"));
    return failed.join(QLatin1Char('\n'));
}

bool TstAppEndToEndFirstDay::SaveWindowType()
{
    const QList<QRect> save = app_->WaitForText(QStringLiteral("保存"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    if (save.isEmpty())
        return false;
    // Earlier saves left "保存成功" in the command dock: the save's own message is the dock
    // changing after the click.
    const QImage before = app_->Grab();
    app_->Click(save.last().center());
    return app_->WaitForNewText(before, QStringLiteral("保存成功"), Commands(), QColor(0, 0, 255));
}

QList<QRect> TstAppEndToEndFirstDay::ClickAndWaitFor(const QPoint& button, const QString& text)
{
    // One click only, however long its row takes on a busy machine: a second click would add a
    // second row.
    app_->Click(button);
    return app_->WaitForText(text, Page(), XAppProcess::PATIENCE, BLACK, 0, true);
}

bool TstAppEndToEndFirstDay::ExpandTreeItem(const QString& name)
{
    const QList<QRect> item = app_->WaitForText(name, Tree(), XAppProcess::PATIENCE);
    if (item.isEmpty())
        return false;
    app_->Click(QPoint(item.first().left() - 36, item.first().center().y()));
    app_->Wait(800);
    return true;
}

bool TstAppEndToEndFirstDay::PlanRowMenu(const QString& name, const QString& entry)
{
    // The plan's rows: the name in its column, the row's 操作 list at the left under the header.
    const QList<QRect> header = app_->WaitForText(QStringLiteral("操作"), Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    const QList<QRect> cell = app_->WaitForText(name, Page(), XAppProcess::PATIENCE, BLACK, 0, true);
    if (header.isEmpty() || cell.isEmpty())
        return false;
    app_->Click(QPoint(header.first().center().x(), cell.first().center().y()));
    const QList<QRect> item = app_->WaitForText(entry, QRect(header.first().left() - 40, cell.first().top(), 300, 120));
    if (item.isEmpty())
        return false;
    app_->Click(item.first().center());
    return true;
}

QTEST_MAIN(TstAppEndToEndFirstDay)
#include "tst_app_end_to_end_first_day.moc"
