// The print template list and designer on a seeded database under a real window: ordering, edits,
// the edit button, saving and reloading, dropping a palette field, restoring the default layout,
// the preview command, a designer whose template is freed, and a screenshot of the designer.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_entity_property.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/ui/dialog/x_print_preview_dialog.h"
#include "api_cpp/ui/print/x_base_pel.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QPrintPreviewWidget>
#include <QPrinter>
#include "api_cpp/ui/print/x_draggable_label.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_h/tool/x_bean_tool.h"
#include "paint/x_recording_paint_device.h"
#include "ui/print/x_template_print.h"
#include "ui/view/print/x_print_template_item_view.h"
#include "ui/view/print/x_print_template_view.h"
#include "x_test_database.h"
#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::ui::custom::XTableRow;
using qav::ui::print::XDraggableLabel;
using qav::ui::print::XGraphicsView;
using qav::ui::print::XTemplatePrint;
using qav::ui::view::XPrintTemplateItemView;
using qav::ui::view::XPrintTemplateView;

// Lets QVariant hold a vector of entity pointers. QSignalSpy keeps each signal argument in a
// QVariant, and the dock test unpacks one with value<QVector<XBaseEntity*>>(). The macro has to
// stand at global scope, so it cannot move into one of the namespaces below.
Q_DECLARE_METATYPE(QVector<qav::core::XBaseEntity*>)

namespace {

// A stored template with one text item.
XPrintTemplateEntity* MakeTemplate(const QString& enterpriseId, const QString& name, int type, int paper)
{
    // Builds objects in memory only and writes nothing to the database; a row appears once a test
    // saves the template itself or saves it through a view. The caller puts the pointer into the
    // enterprise's list.
    auto* printTemplate = new XPrintTemplateEntity(enterpriseId, name);
    printTemplate->SetType(type);
    printTemplate->SetPaperType(paper);
    auto* item = new XPrintWidgetEntity(printTemplate->GetId());
    item->SetType(1);
    // Other tests rely on this derived text: a template named "refused" gets the item "refused
    // text", which the trigger in the failed-save test matches, and "drawing" gets "drawing text",
    // which the preview test looks for in the recorded painting.
    item->SetContent(name + QStringLiteral(" text"));
    // The geometry is stored as one JSON text, which Rows() compares literally after a reload, so
    // the fraction in 12.5 has to survive saving and loading too.
    item->SetPropertyText(QStringLiteral("{\"x\":{\"sort\":0,\"value\":12.5},\"y\":{\"sort\":1,\"value\":10},"
                                         "\"width\":{\"sort\":2,\"value\":60},\"height\":{\"sort\":3,\"value\":10}}"));
    printTemplate->AppendItem(item);
    return printTemplate;
}

// The message texts a view sent to the command dock.
struct XMessages
{
    // The lambda stores into this very object through the captured pointer, and the connection
    // lives as long as the view. So the object must not be copied or moved, and it has to exist
    // whenever the view sends a message.
    explicit XMessages(qav::ui::view::XBaseView* view)
    {
        QObject::connect(view, &qav::ui::view::XBaseView::SendCommandMsg, view,
                         [this](XInfo& info) { texts << info.GetInfo(); });
    }
    QStringList texts;
};

// A command a view asked for, as the dispatcher would receive it.
struct XCommand
{
    // Both numbers start at -1, which matches neither of the values the preview test expects, so a
    // command that never arrives fails the comparison.
    int origin = -1;
    int type = -1;
    QMap<QString, QVariant> params;
};

} // namespace

namespace qav::test {
// Stands in for the host's view dock: the signals through which views reach the property dock
// and the status bar.
class XTestViewDock : public QWidget
{
    Q_OBJECT
signals:
    // The full listing travels as a QList and the selection below as a QVector. The dock test
    // unpacks each argument with the same container type, so changing one here means changing the
    // test as well.
    void OnPropertyRefreshAllEntity(const QList<qav::core::XBaseEntity*>& entities);
    void SendPropertyRefreshEntity(const QVector<qav::core::XBaseEntity*>& entities);
    void OnStatusInfo(const QString& text);
};
} // namespace qav::test

namespace {

QString Directory()
{
    // The folder lies beside the test executable, not in the working directory. mkpath also
    // succeeds when the folder already exists, so repeated runs overwrite the old picture.
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return dir;
}

} // namespace

// Test object run by QtTest. The database is opened once for all tests, while init() resets it and
// creates a new enterprise before each one. A test puts its templates into the enterprise's list,
// opens a view on it, drives real widgets and then compares the entities in memory with what the
// database holds.
class TestXPrintTemplateViews : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    // Views get this as a raw pointer. Each test keeps its view in a local variable, so the view
    // is destroyed when the test function returns, before cleanup() frees the enterprise. A view
    // kept in a member would break that order.
    std::unique_ptr<XEnterpriseEntity> enterprise_;

    // Reads the templates back through the service as new objects, separate from those in the
    // enterprise's list, so comparing the two shows what was really stored. The caller owns the
    // result and frees it with qDeleteAll.
    QList<XPrintTemplateEntity*> Reload()
    {
        auto& service = qav::service::print::XPrintTemplateService::GetService();
        QList<XPrintTemplateEntity*> loaded = service.GetAll();
        service.QueryParam(loaded, XBeanTool::InitLoadMap({QStringLiteral("pw")}));
        std::sort(loaded.begin(), loaded.end(),
                  [](XPrintTemplateEntity* a, XPrintTemplateEntity* b) { return a->GetId() < b->GetId(); });
        return loaded;
    }
    // "name|type|remark|item contents" of every template, by id.
    static QStringList Rows(QList<XPrintTemplateEntity*> list)
    {
        // The list is taken by value, so sorting here leaves the caller's order alone, in
        // particular that of the enterprise's own list.
        std::sort(list.begin(), list.end(),
                  [](XPrintTemplateEntity* a, XPrintTemplateEntity* b) { return a->GetId() < b->GetId(); });
        QStringList rows;
        for (XPrintTemplateEntity* printTemplate : list) {
            // An entity marked as deleted can still sit in the list in memory while its row is
            // gone from the database. Skipping such templates, and such items below, makes both
            // sides comparable.
            if (printTemplate->GetIsDelEntityState())
                continue;
            QStringList items;
            for (XPrintWidgetEntity* item : printTemplate->GetItemList()) {
                if (!item->GetIsDelEntityState())
                    items << item->GetContent() + QLatin1Char('@') + item->GetPropertyText();
            }
            // Sorting the items keeps their order out of the comparison. The template added in the
            // reload test, for example, gives a row starting with "receipt|1|for the counter|",
            // followed by its item texts joined with ";".
            items.sort();
            rows << QStringList{printTemplate->GetName(), QString::number(printTemplate->GetType()),
                                printTemplate->GetRemark(), items.join(';')}
                        .join('|');
        }
        return rows;
    }

    // Opens the list in the order it needs: enterprise first, then the data, then the window. The
    // templates must be in the enterprise's list before this call. Failure is reported as nullptr
    // because QVERIFY contains a plain return and cannot be used in a function with a result;
    // callers check the pointer first.
    std::unique_ptr<XPrintTemplateView> OpenList()
    {
        auto view = std::make_unique<XPrintTemplateView>();
        view->SetEnterprise(enterprise_.get());
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->resize(1000, 600);
        // Has to be set before show() to have an effect; the window then appears without taking
        // the focus from whatever the user is working in.
        view->setAttribute(Qt::WA_ShowWithoutActivating);
        view->show();
        // Waits until the window system has really exposed the window, and gives up with false
        // after a timeout, in which case the view is destroyed here.
        return QTest::qWaitForWindowExposed(view.get()) ? std::move(view) : nullptr;
    }
    // Same steps as OpenList() for a single template. The designer edits the very object passed
    // in, not a copy, which is why tests read dropped or restored items straight from their own
    // template pointer.
    std::unique_ptr<XPrintTemplateItemView> OpenDesigner(XPrintTemplateEntity* printTemplate)
    {
        auto view = std::make_unique<XPrintTemplateItemView>(printTemplate);
        view->SetEnterprise(enterprise_.get());
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->resize(1200, 800);
        view->setAttribute(Qt::WA_ShowWithoutActivating);
        view->show();
        return QTest::qWaitForWindowExposed(view.get()) ? std::move(view) : nullptr;
    }
    // Returns the ids in the order of the table's rows, so comparing the result checks the sorting
    // as well as the content.
    static QStringList RowIds(XPrintTemplateView& view)
    {
        QStringList ids;
        for (XTableRow* row : view.GetTable()->GetTableWidget()->GetRowList())
            ids << row->GetEntityId();
        return ids;
    }
    // Finds the button by its translated caption within the row's button area, so it depends on
    // the language set in init(). Tests call it again for every click instead of keeping the
    // pointer, since a row and its buttons may be replaced.
    static QPushButton* EditButton(XPrintTemplateView& view, const QString& id)
    {
        XTableRow* row = view.GetTable()->GetTableWidget()->GetRowByEntityId(id);
        if (!row || !row->GetOperationBtnParentWidget())
            return nullptr;
        for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>()) {
            if (button->text() == XLanguage::Tr(170))
                return button;
        }
        return nullptr;
    }
    // Returns null when the row has no such column or when the unit's widget is not a QWidget.
    // Callers cast the result to the editor type they expect: a line edit for name and remark, a
    // combo box for type.
    static QWidget* Cell(XPrintTemplateView& view, const QString& id, const char* property)
    {
        auto* unit = view.GetTable()->GetTableWidget()->GetUnitByIdAndProperty(id, QLatin1String(property));
        return unit ? qobject_cast<QWidget*>(unit->GetWidget()) : nullptr;
    }
    // Selecting everything first makes the typed text replace the old one: "door" becomes "door,
    // renamed", not "doordoor, renamed". Return makes the line edit report that editing has
    // finished, as a user's key press would.
    static void Type(QWidget* editor, const QString& text)
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        // Queued connections and QSignalSpy need their argument types registered at run time.
        // Without the two command enumerations the spy on SendCommand could not record its first
        // two arguments.
        qRegisterMetaType<QVector<qav::core::XBaseEntity*>>();
        qRegisterMetaType<qav::core::XCommandOrigin>("qav::core::XCommandOrigin");
        qRegisterMetaType<qav::core::XCommandType>("qav::core::XCommandType");
        QString why;
#ifdef QAV_TEST_MYSQL
        // The database is chosen when the test is built. The tests themselves are shared; only the
        // failed-save test needs different SQL for each of the two.
        const XDataSourceType type = XDST_MYSQL;
#else
        const XDataSourceType type = XDST_SQLITE;
#endif
        QVERIFY2(db_.Open(type, QStringLiteral("printviews"),
                          {"XPrintTemplateEntity", "XPrintWidgetEntity", "XUsersLogEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        // Several tests compare captions and messages with literal texts, so the language is fixed
        // again before each test.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // A new id each time keeps templates of one test from counting as another test's, because
        // the list shows a template only under its own enterprise's id.
        enterprise_ = std::make_unique<XEnterpriseEntity>(XBaseEntity::GetNewId(), QStringLiteral("North Works"));
    }
    // QtTest calls this after every test function, including one that stopped early at a failed
    // check.
    void cleanup() { enterprise_.reset(); }
    void cleanupTestCase() { db_.Close(); }

    void listSortsByTypeThenLargerPaper()
    {
        // The list order is deliberately not the expected one. By type the result is 0, 3, 3, 10,
        // compared as numbers, since as text "10" would come before "3". Within type 3 the
        // template with paper 2 comes before the one with paper 1.
        XPrintTemplateEntity* a4 = MakeTemplate(enterprise_->GetId(), "door A4", 3, 1);
        XPrintTemplateEntity* inquiry = MakeTemplate(enterprise_->GetId(), "inquiry", 0, 1);
        XPrintTemplateEntity* a3 = MakeTemplate(enterprise_->GetId(), "door A3", 3, 2);
        XPrintTemplateEntity* job = MakeTemplate(enterprise_->GetId(), "bars", 10, 1);
        // This one sits in the same list but carries another enterprise's id, so the view has to
        // leave it out: five templates go in and the total count is 4.
        XPrintTemplateEntity* other = MakeTemplate(XBaseEntity::GetNewId(), "someone else's", 3, 1);
        enterprise_->GetPrintTemplateList() << a4 << inquiry << a3 << job << other;
        auto view = OpenList();
        QVERIFY(view);
        QCOMPARE(RowIds(*view), (QStringList{inquiry->GetId(), a3->GetId(), a4->GetId(), job->GetId()}));
        QCOMPARE(qobject_cast<QLineEdit*>(Cell(*view, a3->GetId(), "name"))->text(), QStringLiteral("door A3"));
        QCOMPARE(qobject_cast<QComboBox*>(Cell(*view, a3->GetId(), "type"))->currentText(), QStringLiteral("实例表"));
        QCOMPARE(qobject_cast<QComboBox*>(Cell(*view, job->GetId(), "type"))->currentText(), QStringLiteral("优化单"));
        QCOMPARE(view->GetTable()->GetPage().GetTotalCount(), 4);
        // Deleting two leaves two rows and writes nothing until the view is saved.
        view->Del({QVariant(a4->GetId()), QVariant(job->GetId())});
        QCOMPARE(RowIds(*view), (QStringList{inquiry->GetId(), a3->GetId()}));
        QCOMPARE(view->GetTable()->GetPage().GetTotalCount(), 2);
        // The count is 0 rather than 2 because nothing in this test has been saved: the templates
        // exist only in memory, and opening the list does not write them.
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_print_template").toInt(), 0);
        QVERIFY(view->GetIsChanged());
    }

    void editOpensOnlySavedTemplates()
    {
        XPrintTemplateEntity* door = MakeTemplate(enterprise_->GetId(), "door", 3, 1);
        enterprise_->GetPrintTemplateList() << door;
        auto view = OpenList();
        QVERIFY(view);
        XMessages messages(view.get());
        QSignalSpy commands(view.get(), &XPrintTemplateView::SendCommand);
        // Gives the template its first save, so that the refusal further down comes from the later
        // edit and not from the template being new.
        QVERIFY(view->BeginSave());
        QCOMPARE(door->GetEntityState(), 2);

        // The rename reaches the entity at once, without a save. That makes the view changed, so
        // the edit button sends no command and instead shows a message asking the user to save
        // first.
        Type(Cell(*view, door->GetId(), "name"), "door, renamed");
        QCOMPARE(door->GetName(), QStringLiteral("door, renamed"));
        QVERIFY(view->GetIsChanged());
        EditButton(*view, door->GetId())->click();
        QCOMPARE(commands.count(), 0);
        QCOMPARE(messages.texts.last(), QStringLiteral("请保存数据后再执行其它操作"));

        QVERIFY(view->BeginSave());
        // The button is looked up after this refresh, so no pointer to a widget from the earlier
        // rows is used.
        view->Paging();
        EditButton(*view, door->GetId())->click();
        QCOMPARE(commands.count(), 1);
        // The arguments follow the signal's signature: origin, type, parameter map. The id in the
        // map tells the receiver which template to open.
        QCOMPARE(commands.first().at(0).toInt(), 6);
        QCOMPARE(commands.first().at(1).toInt(), 612);
        QCOMPARE(commands.first().at(2).toMap().value("curEntityId").toString(), door->GetId());
        view->Operation(XLanguage::Tr(170), {}); // an empty selection does nothing
        QCOMPARE(commands.count(), 1);
    }

    void savedTemplatesReloadUnchanged()
    {
        XPrintTemplateEntity* door = MakeTemplate(enterprise_->GetId(), "door", 3, 1);
        XPrintTemplateEntity* gone = MakeTemplate(enterprise_->GetId(), "gone", 7, 1);
        enterprise_->GetPrintTemplateList() << door << gone;
        auto view = OpenList();
        QVERIFY(view);
        QVERIFY(view->BeginSave());
        // Add: the new template is saved at once and listed.
        QPushButton* add = nullptr;
        // Goes through all buttons and keeps the last one with the right caption; a button with
        // another caption leaves the earlier find in place.
        for (QPushButton* button : view->GetTable()->findChildren<QPushButton*>())
            add = button->text() == XLanguage::Tr(76) ? button : add;
        QVERIFY(add);
        add->click();
        // A new template is put at the front of the enterprise's list, ahead of door and gone. The
        // count of 3 shows that its row was written by the click alone, before any further
        // BeginSave().
        XPrintTemplateEntity* added = enterprise_->GetPrintTemplateList().first();
        QCOMPARE(added->GetName(), QStringLiteral("....打印模板"));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_print_template").toInt(), 3);
        // Rename, retype, annotate and delete, then save.
        Type(Cell(*view, added->GetId(), "name"), "receipt");
        Type(Cell(*view, added->GetId(), "remark"), "for the counter");
        auto* type = qobject_cast<QComboBox*>(Cell(*view, added->GetId(), "type"));
        // One step down in the combo box must change the entity's type immediately; the save below
        // only writes what the entity already holds.
        QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(added->GetType(), 1);
        // Only marks the template. Its row goes with the following save, which leaves two of the
        // three: the door and the renamed one.
        view->Del({QVariant(gone->GetId())});
        QVERIFY(view->BeginSave());
        QVERIFY(!view->GetIsChanged());

        const QList<XPrintTemplateEntity*> loaded = Reload();
        QCOMPARE(Rows(loaded), Rows(enterprise_->GetPrintTemplateList()));
        QCOMPARE(loaded.size(), 2);
        qDeleteAll(loaded);
    }

    void aRefusedSaveStopsAndKeepsTheChanges()
    {
        // Makes the database itself refuse one particular item. MySQL raises an error through
        // SIGNAL and SQLite through RAISE(ABORT), and both match only the content "refused text",
        // so the items of the other template would be accepted.
        const bool refusal = db_.GetIsMySql()
            ? db_.Exec("CREATE TRIGGER refuse_item BEFORE INSERT ON tb_print_widget FOR EACH ROW "
                       "IF NEW.content = 'refused text' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF")
            : db_.Exec("CREATE TRIGGER refuse_item BEFORE INSERT ON tb_print_widget WHEN NEW.content = 'refused text' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY(refusal);
        XPrintTemplateEntity* refused = MakeTemplate(enterprise_->GetId(), "refused", 3, 1);
        XPrintTemplateEntity* later = MakeTemplate(enterprise_->GetId(), "later", 3, 1);
        enterprise_->GetPrintTemplateList() << refused << later;
        auto view = OpenList();
        QVERIFY(view);
        XMessages messages(view.get());
        // Sets the changed mark by hand, so that finding it still set after BeginSave() proves
        // that a failed save does not clear it.
        view->Changed();
        QVERIFY(!view->BeginSave());
        QVERIFY(view->GetIsChanged());
        QVERIFY(!messages.texts.isEmpty());
        QVERIFY(!messages.texts.contains(QStringLiteral("保存成功")));
        // Zero rows means two things: the refused template left no row of its own behind although
        // only its item was rejected, and the template after it was not saved either.
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_print_template").toInt(), 0);
        // The trigger belongs to the schema, not to the rows, so the test removes what it created.
        QVERIFY(db_.Exec("DROP TRIGGER refuse_item"));
    }

    void designerDropsSavesAndReloadsItems()
    {
        XPrintTemplateEntity* drawing = MakeTemplate(enterprise_->GetId(), "drawing", 7, 1);
        enterprise_->GetPrintTemplateList() << drawing;
        XInfo saved;
        // The template and its text item are stored before the designer opens, so the later save
        // has to add the dropped item to a template that already exists.
        QVERIFY(drawing->Save(saved));
        auto view = OpenDesigner(drawing);
        QVERIFY(view);
        QCOMPARE(view->GetTitle(), QStringLiteral("模板编辑"));
        QCOMPARE(view->GetEntityId(), drawing->GetId());
        // The palette: the enterprise name first, then the drawing's fields; bound fields read "实体…".
        const QList<XDraggableLabel*> labels = view->findChildren<XDraggableLabel*>();
        QVERIFY(labels.size() > 3);
        QCOMPARE(labels.first()->text(), QStringLiteral("实体企业名称"));
        QCOMPARE(labels.first()->styleSheet(), QStringLiteral("background-color: green"));
        QCOMPARE(labels.first()->size(), QSize(100, 20));
        int bound = 0;
        // Labels and palette entries run in parallel: findChildren returns the labels in the order
        // they were created, so label i belongs to entry i. A label carries only the entry's id as
        // drag text. The caption is the prefix plus the title, so the first one reads "实体" +
        // "企业名称", while an entry without a property name shows its bare title.
        for (int i = 0; i < labels.size(); ++i) {
            const XPrintWidgetEntity* entry = view->GetPalette().at(i);
            QCOMPARE(labels.at(i)->GetDragText(), entry->GetId());
            const QString prefix = entry->GetEntityPropertyName().isEmpty() ? QString() : QStringLiteral("实体");
            QCOMPARE(labels.at(i)->text(), prefix + entry->GetEntityPropertyTitle());
            bound += prefix.isEmpty() ? 0 : 1;
        }
        QVERIFY(bound > 3);
        QVERIFY(view->GetRestoreButton()->isEnabled());

        // Drop the enterprise name onto the paper.
        XGraphicsView* canvas = view->GetGraphicsView();
        // Scrolls the drop point into the visible part. This has to come before mapFromScene
        // below, because the mapping depends on the scroll position, and before the first picture,
        // so that both pictures show the same section.
        canvas->centerOn(QPointF(80, 120));
        QTest::qWait(50);
        const QImage before = view->grab().toImage();
        const QPointF at(60, 120);
        const QPoint viewportPoint = canvas->mapFromScene(at);
        QMimeData mime;
        mime.setText(labels.first()->GetDragText());
        // The drag is replayed as enter, move and drop, in the order Qt delivers them, since a
        // real drag would run its own event loop and wait for the mouse. The events go to the
        // viewport because that is the widget under the cursor in a scroll area.
        QDragEnterEvent enter(viewportPoint, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &enter);
        QDragMoveEvent move(viewportPoint, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &move);
        QDropEvent drop(viewportPoint, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &drop);
        // Two items: the text from MakeTemplate() and the dropped one, appended last.
        QCOMPARE(drawing->GetItemList().size(), 2);
        XPrintWidgetEntity* dropped = drawing->GetItemList().last();
        QCOMPARE(dropped->GetEntityPropertyName(), QStringLiteral("enterpriseName"));
        QVERIFY(view->GetIsChanged());
        QTest::qWait(50);
        const QImage after = view->grab().toImage();
        // Looks 3 scene units right of and below the drop point, at (63, 123), to land inside the
        // new item. The position is mapped from scene to viewport to window, because the pictures
        // are of the whole view. A changed colour there shows that the item was painted and not
        // just added to the list.
        const QPoint pixel = canvas->viewport()->mapTo(view.get(), canvas->mapFromScene(at + QPointF(3, 3)));
        QVERIFY(before.pixelColor(pixel) != after.pixelColor(pixel));
        QVERIFY(after.save(QDir(Directory()).filePath(QStringLiteral("print_template_designer.png"))));

        QVERIFY(view->BeginSave());
        QVERIFY(!view->GetIsChanged());
        // Read after the save, when the item's geometry has to be present as JSON in its property
        // text.
        const QString json = dropped->GetPropertyText();
        QVERIFY(json.contains(QStringLiteral("\"x\"")));
        const QList<XPrintTemplateEntity*> loaded = Reload();
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(Rows(loaded), Rows({drawing}));
        qDeleteAll(loaded);
    }

    void restoreRebuildsTheDefaultLayoutAndMarksTheView()
    {
        XPrintTemplateEntity* drawing = MakeTemplate(enterprise_->GetId(), "drawing", 7, 1);
        enterprise_->GetPrintTemplateList() << drawing;
        auto view = OpenDesigner(drawing);
        QVERIFY(view);
        QVERIFY(!view->GetIsChanged());
        view->GetRestoreButton()->click();
        QVERIFY(view->GetIsChanged());
        // The hand-made item is gone; the layout is what a fresh drawing template gets by default.
        XPrintTemplateEntity fresh(enterprise_->GetId(), QStringLiteral("fresh"));
        fresh.SetType(7);
        qav::entity::produce::XProcessDrawEntity().GetDefPrintPropertyList(&fresh, 0);
        QStringList live;
        // Restoring does not have to remove the old items from the list; they may stay there
        // marked as deleted, so only the live ones are compared, in list order.
        for (XPrintWidgetEntity* item : drawing->GetItemList()) {
            if (!item->GetIsDelEntityState())
                live << item->GetEntityPropertyName();
        }
        QStringList expected;
        for (XPrintWidgetEntity* item : fresh.GetItemList())
            expected << item->GetEntityPropertyName();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(live, expected);
        // Rule for the canvas: an item has a graphic exactly when it is not marked as deleted. A
        // graphic left on a deleted item would still be drawn.
        for (XPrintWidgetEntity* item : drawing->GetItemList())
            QCOMPARE(item->GetPel() != nullptr, !item->GetIsDelEntityState());
    }

    void designerOutlivesItsTemplate()
    {
        // The enterprise's list freed under an open designer with unsaved edits (a new load of the
        // enterprise): the canvas goes with the template, and the designer saves nothing. Its
        // edits cannot be stored any more: it keeps no unsaved mark, so closing it asks nothing.
        XPrintTemplateEntity* drawing = MakeTemplate(enterprise_->GetId(), "drawing", 7, 1);
        enterprise_->GetPrintTemplateList() << drawing;
        XInfo saved;
        QVERIFY(drawing->Save(saved));
        auto view = OpenDesigner(drawing);
        QVERIFY(view);
        XMessages messages(view.get());
        // A restore is the quickest way to get unsaved edits, because it replaces the items
        // without writing anything.
        view->GetRestoreButton()->click();
        QVERIFY(view->GetIsChanged());
        // Replacing the list frees the template, so the drawing pointer is dangling from here on.
        // The checks below use only the view and the database.
        enterprise_->SetPrintTemplateList({});
        QVERIFY(!view->GetGraphicsView());
        QVERIFY(!view->GetRestoreButton()->isEnabled());
        QVERIFY(!view->GetIsChanged());
        QVERIFY(!view->BeginSave());
        QVERIFY(!view->GetIsChanged());
        QCOMPARE(messages.texts.last(), XLanguage::Tr(30053).arg(view->GetTitle()));
        // Just the text item saved at the start is there; none of the items created by the restore
        // reached the table.
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_print_widget").toInt(), 1);
        // Destroys the designer explicitly while its template is already gone and the message
        // collector still exists, so a destructor that touched the template would show up inside
        // this test.
        view.reset();
    }

    void tablePagesOnlyByTemplatesStillListed()
    {
        // A table item offers the other templates of its type to page by. One of them freed (the
        // list's save of a deleted template) and another marked deleted while the designer is open:
        // the table offers only the template still there.
        XPrintTemplateEntity* instances = MakeTemplate(enterprise_->GetId(), "instances", 1, 1);
        // Type 2 makes this item a table, in contrast to the text item of type 1 that
        // MakeTemplate() adds; only the table's graphic is asked for its paging choices.
        auto* table = new XPrintWidgetEntity(instances->GetId());
        table->SetType(2);
        table->SetPropertyText(QStringLiteral("{\"x\":{\"sort\":0,\"value\":20},\"y\":{\"sort\":1,\"value\":30},"
                                              "\"width\":{\"sort\":2,\"value\":100},\"height\":{\"sort\":3,\"value\":40}}"));
        instances->AppendItem(table);
        XPrintTemplateEntity* freed = MakeTemplate(enterprise_->GetId(), "freed", 1, 1);
        XPrintTemplateEntity* marked = MakeTemplate(enterprise_->GetId(), "marked", 1, 1);
        XPrintTemplateEntity* kept = MakeTemplate(enterprise_->GetId(), "kept", 1, 1);
        enterprise_->GetPrintTemplateList() << instances << freed << marked << kept;
        auto view = OpenDesigner(instances);
        QVERIFY(view);
        QVERIFY(table->GetPel());
        // Asks the graphic anew on every call and collects the names offered for the property
        // pagingPtId, so the second call shows the state after the changes. The first call gives
        // freed, marked and kept, without the table's own template.
        const auto pagedBy = [&]() {
            QVector<qav::core::XEntityProperty> rows;
            table->GetPel()->GetEntityProperty(rows);
            QStringList names;
            for (const qav::core::XEntityProperty& row : rows) {
                if (row.propertyName != QLatin1String("pagingPtId"))
                    continue;
                for (const QVariant& name : row.enumParams.GetValues())
                    names << name.toString();
            }
            return names;
        };
        QCOMPARE(pagedBy(), (QStringList{"freed", "marked", "kept"}));
        // Taken out of the list before it is deleted, since the enterprise would otherwise keep a
        // pointer to freed memory. The marked one takes the other path: it stays in the list and
        // is left out only because of its state.
        enterprise_->GetPrintTemplateList().removeOne(freed);
        delete freed;
        marked->SetEntityDel();
        QCOMPARE(pagedBy(), QStringList{"kept"});
    }

    void documentTypesWithoutASampleCannotRestore_data()
    {
        // Each row gives a type, whether its layout can be restored, and the window title. The two
        // results are independent: type 10 can be restored and yet has the general title, while
        // type 1 has its own title and cannot.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("restorable");
        QTest::addColumn<QString>("title");
        QTest::newRow("stock-in") << 1 << false << "入库单模板";
        QTest::newRow("unknown 9") << 9 << false << "模板编辑";
        QTest::newRow("bar cutting job") << 10 << true << "模板编辑";
        QTest::newRow("inquiry") << 0 << true << "采购询价单模板";
    }
    void documentTypesWithoutASampleCannotRestore()
    {
        QFETCH(int, type);
        QFETCH(bool, restorable);
        QFETCH(QString, title);
        XPrintTemplateEntity* printTemplate = MakeTemplate(enterprise_->GetId(), "t", type, 1);
        enterprise_->GetPrintTemplateList() << printTemplate;
        auto view = OpenDesigner(printTemplate);
        QVERIFY(view);
        QCOMPARE(view->GetTitle(), title);
        QCOMPARE(view->GetRestoreButton()->isEnabled(), restorable);
        // Restoring needs a sample entity, so the button is enabled exactly when there is one. The
        // palette follows the same rule: more than one entry with a sample, at most one without.
        QCOMPARE(view->GetSampleEntity() != nullptr, restorable);
        QCOMPARE(view->GetPalette().size() > 1, restorable);
        view->GetRestoreButton()->click(); // disabled: nothing happens
        // For the restorable types the click above is a real restore whose outcome is not examined
        // here. For the others the single item from MakeTemplate() must still be there and alive.
        if (!restorable) {
            QCOMPARE(printTemplate->GetItemList().size(), 1);
            QVERIFY(!printTemplate->GetItemList().first()->GetIsDelEntityState());
        }
    }

    void designerTellsTheDockWhatTheCanvasHolds()
    {
        XPrintTemplateEntity* drawing = MakeTemplate(enterprise_->GetId(), "drawing", 7, 1);
        enterprise_->GetPrintTemplateList() << drawing;
        // Declared before the view so that it is destroyed after it; the view holds a plain
        // pointer to the dock.
        qav::test::XTestViewDock dock;
        auto view = std::make_unique<XPrintTemplateItemView>(drawing);
        view->SetEnterprise(enterprise_.get());
        // The dock has to be known before the designer is initialised, a step OpenDesigner() does
        // not have, so this test sets the view up itself and never shows it.
        view->SetViewDockwidget(&dock);
        XInfo info;
        QVERIFY(view->InitUiAndData(info));
        // The spies start after the initialisation, so anything the designer reports while it is
        // being set up does not count.
        QSignalSpy all(&dock, &qav::test::XTestViewDock::OnPropertyRefreshAllEntity);
        QSignalSpy selected(&dock, &qav::test::XTestViewDock::SendPropertyRefreshEntity);
        QSignalSpy status(&dock, &qav::test::XTestViewDock::OnStatusInfo);

        // The mouse entering the canvas lists every live item (the template's one text item).
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(view->GetGraphicsView(), &enter);
        QCOMPARE(all.count(), 1);
        const auto listed = all.first().at(0).value<QList<qav::core::XBaseEntity*>>();
        QVERIFY(listed.contains(drawing->GetItemList().first()));

        // The status text uses x and y only and drops trailing zeros: (12.5, 30.0, 0.0) becomes
        // "x:12.5,y:30".
        emit view->GetGraphicsView()->SendCurCoordinate(QVector3D(12.5f, 30.0f, 0.0f));
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("x:12.5,y:30"));

        // Selecting from the property dock selects on the canvas, which shows the selection there.
        view->PropertySelectedEntity(drawing->GetItemList().first()->GetId());
        QVERIFY(selected.count() >= 1);
        QVERIFY(selected.last().at(0).value<QVector<qav::core::XBaseEntity*>>().contains(drawing->GetItemList().first()));
        // One selection may be reported more than once, so the current number is remembered and
        // must simply not grow.
        const int shown = selected.count();
        emit view->GetGraphicsView()->SendSelected({}); // an empty selection is not passed on
        QCOMPARE(selected.count(), shown);
        // A canvas change marks the view and lists the template's items, then the template.
        emit view->GetGraphicsView()->OnChanged();
        QVERIFY(view->GetIsChanged());
        // One listing came from the mouse entering and one from this change.
        QCOMPARE(all.count(), 2);
        QCOMPARE(all.last().at(0).value<QList<qav::core::XBaseEntity*>>().last(), drawing);
    }

    void previewSendsThePrintCommandOfOnePage()
    {
        XPrintTemplateEntity* drawing = MakeTemplate(enterprise_->GetId(), "drawing", 7, 1);
        enterprise_->GetPrintTemplateList() << drawing;
        auto view = OpenDesigner(drawing);
        QVERIFY(view);
        XCommand command;
        // Keeps the whole command, because its parameters are used further down to do the
        // dispatcher's part by hand.
        connect(view.get(), &XPrintTemplateItemView::SendCommand, view.get(),
                [&command](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
                    command = {origin, type, params};
                });
        view->GetPreviewButton()->click();
        QCOMPARE(command.origin, 6);
        QCOMPARE(command.type, 836);
        QCOMPARE(command.params.value("isPreview").toBool(), true);
        QCOMPARE(command.params.value("curEntityId").toString(), drawing->GetId());
        QCOMPARE(command.params.value("XPrintTemplateType").toInt(), 7);
        // The variant has to be read as a pointer to the base class, the type it was stored with;
        // asking for another type would give null.
        auto* sample = command.params.value("baseEntity").value<XBaseEntity*>();
        QCOMPARE(sample, view->GetSampleEntity());
        // What the dispatcher does with it: a bound copy, rendered in preview.
        XPrintTemplateEntity* copy = XTemplatePrint::CreateBoundTemplate(
            enterprise_.get(), command.params.value("curEntityId").toString(),
            command.params.value("XPrintTemplateType").toInt(), sample);
        XTemplatePrint print(copy);
        print.SetIsPreview(true);
        print.SetEnterprise(enterprise_.get());
        XInfo info;
        QVERIFY(print.InitData(info));
        QCOMPARE(print.GetSumPage(), 1);
        // Records painting calls instead of producing pixels, so the printed text can be searched.
        // The inner block ends the painter before the recording is read, and Draw() gets no
        // printer here.
        XRecordingPaintDevice device(5000, 7000, 600);
        {
            QPainter painter(&device);
            print.Draw(nullptr, painter, 1);
        }
        QVERIFY(device.FindText(QStringLiteral("drawing text")));

        // The preview dialog with the template's paper, answered by the modal hook.
        qav::ui::dialog::XPrintPreviewDialog dialog;
        dialog.SetPageOrientation(copy->GetPrintDirectionToEnum());
        dialog.SetPageSize(QSizeF(copy->GetPaperWidth(), copy->GetPaperHeight()));
        int painted = 0;
        // The lambda uses print and painted by reference, so both must live as long as the dialog
        // can ask for a repaint.
        connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&print, &painted](QPrinter* printer) {
            // Resolution and page settings come before the painter is created, because a printer's
            // setup cannot be changed freely once painting on it has begun.
            printer->setResolution(600);
            print.InitPageParam(printer);
            QPainter painter(printer);
            // Pages count from 1. The printer starts on its first page, so newPage() is called
            // only from the second on; with one page it is never called.
            for (int page = 1; page <= print.GetSumPage(); ++page) {
                if (page > 1)
                    printer->newPage();
                print.Draw(printer, painter, page);
                ++painted;
            }
        });
        // Stays at -1 if the hook does not run or finds no preview widget, which tells that case
        // apart from a preview with 0 pages.
        int previewPages = -1;
        {
            // The hook is active only within this block and handles the dialog while Exec() runs.
            // Pending events are processed first so that the preview can lay out its pages before
            // they are counted.
            qav::ui::custom::XModalHook::Scope hook([&previewPages](const qav::ui::custom::XModalHook::Request& request) {
                QCoreApplication::processEvents();
                if (auto* preview = request.object->findChild<QPrintPreviewWidget*>())
                    previewPages = preview->pageCount();
                return QVariant(0);
            });
            qav::ui::custom::XModalHook::Exec(&dialog);
        }
        QCOMPARE(previewPages, 1);
        // The preview may request painting more than once, so the number of painted pages has a
        // lower limit and no exact value.
        QVERIFY(painted >= 1);
    }
};

// The application object must exist before any widget is created and is destroyed after the test
// object. qExec runs the private slots and returns the number of failures as the exit code, so 0
// means success.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestXPrintTemplateViews test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_print_template_views.moc"
