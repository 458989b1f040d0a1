// The pricing-unit picker in both modes, the series picker with its add entry and the series add
// dialog, on SQLite in real windows.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/x_select_currency_cost_type_dialog.h"
#include "ui/dialog/x_select_series_dialog.h"
#include "ui/dialog/x_series_add_dialog.h"
#include "ui/dialog/x_select_door_window_dialog.h"
#include "ui/dialog/x_formula_add_dialog.h"
#include "ui/dialog/x_print_input_num_dialog.h"
#include "ui/dialog/x_tempering_configuration_dialog.h"
#include "ui/dialog/x_tool_tip_dialog.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include <QDoubleSpinBox>
#include <QTextEdit>
#include "ui/dialog/x_select_semi_finished_type_dialog.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_query_param.h"
#include "x_test_table.h"
#include "ui/dialog/x_select_series_window_type_dialog.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XSelectCurrencyCostTypeDialog;
using qav::ui::dialog::XSelectSeriesDialog;
using qav::ui::dialog::XSeriesAddDialog;
using qav::ui::dialog::XSelectSemiFinishedTypeDialog;

// Drives the picker and entry dialogs from outside: it stores rows through the entities and
// services, operates the dialogs through their own widgets and signals, then checks results,
// message labels and, for series, the database itself. The dialogs learn enterprise and user from
// the global X_APPLICATION, which is pointed at members of this class, so these must stay alive
// while a dialog is in use. The database is opened once and reset before each test, so a test has
// to store the rows it needs. Where a dialog opens another one modally, an XModalHook scope plays
// the user's part.
class TestPickerDialogs : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Lent to X_APPLICATION by address for the whole run; its id "e1" is the enterprise under
    // which the tests store the rows a picker has to show.
    qav::entity::customer::XEnterpriseEntity enterprise_;
    // Held here in memory and not written to the database. X_APPLICATION.users gets the bare
    // pointer, so cleanupTestCase clears that before this object goes.
    std::unique_ptr<qav::entity::basics::XUsersEntity> user_;

    // Writes a series through the service and hands back its id. NULL_STRING as brandId makes a
    // series without brand. The outcome in info is not passed on, so a caller learns of a refused
    // write only from its own later checks.
    QString StoreSeries(const QString& enterpriseId, const QString& brandId, const QString& name)
    {
        qav::entity::doorwindow::XSeriesEntity series(enterpriseId, brandId, name);
        XInfo info;
        qav::service::doorwindow::XSeriesService::GetService().Save(&series, false, info);
        return series.GetId();
    }
    // Finds the button by the entity id of its row, and takes the first push button inside the
    // row's operation cell. Gives nullptr when no row has that id, so a test should verify the
    // result once before it clicks.
    static QPushButton* Pick(XSelectCurrencyCostTypeDialog& dialog, const QString& row)
    {
        auto* line = dialog.GetTable()->GetTableWidget()->GetRowByEntityId(row);
        return line ? line->GetOperationBtnParentWidget()->findChild<QPushButton*>() : nullptr;
    }
    // Reads the texts in the order the box shows them, the add entry included. Sort the result
    // where the order is not what is being checked.
    static QStringList Entries(const QComboBox* box)
    {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        return entries;
    }
    // Activates the entry as a user does: the view's signal of a user's choice.
    static void Activate(qav::ui::custom::XComboBox* box, int index)
    {
        // The index moves first, so a slot on SendActivated already finds the box on the chosen
        // entry, as after a real choice. Setting the index without the signal is a different case,
        // which seriesPickerAddsASeries uses on purpose.
        box->setCurrentIndex(index);
        emit box->SendActivated(index);
    }
    // Presses the real Ok button, so the dialog's own wiring is tested too. It works before the
    // dialog is shown, since click() needs an enabled button, not a visible one.
    static void Confirm(XSelectSeriesDialog& dialog)
    {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

private slots:
    // Runs once before all tests. The language is set first because the tests compare window
    // titles with fixed Chinese texts.
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // The list names the entities whose tables the tests write. A test that stores another
        // kind of entity has to add its name here.
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("pickers"), {"XSeriesEntity", "XDoorWindowBrandEntity", "XEngineeringEntity", "XDoorWindowEntity", "XProjectEntity",
                           "XDoorWindowImgEntity", "XWindowTypeEntity"},
                          &why),
                 qPrintable(why));
        enterprise_.SetId(QStringLiteral("e1"));
        qav::X_APPLICATION.enterprise = &enterprise_;
        user_ = std::make_unique<qav::entity::basics::XUsersEntity>(QStringLiteral("e1"), QStringLiteral("li"), QString(),
                                                                     QStringLiteral("13812345678"), QStringLiteral("李工"));
        // Privilege 302 is what makes the series picker offer its add entry;
        // seriesPickerAddsASeries also checks a user without it.
        user_->SetUPList({new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), user_->GetId(), 302)});
    }
    // Both global pointers lead into this object, which main destroys before the application
    // object, so they are cleared here while their targets still exist.
    void cleanupTestCase()
    {
        qav::X_APPLICATION.enterprise = nullptr;
        qav::X_APPLICATION.users = nullptr;
        db_.Close();
    }
    // Runs before each test function and again before each data row. The user is set anew every
    // time because seriesPickerAddsASeries points the global at a local user; the enterprise is
    // not swapped by any test here, so setting it once is enough.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        qav::X_APPLICATION.users = user_.get();
    }

    // Signal mode: row 3 sends 2 and the picker stays open, as often as it is clicked; the other
    // mode closes with 1 and reads the type back; another button text or no id is ignored.
    void pricingUnitPicker()
    {
        XSelectCurrencyCostTypeDialog signalled(true, nullptr);
        QCOMPARE(signalled.windowTitle(), QStringLiteral("计价单位"));
        QList<int> sent;
        // The slot runs directly inside click(), so the list is up to date as soon as the click
        // returns and no waiting is needed.
        connect(&signalled, &XSelectCurrencyCostTypeDialog::SendSelectedType, this,
                [&sent](qav::core::XCCE_TYPE type) { sent << int(type); });
        signalled.show();
        QVERIFY(QTest::qWaitForWindowExposed(&signalled));
        // Row ids are the numbers of the cost types as text: the row with id "2" must send 2.
        QVERIFY(Pick(signalled, QStringLiteral("2")));
        Pick(signalled, QStringLiteral("2"))->click();
        Pick(signalled, QStringLiteral("2"))->click();
        Pick(signalled, QStringLiteral("0"))->click();
        // The repeated click counts twice, and 0 is a type like the others, not a sign that
        // nothing was chosen.
        QCOMPARE(sent, (QList<int>{2, 2, 0}));
        QVERIFY(signalled.isVisible());
        // Each call spoils one condition only: first a wrong button text with a usable id, then
        // the right text with no id. The count staying at 3 shows that both are needed.
        signalled.OperationBtn(QStringLiteral("删除"), {QVariant(QStringLiteral("1"))});
        signalled.OperationBtn(XLanguage::Tr(23), {});
        QCOMPARE(sent.size(), 3);
        QVERIFY(signalled.grab().save(qav::test::ScreenshotPath(QStringLiteral("pricing_unit_picker.png"))));

        XSelectCurrencyCostTypeDialog plain(false, nullptr);
        int result = -1;
        // The hook stands in for the user while Exec runs. It answers 0 itself, so the 1 expected
        // below can come only from the click that closed the dialog.
        XModalHook::Scope hook([&plain](const XModalHook::Request&) {
            Pick(plain, QStringLiteral("3"))->click();
            return QVariant(0);
        });
        result = XModalHook::Exec(&plain);
        QCOMPARE(result, 1);
        QCOMPARE(plain.GetSelectedType(), qav::core::XCCE_PROPORTION);
    }

    // Entries "name(brand)" and the add entry; "确定" on the add entry does nothing; an added series
    // comes first and is chosen; a cancelled add shows (and chooses) the first entry again.
    void seriesPickerAddsASeries()
    {
        qav::entity::doorwindow::XDoorWindowBrandEntity brand;
        brand.SetName(QStringLiteral("BR"));
        brand.SetEnterpriseId(QStringLiteral("e1"));
        XInfo info;
        QVERIFY(brand.Save(info));
        const QString s60 = StoreSeries(QStringLiteral("e1"), brand.GetId(), QStringLiteral("S60"));
        StoreSeries(QStringLiteral("e1"), qav::core::NULL_STRING, QStringLiteral("S70"));
        // Belongs to another enterprise, so it must be missing from the entries compared below.
        StoreSeries(QStringLiteral("e2"), qav::core::NULL_STRING, QStringLiteral("外"));

        XSelectSeriesDialog dialog(QString(), s60, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("选择系列"));
        auto* box = dialog.GetComboBox();
        QStringList entries = Entries(box);
        // Sorted because only the set of entries matters here; the place of a newly added series
        // is checked separately further down.
        entries.sort();
        QCOMPARE(entries, (QStringList{"S60(BR)", "S70", "添加"}));
        QCOMPARE(dialog.GetSeriesId(), s60);

        int answered = 0;
        QString typed;
        // Captures typed by reference, so the test steers the next answer by changing that
        // variable: empty means the add dialog is cancelled, any text is entered and confirmed.
        // Requests for other dialogs are answered with 0 and not counted.
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            auto* add = qobject_cast<XSeriesAddDialog*>(request.object);
            if (!add)
                return QVariant(0);
            ++answered;
            if (typed.isEmpty())
                return QVariant(0); // cancelled
            add->GetNameEdit()->setText(typed);
            add->GetYesBtn()->click();
            return QVariant(0);
        });
        // The add entry is found by its data, not by a fixed position, and is looked up again
        // before each use because adding a series shifts it.
        const int addEntry = box->findData(QStringLiteral("addBtn"));
        Activate(box, addEntry);
        QCOMPARE(answered, 1);
        QCOMPARE(box->currentIndex(), 0);
        // The box and the dialog's own id must agree after a cancel; an id left over from the add
        // entry would show here.
        QCOMPARE(dialog.GetSeriesId(), box->itemData(0).toString());

        // Moves to the add entry without the activation signal, so no add dialog opens and the
        // picker stays on an entry that is no series. Had the dialog opened, the hook would have
        // cancelled it and the first series would be chosen again.
        box->setCurrentIndex(box->findData(QStringLiteral("addBtn")));
        Confirm(dialog);
        QCOMPARE(dialog.result(), 0);
        // The add entry carries the data "addBtn", which must not leak out as a series id;
        // NULL_STRING stands for no choice.
        QCOMPARE(dialog.GetSeriesId(), qav::core::NULL_STRING);

        typed = QStringLiteral("S80");
        Activate(box, box->findData(QStringLiteral("addBtn")));
        QCOMPARE(box->itemText(0), QStringLiteral("S80"));
        const QString added = dialog.GetSeriesId();
        // Reads the row by the id the picker reports, which proves that this id is the stored one
        // and that the series went to the current enterprise.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_series WHERE id = '%1' AND enterprise_id = 'e1'").arg(added))
                     .toString(),
                 QStringLiteral("S80"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(qav::test::ScreenshotPath(QStringLiteral("series_picker.png"))));
        Confirm(dialog);
        QCOMPARE(dialog.result(), 1);

        // Without privilege 302 there is no add entry.
        qav::entity::basics::XUsersEntity nobody(QStringLiteral("e1"), QStringLiteral("no"), QString(),
                                                QStringLiteral("13800000000"), QStringLiteral("无"));
        // Points the global at a local object, good only within this test; init or cleanupTestCase
        // replaces it before the next use.
        qav::X_APPLICATION.users = &nobody;
        XSelectSeriesDialog plain(QStringLiteral("T"), QString(), nullptr);
        QCOMPARE(plain.GetComboBox()->findData(QStringLiteral("addBtn")), -1);
        // The three entries are S60, S70 and the S80 added above; the series of "e2" is still left
        // out.
        QCOMPARE(plain.GetComboBox()->count(), 3);
    }

    // Names of 51 characters, of blanks alone and of this enterprise are refused and keep the dialog
    // open; a name of another enterprise is stored as a series without brand.
    void seriesAddDialogNames_data()
    {
        // An empty message marks a name that must be accepted; any other message is the exact text
        // the refusal has to show.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("51 characters") << QString(51, QChar(0x7CFB)) << XLanguage::Tr(10019);
        QTest::newRow("empty") << QString() << XLanguage::Tr(10019);
        QTest::newRow("this enterprise's") << QStringLiteral("S60") << XLanguage::Tr(10020);
        // The same name is already stored, but under "e2", so the check for duplicates must look
        // at one enterprise only.
        QTest::newRow("another enterprise's") << QStringLiteral("外") << QString();
        // A name of blanks alone is no name: its one line is empty.
        QTest::newRow("one blank") << QStringLiteral(" ") << XLanguage::Tr(10019);
    }
    void seriesAddDialogNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Stored anew for every data row since init has reset the database: each run starts with
        // one series in "e1" and one in "e2".
        StoreSeries(QStringLiteral("e1"), qav::core::NULL_STRING, QStringLiteral("S60"));
        StoreSeries(QStringLiteral("e2"), qav::core::NULL_STRING, QStringLiteral("外"));
        XSeriesAddDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("添加系列"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.GetNameEdit()->setText(name);
        dialog.GetYesBtn()->click();
        // Counts "e1" only. The stored S60 gives 1, so an accepted name makes 2 and a refused one
        // leaves 1.
        const int stored = db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_series WHERE enterprise_id = 'e1'")).toInt();
        if (message.isEmpty()) {
            QCOMPARE(dialog.result(), 1);
            QCOMPARE(dialog.GetName(), name);
            QCOMPARE(stored, 2);
            // The null marker of "no brand" is stored as NULL.
            QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_series WHERE id = '%1' AND brand_id IS NULL")
                                    .arg(dialog.GetId()))
                         .toInt(),
                     1);
        } else {
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.GetMessageLabel()->text(), message);
            QVERIFY(dialog.GetId().isEmpty());
            QCOMPARE(stored, 1);
        }
    }

    // A job with instances gets a tab of pictures in "sort" order, a job without none; a pre-selected
    // instance is selected; each picture kept is icon-sized, not thumbnail-sized; a double-click
    // chooses; in multi-select mode "确定" closes with 1 and gives the ticked ids; no instance at
    // all shows 10064.
    void doorWindowPicker()
    {
        XInfo info;
        qav::entity::customer::XEngineeringEntity full(QStringLiteral("e1"), QStringLiteral("p1"), QStringLiteral("E1"));
        qav::entity::customer::XEngineeringEntity empty(QStringLiteral("e1"), QStringLiteral("p1"), QStringLiteral("E2"));
        // Their project is stored: a job is written only under a stored project.
        QVERIFY(qav::test::StoreOwnersOf(full));
        // Both jobs lie in project "p1", so storing the owners of the first one serves the second
        // as well.
        QVERIFY(full.Save(info) && empty.Save(info));
        QStringList ids;
        // Saved out of order on purpose: ids 0, 1 and 2 get sort 3, 1 and 2, so the list has to
        // show ids 1, 2, 0. Had they been saved in sort order, a picker that ignored the sort
        // could still pass.
        for (int sort : {3, 1, 2}) {
            qav::entity::doorwindow::XDoorWindowEntity instance;
            instance.setProperty("enterprise_id", QStringLiteral("e1"));
            instance.setProperty("engineering_id", full.GetId());
            instance.setProperty("code", QStringLiteral("C%1").arg(sort));
            instance.SetSort(sort);
            QVERIFY2(instance.Save(info), qPrintable(info.GetInfo()));
            ids << instance.GetId();
        }
        qav::ui::dialog::XSelectDoorWindowDialog single(QStringLiteral("p1"), false, {}, nullptr);
        // Two jobs are stored but one tab is expected, as E2 has no instances.
        QCOMPARE(single.GetTabWidget()->count(), 1);
        QCOMPARE(single.GetTabWidget()->tabText(0), QStringLiteral("E1"));
        auto* list = single.GetImageLists().first();
        QCOMPARE(list->GetAllIdList(), (QList<QVariant>{ids.at(1), ids.at(2), ids.at(0)}));
        const auto shown = list->GetModel()->GetData(list->GetModel()->index(0, 0));
        QCOMPARE(shown.text, QStringLiteral("C1"));
        // An upper bound that keeps large thumbnails out of the model; it does not fix the icon's
        // exact size.
        QVERIFY2(shown.pixmap.width() <= 400 && shown.pixmap.height() <= 400, "an icon, not a thumbnail");
        single.show();
        QVERIFY(QTest::qWaitForWindowExposed(&single));
        QVERIFY(single.grab().save(qav::test::ScreenshotPath(QStringLiteral("door_window_picker.png"))));
        // Raises the list's own signal in place of mouse events, so the test does not depend on
        // where an item is painted.
        emit list->DoubleEntityClicked(ids.at(2));
        QCOMPARE(single.result(), 1);
        QCOMPARE(single.GetSelectedId(), ids.at(2));

        qav::ui::dialog::XSelectDoorWindowDialog multi(QStringLiteral("p1"), true, {QVariant(ids.at(0))}, nullptr);
        // The pre-selected id is reported before anything is clicked, so it has to be ticked while
        // the dialog is built.
        QCOMPARE(multi.GetSelectedIdList(), QList<QVariant>{ids.at(0)});
        QPushButton* yes = nullptr;
        // The confirm button is recognised by its translated text, the one under number 15.
        for (QPushButton* button : multi.findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(15))
                yes = button;
        QVERIFY(yes);
        yes->click();
        QCOMPARE(multi.result(), 1);

        // No job is stored for "p2", so there is no tab at all and the message has to appear in a
        // label instead.
        qav::ui::dialog::XSelectDoorWindowDialog none(QStringLiteral("p2"), false, {}, nullptr);
        QCOMPARE(none.GetTabWidget()->count(), 0);
        bool told = false;
        for (QLabel* label : none.findChildren<QLabel*>())
            told = told || label->text() == XLanguage::Tr(10064);
        QVERIFY(told);
    }

    // The pictures are drawn as their list paints them: before the dialog shows at most the one its
    // list measures, those in view once it shows, others of the tab when scrolled to and those of
    // another tab when it is opened; each is the picture the picker always showed.
    void doorWindowPickerDrawsPicturesAsTheyShow()
    {
        XInfo info;
        qav::entity::customer::XEngineeringEntity first(QStringLiteral("e1"), QStringLiteral("p3"), QStringLiteral("J1"));
        qav::entity::customer::XEngineeringEntity second(QStringLiteral("e1"), QStringLiteral("p3"), QStringLiteral("J2"));
        // Fixes the order of the tabs, so that list 0 below belongs to J1 and list 1 to J2.
        first.SetSort(1);
        second.SetSort(2);
        QVERIFY(qav::test::StoreOwnersOf(first));
        QVERIFY(first.Save(info) && second.Save(info));
        // Instances 0 to 39 go to the first job and 40 to 42 to the second, which gives one list
        // too long for the window and one short enough to be seen whole.
        for (int i = 0; i < 43; ++i) {
            qav::entity::doorwindow::XDoorWindowEntity instance;
            instance.setProperty("enterprise_id", QStringLiteral("e1"));
            instance.setProperty("engineering_id", i < 40 ? first.GetId() : second.GetId());
            instance.setProperty("code", QStringLiteral("M%1").arg(i));
            // With the sort equal to i, the position in the first list is i too. The checks of
            // items 1, 20 and 37 rely on this.
            instance.SetSort(i);
            QVERIFY2(instance.Save(info), qPrintable(info.GetInfo()));
            // The second instance has a picture record of its own (half the size, top left).
            if (i == 1) {
                qav::entity::doorwindow::XDoorWindowImgEntity picture;
                for (const auto& [name, value] : std::initializer_list<std::pair<const char*, QVariant>>{
                         {"door_window_id", instance.GetId()}, {"width_scale", 0.5}, {"height_scale", 0.5},
                         {"img_x", 0.0}, {"img_y", 0.0}, {"group_index", 0}})
                    picture.setProperty(name, value);
                QVERIFY2(picture.Save(info), qPrintable(info.GetInfo()));
            }
        }
        qav::ui::dialog::XSelectDoorWindowDialog dialog(QStringLiteral("p3"), false, {}, nullptr);
        QCOMPARE(dialog.GetImageLists().size(), 2);
        auto* list = dialog.GetImageLists().at(0);
        auto* other = dialog.GetImageLists().at(1);
        // Tells for each item whether its model record already holds a picture. It reads the
        // stored vector and not GetData, because GetData must deliver a picture even for an item
        // that was never in view, as the last loop of this test expects, and looking must not
        // change what is looked at.
        const auto drawn = [](const qav::ui::custom::XImageListView* view) {
            QVector<bool> flags;
            for (const auto& record : view->GetModel()->GetDataVector())
                flags << !record.pixmap.isNull();
            return flags;
        };
        // Before showing, a list measures one item for the size of all (they are of one size).
        QVERIFY(drawn(list).count(true) <= 1);
        QVERIFY(drawn(other).count(true) <= 1);

        // Small enough that item 37 of 40 lies well below the visible part; a much larger window
        // would bring it into view and break the check that it is not drawn.
        dialog.resize(600, 400);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Painting may come after the window is exposed, so this retries while events are
        // processed. The next line then shows that drawing stopped short of the far items.
        QTRY_VERIFY(drawn(list).first());
        QVERIFY(!drawn(list).at(37));
        QVERIFY(drawn(other).count(true) <= 1);
        // The picture drawn is the one the picker always showed: the blank instance's picture at
        // the thumbnail size, fitted into the icon and stretched to the item size.
        auto& config = qav::service::ui::XUiConfigService::GetService();
        // Each side falls back to 1200 by itself when its setting is 0 or negative: settings of
        // 800 and 0 give 800 by 1200. The size must match the dialog's, or the scaled pixels
        // differ.
        const QSize thumbnail(config.GetIntVal(501) > 0 ? config.GetIntVal(501) : 1200,
                              config.GetIntVal(502) > 0 ? config.GetIntVal(502) : 1200);
        const QSize icon = list->GetImageSize();
        qav::entity::doorwindow::XDoorWindowEntity blank;
        // The two scalings are kept apart because they give other pixels than a single stretch.
        // For an icon of 200 by 100, a square thumbnail first becomes 100 by 100 and is then
        // widened to 200 by 100. Both sides are brought to one format, since QImage's comparison
        // also looks at the format.
        const QImage expected = blank.GetDefPixmap(thumbnail)
                                    .scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .scaled(icon, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        const QImage shown = list->GetModel()->GetDataVector().first().pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), icon);
        QVERIFY(shown == expected);
        // The instance with a picture is drawn from it, not given the placeholder the others share.
        qav::entity::doorwindow::XDoorWindowEntity pictured;
        // Rebuilds in memory the half-size picture stored for instance 1 above, and this entity is
        // not saved. Change the scales there and here together.
        auto* picture = new qav::entity::doorwindow::XDoorWindowImgEntity();
        picture->SetWidthScale(0.5);
        picture->SetHeightScale(0.5);
        pictured.AppendDoorWindowImg(picture);
        const QImage own = pictured.GetDefPixmap(thumbnail)
                               .scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               .scaled(icon, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        // Item 1 may be painted later than item 0, so it gets a wait of its own.
        QTRY_VERIFY(drawn(list).at(1));
        const QImage withPicture =
            list->GetModel()->GetDataVector().at(1).pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(withPicture == own);
        // Without this the check before it would prove little: if the two reference pictures were
        // equal, an item drawn with the shared placeholder would pass as well.
        QVERIFY(withPicture != expected);

        // Jumps straight to the end, so item 37 comes into view while item 20 was visible neither
        // at the top nor at the bottom and must still be undrawn.
        list->scrollToBottom();
        QTRY_VERIFY(drawn(list).at(37));
        QVERIFY(!drawn(list).at(20));
        // Item 37 has no picture record, so it must look exactly like the blank instance, even
        // though it was drawn later.
        QCOMPARE(list->GetModel()->GetDataVector().at(37).pixmap.toImage().convertToFormat(QImage::Format_ARGB32), expected);
        dialog.GetTabWidget()->setCurrentIndex(1);
        // Opening the tab must draw all three of its pictures; until then at most one of them was
        // drawn.
        QTRY_COMPARE(drawn(other), QVector<bool>(3, true));
        // Asks for every item through GetData, those never scrolled to included, and each must
        // come back at the icon's size.
        for (int i = 0; i < list->GetModel()->GetCount(); ++i)
            QCOMPARE(list->GetModel()->GetData(list->GetModel()->GetIndex(i)).pixmap.size(), icon);
    }

    // A brand's tab holds a tab per series with window types; the series without brand come last
    // under "无品牌"; a brand without window types gets no tab. Multi-select: a double-click does
    // nothing, "确定" gives the ticked pictures of all tabs.
    void windowTypePicker()
    {
        XInfo info;
        qav::entity::doorwindow::XDoorWindowBrandEntity brand(QStringLiteral("e1"));
        brand.SetName(QStringLiteral("BR"));
        // A brand with no series, and so with no window types; it must not add a third tab.
        qav::entity::doorwindow::XDoorWindowBrandEntity idle(QStringLiteral("e1"));
        idle.SetName(QStringLiteral("空"));
        QVERIFY(brand.Save(info) && idle.Save(info));
        const QString branded = StoreSeries(QStringLiteral("e1"), brand.GetId(), QStringLiteral("S60"));
        const QString plain = StoreSeries(QStringLiteral("e1"), qav::core::NULL_STRING, QStringLiteral("S70"));
        QStringList models;
        // The order puts models 0 and 2 under S60 and model 1 under S70, so the two lists hold
        // different numbers of pictures and cannot be mistaken for each other.
        for (const QString& series : {branded, plain, branded}) {
            qav::entity::doorwindow::XWindowTypeEntity model(QStringLiteral("e1"), series, QStringLiteral("W"), QString());
            QVERIFY2(model.Save(info), qPrintable(info.GetInfo()));
            models << model.GetId();
        }
        qav::ui::dialog::XSelectSeriesWindowTypeDialog single(false, {}, nullptr);
        QCOMPARE(single.GetTabWidget()->count(), 2);
        QCOMPARE(single.GetTabWidget()->tabText(0), QStringLiteral("BR"));
        QCOMPARE(single.GetTabWidget()->tabText(1), XLanguage::Tr(262));
        // One list per series with window types, in the order of the tabs: the first is S60 of the
        // brand, the last S70 without brand.
        QCOMPARE(single.GetImageLists().size(), 2);
        QCOMPARE(single.GetImageLists().first()->GetAllIdList().size(), 2);
        emit single.GetImageLists().last()->DoubleEntityClicked(models.at(1));
        QCOMPARE(single.result(), 1);
        QCOMPARE(single.GetSelectedIdList(), QList<QVariant>{models.at(1)});

        qav::ui::dialog::XSelectSeriesWindowTypeDialog multi(true, {QVariant(models.at(1))}, nullptr);
        emit multi.GetImageLists().first()->DoubleEntityClicked(models.at(0));
        // Only the value 1 would mean that the dialog was accepted, so anything else passes.
        QVERIFY(multi.result() != 1);
        multi.GetImageLists().first()->Select(QList<QVariant>{models.at(2)});
        for (QPushButton* button : multi.findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(15))
                button->click();
        QCOMPARE(multi.result(), 1);
        // The ids come in the order of the lists, not of ticking: model 2 was selected last but
        // lies in the first list, and model 1 was pre-selected in the last one.
        QCOMPARE(multi.GetSelectedIdList(), (QList<QVariant>{models.at(2), models.at(1)}));
        // Shown only for the screenshot, after the results have been checked.
        multi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&multi));
        QVERIFY(multi.grab().save(qav::test::ScreenshotPath(QStringLiteral("window_type_picker.png"))));
    }

    // The name filter keeps the types whose name holds the text in the same letter case; deleted
    // types never show; "选择" chooses and closes with 1.
    void semiFinishedTypePicker()
    {
        // These types live on the stack and are passed by address, without being stored. They are
        // declared before the dialog and so outlive it.
        qav::entity::produce::XSemiFinishedTypeEntity frame("e1", "Frame", "框"), sash("e1", "sash", "扇"),
            gone("e1", "Sash2", "");
        // State 3 marks this type as deleted. Its name also holds "ash", so it would turn up in
        // the filtered list too if the state were ignored.
        gone.SetEntityState(3);
        XSelectSemiFinishedTypeDialog dialog({&frame, &sash, &gone}, nullptr);
        auto* grid = dialog.GetTable()->GetTableWidget();
        QCOMPARE(qav::test::TableRowIds(grid), (QStringList{frame.GetId(), sash.GetId()}));
        // Adding the condition changes only the query; the table follows when Paging runs. Of the
        // two types shown before, "sash" holds "ash" and "Frame" does not.
        dialog.GetTable()->GetQueryObject().AppendParam(
            qav::core::XQueryParam(QStringLiteral("name"), qav::core::XQPO_LIKE, QStringLiteral("ash"), true));
        dialog.Paging();
        QCOMPARE(qav::test::TableRowIds(grid), QStringList{sash.GetId()});
        // A usable id with a wrong button text must choose nothing; the real button of the row is
        // pressed afterwards.
        dialog.OperationBtn(QStringLiteral("删除"), {QVariant(sash.GetId())});
        QCOMPARE(dialog.GetSelectedId(), qav::core::NULL_STRING);
        grid->GetRowByEntityId(sash.GetId())->GetOperationBtnParentWidget()->findChild<QPushButton*>()->click();
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(dialog.GetSelectedId(), sash.GetId());
    }

    // The print quantity starts at 1 when given 0; the tempering number keeps one decimal and its text
    // at most 100 characters; the formula dialog shows A,B and gives an empty formula back empty;
    // the tool tip pop-up hides when the mouse leaves it.
    void smallInputDialogs()
    {
        qav::ui::dialog::XPrintInputNumDialog quantity(XLanguage::Tr(1246), 0);
        QCOMPARE(quantity.GetNum(), 1);
        // The spin box cuts a value above its maximum down to it, so 123456 becomes 99999.
        quantity.GetNumberEdit()->GetSpinBox()->setValue(123456);
        QCOMPARE(quantity.GetNum(), 99999);

        qav::ui::dialog::XTemperingConfigurationDialog tempering(XLanguage::Tr(353), 1.5, XLanguage::Tr(1248), "钢化");
        QCOMPARE(tempering.windowTitle(), QStringLiteral("钢化配置"));
        tempering.GetNumberEdit()->GetSpinBox()->setValue(2.25);
        QCOMPARE(tempering.GetNumberEdit()->GetSpinBox()->decimals(), 1);
        const double tenths = tempering.GetNumValue() * 10;
        // With one decimal 2.25 has to become 2.2 or 2.3, and the test accepts either: both are
        // 0.05 away, within 0.06. Ten times the value must be whole, here 22 or 23, with 1e-9 left
        // for floating-point error.
        QVERIFY2(qAbs(tenths - qRound(tenths)) < 1e-9 && qAbs(tempering.GetNumValue() - 2.25) < 0.06,
                 qPrintable(QString::number(tempering.GetNumValue())));
        tempering.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tempering));
        // The text given to the constructor is removed first, so the length below comes from the
        // typed keys alone: 120 are sent and 100 must remain.
        tempering.GetTextEdit()->GetLineEdit()->clear();
        QTest::keyClicks(tempering.GetTextEdit()->GetLineEdit(), QString(120, QLatin1Char('t')));
        QCOMPARE(tempering.GetStrValue().size(), 100);

        qav::ui::dialog::XFormulaAddDialog formula({QStringLiteral("A"), QStringLiteral("B")}, nullptr);
        QCOMPARE(formula.windowTitle(), QStringLiteral("添加多个公式对话框"));
        QCOMPARE(formula.GetNamesLabel()->text(), QStringLiteral("A,B"));
        QVERIFY(formula.GetFormula().isEmpty());
        // An empty formula is no obstacle to confirming: the dialog still closes with 1.
        formula.Yes(false);
        QCOMPARE(formula.result(), 1);

        qav::ui::dialog::XToolTipDialog tip(nullptr);
        tip.SetText(QStringLiteral("长文本"));
        QCOMPARE(tip.GetTextEdit()->toPlainText(), QStringLiteral("长文本"));
        tip.show();
        QVERIFY(tip.isVisible());
        // sendEvent delivers the event before it returns, so the pop-up's visibility can be
        // checked at once, without moving a real mouse.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&tip, &leave);
        QVERIFY(!tip.isVisible());
    }

    // A refused write keeps the dialog open with the database's message and no id.
    void seriesAddDialogFailedWrite()
    {
        // The trigger aborts every insert into tb_series, so the name passes the dialog's own
        // checks and the failure arises in the write itself. It is created in the last test of the
        // class; a test added after this one should not count on inserts into this table unless
        // the trigger is gone.
        QVERIFY(db_.Exec(QStringLiteral("CREATE TRIGGER refuse_series BEFORE INSERT ON tb_series BEGIN "
                                        "SELECT RAISE(ABORT, 'refused'); END")));
        XSeriesAddDialog dialog(nullptr);
        dialog.show();
        dialog.GetNameEdit()->setText(QStringLiteral("S90"));
        dialog.GetYesBtn()->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.GetId().isEmpty());
        // Looks for the trigger's word inside the message, as the database layer may put other
        // text around it.
        QVERIFY2(dialog.GetMessageLabel()->text().contains(QStringLiteral("refused")),
                 qPrintable(dialog.GetMessageLabel()->text()));
    }
};

// The application object comes first because widgets need it, and being declared first it is also
// destroyed after the test object. The exit code is that of qExec, which is 0 only when no test
// failed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestPickerDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_picker_dialogs.moc"
