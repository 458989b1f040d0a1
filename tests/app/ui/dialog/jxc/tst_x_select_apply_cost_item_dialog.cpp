// The cost-application line picker in real widgets: applicant, number, material with its size,
// requested quantity, money, received quantities (in review with the edited receipt's lines in base
// units, and passed), the content filter keeping the lines' own row numbers, the choice and Cancel.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_select_apply_cost_item_dialog.h"
#include "x_jxc_view_world.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XSelectApplyCostItemDialog;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

// A line of application `number`, applied for by a user of `userEnterprise`.
XApplyCostItemEntity* Line(const QString& number, const QString& materialId, int amount, qint64 money,
                           const QString& userEnterprise = ENTERPRISE)
{
    // The tests keep hold of the line alone; the application and its applicant are reached through
    // it. The application always belongs to ENTERPRISE, only the applicant's enterprise varies.
    auto* application = new qav::entity::jxc::XApplyCostEntity(ENTERPRISE, QStringLiteral("u1"));
    application->SetNumber(number);
    application->SetApplyUsersEntity(
        new qav::entity::basics::XUsersEntity(userEnterprise, QStringLiteral("wang"), QString(), QStringLiteral("138"),
                                              QStringLiteral("王申请")));
    auto* line = new XApplyCostItemEntity(ENTERPRISE, application->GetId());
    // The line number is joined to the application's number for display: "FY01" and "1" read
    // "FY01-1".
    line->SetNumber(QStringLiteral("1"));
    line->SetMaterialId(materialId);
    line->SetAmound(amount);
    // The price of one unit in hundredths: 1250 is 12.5.
    line->SetMoneyInt64(money);
    line->SetApplyCostEntity(application);
    return line;
}

// A received quantity with the status of its document: the test below counts status 1 as in review
// and 3 as passed, while 0 is in neither. Without a unit id the amount is taken in the material's
// base unit.
XInStorageItemEntity* Received(const QString& lineId, double amount, int status, const QString& unitId = qav::core::NULL_STRING)
{
    auto* item = new XInStorageItemEntity();
    item->SetApplyCostItemId(lineId);
    item->SetAmound(amount);
    item->SetUnitId(unitId);
    auto* document = new XInStorageEntity();
    document->SetProcessStatus(status);
    item->SetInStorageEntity(document);
    return item;
}

qav::ui::custom::XTableWidget* Grid(XSelectApplyCostItemDialog& dialog) { return dialog.GetTable()->GetTableWidget(); }

} // namespace

class TestSelectApplyCostItemDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { XLanguage::LANGUAGE_TYPE = 0; }
    void cellsOfALine();
    void contentFilterKeepsRowNumbers();
    void choiceAndCancel();
};

// 3 × 1250 hundredths is 37.5; 5 in review, 2 passed and 1 box (rate 4) in the receipt being edited
// read "9个" and "2个"; a sheet of 1200 × 0 shows "1200*0" after name and code; the applicant with
// the phone, one of another enterprise with "(离职)"; a material not in the enterprise: no unit.
void TestSelectApplyCostItemDialog::cellsOfALine()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    world.bolt->SetCode(QStringLiteral("B-8"));
    // Type 1 makes the material a sheet, whose size is shown as two numbers; the width is not set
    // on the line, hence the 0 in "1200*0".
    world.type->SetType(1);
    world.box->SetConversionRate(4);
    // The entities are declared before the dialog, so they outlive it; the dialog works on plain
    // pointers to them.
    std::unique_ptr<XApplyCostItemEntity> line(Line(QStringLiteral("FY01"), world.bolt->GetId(), 3, 1250));
    line->SetLength(1200);
    line->AppendInStorageItem(Received(line->GetId(), 5, 1));
    line->AppendInStorageItem(Received(line->GetId(), 2, 3));
    // Status 0 on a document other than the receipt being edited: these 7 must appear in neither
    // received column.
    line->AppendInStorageItem(Received(line->GetId(), 7, 0));
    // The applicant's enterprise "e2" differs from the line's, so "(离职)" takes the place of the
    // phone number. The material id matches nothing, so the name is empty and the quantity has no
    // unit. The money is 2 × 10 hundredths, that is 0.2.
    std::unique_ptr<XApplyCostItemEntity> unknown(Line(QStringLiteral("FY02"), QStringLiteral("gone"), 2, 10,
                                                       QStringLiteral("e2")));
    XInStorageEntity receipt(ENTERPRISE, QStringLiteral("u1"));
    // One box at rate 4 counts as 4 base units, although this receipt has status 0: 5 in review +
    // 4 = 9. The item is put only into the receipt's list, not added to the line, so it is not
    // counted twice.
    receipt.GetItemList().append(Received(line->GetId(), 1, 0, world.box->GetId()));

    XSelectApplyCostItemDialog picker(&receipt, {line.get(), unknown.get()}, nullptr);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto* grid = Grid(picker);
    QCOMPARE(qav::test::TableText(grid, line->GetId(), 0), QStringLiteral("王申请(138)"));
    QCOMPARE(qav::test::TableText(grid, line->GetId(), 1), QStringLiteral("FY01-1"));
    QCOMPARE(qav::test::TableText(grid, line->GetId(), 2), QStringLiteral("螺栓(B-8)1200*0"));
    QCOMPARE(qav::test::TableText(grid, line->GetId(), 3), QStringLiteral("3个"));
    QCOMPARE(qav::test::TableText(grid, line->GetId(), 4), QStringLiteral("37.5"));
    QCOMPARE(qav::test::TableText(grid, line->GetId(), 5), QStringLiteral("9个"));
    QCOMPARE(qav::test::TableText(grid, line->GetId(), 6), QStringLiteral("2个"));
    QCOMPARE(qav::test::TableText(grid, unknown->GetId(), 0), QStringLiteral("王申请(离职)"));
    QCOMPARE(qav::test::TableText(grid, unknown->GetId(), 2), QString());
    QCOMPARE(qav::test::TableText(grid, unknown->GetId(), 3), QStringLiteral("2"));
    QCOMPARE(qav::test::TableText(grid, unknown->GetId(), 4), QStringLiteral("0.2"));
    QCOMPARE(qav::test::TableText(grid, unknown->GetId(), 5), QStringLiteral("0"));
    QCOMPARE(picker.windowTitle(), XLanguage::Tr({23, 1067}));
    QVERIFY(picker.grab().save(qav::test::ScreenshotPath("cost_line_picker.png")));

    // A bar of length 0 shows no size.
    world.type->SetType(0);
    line->SetLength(0);
    // The cells were filled when the dialog was built, so the changed type and length show only
    // after the page is built again.
    picker.Paging();
    QCOMPARE(qav::test::TableText(Grid(picker), line->GetId(), 2), QStringLiteral("螺栓(B-8)"));
}

// A text only the third line's descriptive text holds: one row, numbered 3; cleared, all three.
void TestSelectApplyCostItemDialog::contentFilterKeepsRowNumbers()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    // Owns the lines for the whole test; `lines` holds plain pointers to the same objects for the
    // dialog.
    std::vector<std::unique_ptr<XApplyCostItemEntity>> owned;
    QList<XApplyCostItemEntity*> lines;
    for (int i = 0; i < 3; ++i) {
        owned.emplace_back(Line(QStringLiteral("FY0%1").arg(i), world.bolt->GetId(), 1, 100));
        lines << owned.back().get();
    }
    // Only this line has the remark, and the text is not part of its number or material, so a
    // match proves that the remark is searched too.
    lines.at(2)->SetRemark(QStringLiteral("加急红色"));
    XSelectApplyCostItemDialog picker(nullptr, lines, nullptr);
    QCOMPARE(Grid(picker)->GetRowList().size(), 3);
    auto* edit = qobject_cast<QLineEdit*>(picker.GetTable()->GetScreenWidgetList().at(0));
    QVERIFY(edit);
    // The filter works as soon as the text changes, so the checks follow without waiting.
    edit->setText(QStringLiteral("加急红色"));
    QVERIFY(picker.GetTable()->GetIsScreenState());
    QCOMPARE(qav::test::TableRowIds(Grid(picker)), QStringList{lines.at(2)->GetId()});
    // The number is the line's place in the full list, not its place among the matches, which
    // would be 1.
    QCOMPARE(Grid(picker)->GetRowList().first()->GetNum(), QStringLiteral("3"));
    edit->clear();
    QCOMPARE(Grid(picker)->GetRowList().size(), 3);
}

// "选择" closes with 1 and the line's id; Cancel with 0 and the null marker; no lines: an empty table.
void TestSelectApplyCostItemDialog::choiceAndCancel()
{
    qav::test::XWarehouseWorld world(ENTERPRISE);
    std::unique_ptr<XApplyCostItemEntity> line(Line(QStringLiteral("FY01"), world.bolt->GetId(), 1, 100));
    // The receipt may be null when no receipt is being edited; only the lines given count then.
    XSelectApplyCostItemDialog picker(nullptr, {line.get()}, nullptr);
    {
        XModalHook::Scope scope([&](const XModalHook::Request&) {
            // Tr(16) is the caption of the Cancel button used below. As a row operation it must
            // not choose the line; the following call with Tr(23) does.
            picker.OperationBtn(XLanguage::Tr(16), {line->GetId()});
            picker.OperationBtn(XLanguage::Tr(23), {line->GetId()});
            // The hook answers 0 while 1 is expected, and the reverse further down, so the result
            // checked comes from the dialog itself and not from the hook.
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&picker), 1);
    }
    QCOMPARE(picker.GetSelectedId(), line->GetId());

    XSelectApplyCostItemDialog empty(nullptr, {}, nullptr);
    QVERIFY(Grid(empty)->GetRowList().isEmpty());
    {
        XModalHook::Scope scope([&](const XModalHook::Request&) {
            // The button is found by its caption, so the click takes the same path as a user's.
            for (QPushButton* button : empty.findChildren<QPushButton*>())
                if (button->text() == XLanguage::Tr(16))
                    button->click();
            return QVariant(1);
        });
        QCOMPARE(XModalHook::Exec(&empty), 0);
    }
    // Cancelling leaves the marker and not an empty text, so a caller has to compare with
    // NULL_STRING to see that nothing was chosen.
    QCOMPARE(empty.GetSelectedId(), qav::core::NULL_STRING);
}

// Supplies main() with the application object that widgets need. The moc file included after it
// holds the code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestSelectApplyCostItemDialog)
#include "tst_x_select_apply_cost_item_dialog.moc"
