// The sheet plan and sheet label forms on the recording paint device: page arithmetic, the rows a
// page holds, the texts of the info row and of the labels, the drawings of irregular sheets
// (rendered once, the same on every repaint) and the settings that would leave labels no size.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_catalogue.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "x_print_test_support.h"
#include "ui/print/x_sheet_label_print.h"
#include "ui/print/x_sheet_plan_print.h"
#include "x_application.h"
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QVector4D>
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::ui::print::XSheetLabelPrint;
using qav::ui::print::XSheetPlanPrint;

namespace {

// An enterprise with one sheet type and one brand, a project, a job and a batch, and the sheets
// a test lists (owned here).
struct XSheets
{
    XSheets()
        : enterprise(QStringLiteral("u1"), QStringLiteral("Works")),
          project(enterprise.GetId(), QStringLiteral("Harbour")),
          job(enterprise.GetId(), project.GetId(), QStringLiteral("Tower-A")),
          batch(enterprise.GetId(), project.GetId(), QStringLiteral("B-07"))
    {
        type = new qav::entity::material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("glass"), QStringLiteral("玻璃"),
                                                               QString(), qav::entity::material::XMT_SLAB, Qt::cyan);
        enterprise.GetMaterialTypeList().append(type);
        brand = new qav::entity::material::XMaterialBrandEntity(enterprise.GetId(), QStringLiteral("Clearview"));
        enterprise.GetMaterialBrandList().append(brand);
        previous = qav::X_APPLICATION.enterprise;
        qav::X_APPLICATION.enterprise = &enterprise;
    }
    ~XSheets()
    {
        qav::X_APPLICATION.enterprise = previous;
        qDeleteAll(sheets);
    }
    // A sheet of `length` × `width` mm, `count` pieces; an irregular one gets a triangular placement.
    XMaterialEntity* Add(const QString& name, double length, double width, int count, bool irregular = false)
    {
        auto* sheet = new XMaterialEntity(enterprise.GetId(), type->GetId());
        sheet->SetName(name);
        sheet->SetCode(QStringLiteral("C-") + name);
        sheet->SetBrandId(brand->GetId());
        sheet->SetLength(length);
        sheet->SetWidth(width);
        sheet->SetSlabArea(length * width);
        sheet->SetRightAmound(count);
        sheet->SetPosition(QStringLiteral("W") + name, count);
        if (irregular) {
            sheet->SetIsIrregular(true);
            auto* placement = new qav::entity::doorwindow::XSlabMaterialEntity(QString(), type->GetId(), QStringLiteral("glass"));
            XInfo info;
            placement->SetPropertyVal(QStringLiteral("pointList"),
                                      QVariant::fromValue(QVector<QVector4D>{{0, 0, 0, 0}, {float(length), 0, 0, 0},
                                                                             {0, float(width), 0, 0}}),
                                      info);
            sheet->SetSlabMaterialEntity(placement);
        }
        sheets.append(sheet);
        return sheet;
    }
    void AddMany(int n, int irregular)
    {
        for (int i = 1; i <= n; ++i)
            Add(QStringLiteral("S%1").arg(i), 1000, 800, 1, i > n - irregular);
    }

    qav::entity::customer::XEnterpriseEntity enterprise;
    qav::entity::customer::XProjectEntity project;
    qav::entity::customer::XEngineeringEntity job;
    qav::entity::produce::XBatchEntity batch;
    qav::entity::material::XMaterialTypeEntity* type = nullptr;   // owned by the enterprise
    qav::entity::material::XMaterialBrandEntity* brand = nullptr; // owned by the enterprise
    qav::entity::customer::XEnterpriseEntity* previous = nullptr;
    QList<XMaterialEntity*> sheets;
};

using Page = qav::test::XRecordedPage;

std::unique_ptr<Page> DrawPage(qav::core::XBasePrint& form, int page, bool landscape = true)
{
    return qav::test::RecordPage(form, page, landscape);
}

void SetConfig(int type, const QString& value)
{
    qav::service::ui::XUiConfigService::GetService().GetEntity(type)->SetValue(value);
}

// The running numbers of the sheet rows a page shows (texts that are whole numbers in the first column).
QList<int> RowNumbers(const Page& page, const QRectF& body)
{
    QList<int> numbers;
    const double w12 = body.width() * 12 / 272;
    for (const auto& text : page.device.texts) {
        bool ok = false;
        const int n = text.text.toInt(&ok);
        if (ok && text.position.x() >= body.left() && text.position.x() < body.left() + w12)
            numbers << n;
    }
    return numbers;
}

} // namespace

class TestSheetPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        for (int type : {64, 77, 338, 339, 343, 334, 335, 336, 337})
            SetConfig(type, QString::fromUtf16(qav::service::ui::XUiConfigCatalogue::Find(type)->value));
    }
    void planPages_data();
    void planPages();
    void planFirstPageTexts();
    void planNamesTheJobOrTheProject();
    void planDrawingsRenderOnceAndRepeat();
    void labelPages_data();
    void labelPages();
    void labelLines();
    void labelIrregularSheetNamesItsDrawing();
    void labelLayoutSettings();
};

void TestSheetPrint::planPages_data()
{
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("irregular");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 0 << 1;
    QTest::newRow("20") << 20 << 0 << 1;
    QTest::newRow("21") << 21 << 0 << 2;
    QTest::newRow("41") << 41 << 0 << 2;
    QTest::newRow("42") << 42 << 0 << 3;
    QTest::newRow("25, 3 irregular") << 25 << 3 << 3;
    QTest::newRow("25, 7 irregular") << 25 << 7 << 4;
}

// Page 1 holds sheets 1…20, list page p holds 21p − 20 … 21p; every sheet is printed exactly once.
void TestSheetPrint::planPages()
{
    QFETCH(int, sheets);
    QFETCH(int, irregular);
    QFETCH(int, pages);
    XSheets data;
    data.AddMany(sheets, irregular);
    XSheetPlanPrint form(&data.project, &data.job, &data.batch, data.sheets);
    form.SetMargins(QMarginsF(20, 5, 5, 5));
    XInfo info;
    QVERIFY(form.InitData(info));
    QCOMPARE(form.GetSumPage(), pages);
    QList<int> printed;
    int captions = 0;
    for (int p = 1; p <= pages; ++p) {
        auto page = DrawPage(form, p);
        const QList<int> rows = RowNumbers(*page, form.GetBodyRect());
        if (p == 1 && sheets > 0)
            QCOMPARE(rows.first(), 1);
        if (p > 1 && p <= 1 + form.GetListPageCount())
            QCOMPARE(rows.first(), 21 * p - 21); // sheets 21 and 42 open pages 2 and 3
        printed += rows;
        QVERIFY(page->texts.contains(XLanguage::Tr(597).arg(pages).arg(p)));
        for (const QString& text : page->texts)
            captions += QRegularExpression(QStringLiteral("^图\\d+$")).match(text).hasMatch() && p > 1 + form.GetListPageCount();
    }
    QList<int> expected;
    for (int i = 1; i <= sheets; ++i)
        expected << i;
    QCOMPARE(printed, expected);
    QCOMPARE(captions, irregular);
    // Page 0 draws page 1, a page past the end the last one.
    QVERIFY(DrawPage(form, 0)->texts.contains(XLanguage::Tr(597).arg(pages).arg(1)));
    QVERIFY(DrawPage(form, pages + 8)->texts.contains(XLanguage::Tr(597).arg(pages).arg(pages)));
}

// Title, info row with the totals, one sheet's cells; setting 64 for the unit area and 77 for
// the subtotal; an irregular sheet names its drawing on page 1 and its size before it later on.
void TestSheetPrint::planFirstPageTexts()
{
    XSheets data;
    data.Add(QStringLiteral("A"), 1000, 12345.67, 1);
    data.Add(QStringLiteral("B"), 500, 1000, 3);
    data.Add(QStringLiteral("C"), 600, 400, 2, true);
    for (int i = 0; i < 19; ++i)
        data.Add(QStringLiteral("R%1").arg(i), 100, 100, 1, i == 18);
    XSheetPlanPrint form(&data.project, &data.job, &data.batch, data.sheets);
    form.SetMargins(QMarginsF(20, 5, 5, 5));
    XInfo info;
    QVERIFY(form.InitData(info));
    QVERIFY(info.GetInfo().isEmpty());
    QCOMPARE(form.GetTotalCount(), 1 + 3 + 2 + 19);
    QCOMPARE(form.GetSumPage(), 3); // 22 sheets: first page, one list page, one drawing page
    auto page = DrawPage(form, 1);
    QVERIFY(page->texts.contains(QStringLiteral("B-07板材计划单")));
    for (const QString& text : {QStringLiteral("项目名称"), QStringLiteral("Harbour"), QStringLiteral("B-07"),
                                QStringLiteral("总面积(m²)"), QStringLiteral("总数量(块)"), QStringLiteral("25"),
                                QStringLiteral("序号"), QStringLiteral("物品名称"), QStringLiteral("规格尺寸(mm)"),
                                QStringLiteral("数量(块)"), QStringLiteral("面积(m²)"), QStringLiteral("小计(m²)"),
                                QStringLiteral("安装位置"), QStringLiteral("Clearview"), QStringLiteral("C-A"),
                                QStringLiteral("1000*12345.7"), QStringLiteral("12.3457"), QStringLiteral("12.35"),
                                QStringLiteral("0.5"), QStringLiteral("1.5"), QStringLiteral("WB"), QStringLiteral("图1"),
                                QStringLiteral("共3页，第1页")})
        QVERIFY2(page->texts.contains(text), qPrintable(text + QStringLiteral(" in ") + page->texts.join('|')));
    // Total area 12.34567 + 1.5 + 0.48 + 0.19 with two decimals.
    QVERIFY(page->texts.contains(QStringLiteral("14.52")));
    QVERIFY(!page->texts.contains(QStringLiteral("600*400")));
    // The 22nd sheet, irregular, on the list page: size, then its drawing's number.
    auto list = DrawPage(form, 2);
    QVERIFY2(list->texts.contains(QStringLiteral("100*100图2")), qPrintable(list->texts.join('|')));
    QVERIFY(!list->texts.contains(QStringLiteral("项目名称")));
    QVERIFY(list->texts.contains(QStringLiteral("序号")));
    // The page number lies in the last row at the right edge.
    const auto* number = page->device.FindText(QStringLiteral("共3页，第1页"));
    const QRectF body = form.GetBodyRect();
    QVERIFY(number->position.x() >= body.right() - body.width() * 50 / 272 - 1);
    QVERIFY(number->position.y() > body.bottom() - body.height() / 23);
}

// Without a batch the job names the plan; with neither the project does.
void TestSheetPrint::planNamesTheJobOrTheProject()
{
    XSheets data;
    data.AddMany(2, 0);
    {
        XSheetPlanPrint form(&data.project, &data.job, nullptr, data.sheets);
        XInfo info;
        QVERIFY(form.InitData(info));
        auto page = DrawPage(form, 1);
        QVERIFY(page->texts.contains(QStringLiteral("Tower-A板材计划单")));
        QVERIFY(page->texts.contains(QStringLiteral("Tower-A")));
    }
    XSheetPlanPrint form(&data.project, nullptr, nullptr, data.sheets);
    XInfo info;
    QVERIFY(form.InitData(info));
    auto page = DrawPage(form, 1);
    QVERIFY(page->texts.contains(QStringLiteral("Harbour板材计划单")));
    QCOMPARE(page->texts.count(QStringLiteral("Harbour")), 2);
}

// Seven irregular sheets: six drawings on the first drawing page, one in the first cell of the
// next; each caption in its cell's bottom strip. Painting again records the same and renders nothing
// new.
void TestSheetPrint::planDrawingsRenderOnceAndRepeat()
{
    XSheets data;
    data.AddMany(3, 0);
    for (int i = 1; i <= 7; ++i)
        data.Add(QStringLiteral("I%1").arg(i), 400 + 50 * i, 300, 1, true);
    XSheetPlanPrint form(&data.project, nullptr, &data.batch, data.sheets);
    form.SetMargins(QMarginsF(20, 5, 5, 5));
    XInfo info;
    QVERIFY(form.InitData(info));
    QCOMPARE(form.GetSumPage(), 3);
    QCOMPARE(form.GetIrregularList().size(), 7);
    auto first = DrawPage(form, 2);
    const int rendered = form.GetRenderCount();
    QCOMPARE(rendered, 6);
    auto again = DrawPage(form, 2);
    QCOMPARE(form.GetRenderCount(), rendered);
    QCOMPARE(again->texts, first->texts);
    QCOMPARE(again->device.pixmaps.size(), first->device.pixmaps.size());
    const QRectF body = form.GetBodyRect();
    const double w12 = body.width() * 12 / 272;
    const double cellWidth = (body.width() - w12) / 3;
    const double cellHeight = (body.height() - w12) / 2;
    for (int i = 1; i <= 6; ++i) {
        const auto* caption = first->device.FindText(QStringLiteral("图%1").arg(i));
        QVERIFY(caption);
        const int cell = (i - 1) % 6;
        const double cellLeft = body.left() + w12 / 2 + (cell % 3) * cellWidth;
        const double cellBottom = body.top() + w12 / 2 + (cell / 3) * cellHeight + int(cellHeight);
        QVERIFY(caption->position.x() > cellLeft && caption->position.x() < cellLeft + cellWidth);
        QVERIFY(caption->position.y() > cellBottom - body.height() / 23 && caption->position.y() <= cellBottom);
    }
    // Where the GL context works every drawing is an image of 400 pixels high in its cell.
    if (!first->device.pixmaps.isEmpty()) {
        QCOMPARE(first->device.pixmaps.size(), 6);
        QCOMPARE(first->device.pixmaps.first().size.height(), 400);
        QCOMPARE(first->device.pixmaps.first().target.size(), QSizeF(int(cellWidth), int(cellHeight)));
    }
    auto last = DrawPage(form, 3);
    QVERIFY(last->texts.contains(QStringLiteral("图7")));
    QVERIFY(!last->texts.contains(QStringLiteral("图1")));
    QVERIFY(last->texts.contains(QStringLiteral("共3页，第3页")));
}

void TestSheetPrint::labelPages_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("onLast");
    QTest::newRow("55") << 55 << 1 << 55;
    QTest::newRow("56") << 56 << 2 << 1;
    QTest::newRow("121") << 121 << 3 << 11;
}

// 11 × 5 labels to a page; the last page holds the rest and stops there.
void TestSheetPrint::labelPages()
{
    QFETCH(int, labels);
    QFETCH(int, pages);
    QFETCH(int, onLast);
    XSheets data;
    data.Add(QStringLiteral("A"), 1000, 800, labels);
    XSheetLabelPrint form(&data.project, nullptr, &data.batch, data.sheets, 0);
    form.SetMargins(QMarginsF(5, 5, 5, 5));
    XInfo info;
    QVERIFY(form.InitData(info));
    QCOMPARE(form.GetLabelTotal(), labels);
    QCOMPARE(form.GetSumPage(), pages);
    auto page = DrawPage(form, pages, false);
    QCOMPARE(page->texts.count(QStringLiteral("Harbour B-07")), onLast);
    // No title, frame or page number.
    QVERIFY(page->device.rects.isEmpty());
    QVERIFY(!page->texts.join('|').contains(QStringLiteral("共")));
}

// Counts 2 and 3 give A, A, B, B, B in reading order; a print number prints that many labels of
// the first material showing its own count; exactly 1.5 m² is not tempered, 1000 × 1501 is.
void TestSheetPrint::labelLines()
{
    XSheets data;
    data.Add(QStringLiteral("A"), 1000, 1500, 2);
    data.Add(QStringLiteral("B"), 1000, 1501, 3);
    XSheetLabelPrint form(&data.project, &data.job, nullptr, data.sheets, 0);
    form.SetMargins(QMarginsF(5, 5, 5, 5));
    XInfo info;
    QVERIFY(form.InitData(info));
    QCOMPARE(form.GetLabelTotal(), 5);
    QCOMPARE(form.GetLinesPerLabel(), 6);
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names << form.LabelLines(i).value(1);
    QCOMPARE(names, (QStringList{"A", "A", "B", "B", "B", QString()}));
    QCOMPARE(form.LabelLines(0), (QStringList{"Harbour Tower-A", "A", "Clearview C-A", "1000*1500*2(块)",
                                              "1.5(㎡)", "WA"}));
    QCOMPARE(form.LabelLines(2).value(3), QStringLiteral("1000*1501*3(块) 钢化"));
    QCOMPARE(form.LabelLines(2).value(4), QStringLiteral("1.501(㎡)"));
    // Drawn: the first label's lines top to bottom in the top left label, one line height apart.
    auto page = DrawPage(form, 1, false);
    QCOMPARE(page->texts.count(QStringLiteral("1000*1501*3(块) 钢化")), 3);
    const auto* top = page->device.FindText(QStringLiteral("Harbour Tower-A"));
    const auto* second = page->device.FindText(QStringLiteral("A"));
    const QRectF rect = form.GetPageRect();
    const double labelHeight = (rect.height() - 10 * 5 * form.GetBodyRect().width() / 272) / 11;
    QVERIFY(top->position.y() < rect.top() + labelHeight / 6);
    QVERIFY(qAbs(second->position.y() - top->position.y() - labelHeight / 6) < 2);

    XSheetLabelPrint seven(&data.project, &data.job, nullptr, {data.sheets.at(1)}, 7);
    QVERIFY(seven.InitData(info));
    QCOMPARE(seven.GetLabelTotal(), 7);
    QCOMPARE(DrawPage(seven, 1, false)->texts.count(QStringLiteral("1000*1501*3(块) 钢化")), 7);
    // A print number with nothing to print is the empty list: one blank page.
    XSheetLabelPrint none(&data.project, &data.job, nullptr, {}, 7);
    QVERIFY(none.InitData(info));
    QCOMPARE(none.GetLabelTotal(), 0);
    QCOMPARE(none.GetSumPage(), 1);
    QVERIFY(DrawPage(none, 1, false)->texts.isEmpty());
    // Without batch and job the project names the label.
    XSheetLabelPrint projectOnly(&data.project, nullptr, nullptr, data.sheets, 0);
    QVERIFY(projectOnly.InitData(info));
    QCOMPARE(projectOnly.LabelLines(0).first(), QStringLiteral("Harbour Harbour"));
}

// After a regular sheet an irregular one's label names the drawing the plan gives it ("图1"), not
// its place in the list.
void TestSheetPrint::labelIrregularSheetNamesItsDrawing()
{
    XSheets data;
    data.Add(QStringLiteral("R"), 500, 500, 1);
    data.Add(QStringLiteral("I"), 500, 400, 1, true);
    XSheetPlanPrint plan(&data.project, nullptr, &data.batch, data.sheets);
    XSheetLabelPrint labels(&data.project, nullptr, &data.batch, data.sheets, 0);
    XInfo info;
    QVERIFY(plan.InitData(info));
    QVERIFY(labels.InitData(info));
    QVERIFY(DrawPage(plan, 2)->texts.contains(QStringLiteral("图1")));
    QCOMPARE(labels.LabelLines(1).value(3), QStringLiteral("图1"));
}

// Rows or columns 0 count as 1; with all flags off a label has three lines; a gap that leaves the
// labels no size stops the form with a message.
void TestSheetPrint::labelLayoutSettings()
{
    XSheets data;
    data.Add(QStringLiteral("A"), 1000, 800, 3);
    SetConfig(338, QStringLiteral("0"));
    SetConfig(339, QStringLiteral("0"));
    for (int flag : {340, 341, 342})
        SetConfig(flag, QStringLiteral("0"));
    {
        XSheetLabelPrint form(&data.project, nullptr, &data.batch, data.sheets, 0);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetRows(), 1);
        QCOMPARE(form.GetColumns(), 1);
        QCOMPARE(form.GetSumPage(), 3);
        QCOMPARE(form.GetLinesPerLabel(), 3);
        QCOMPARE(form.LabelLines(0), (QStringList{"Harbour B-07", "1000*800*3(块)", "WA"}));
        auto page = DrawPage(form, 2, false);
        QCOMPARE(page->texts, (QStringList{"Harbour B-07", "1000*800*3(块)", "WA"}));
    }
    SetConfig(338, QStringLiteral("11"));
    SetConfig(339, QStringLiteral("5"));
    SetConfig(343, QStringLiteral("80"));
    XSheetLabelPrint form(&data.project, nullptr, &data.batch, data.sheets, 0);
    XInfo info;
    QVERIFY(!form.InitData(info));
    QCOMPARE(info.GetInfo(), QStringLiteral("板材标签间距:超出范围"));
    for (int flag : {340, 341, 342})
        SetConfig(flag, QStringLiteral("1"));
    SetConfig(343, QStringLiteral("5"));
}

int RunXSheetPrintTests(int argc, char** argv)
{
    TestSheetPrint test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_sheet_print.moc"
