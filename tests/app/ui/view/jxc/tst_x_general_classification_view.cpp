// The classification trees in real widgets on SQLite and MariaDB, driven as a user does: the tree's
// menu, clicks on items, typing into the details, an internal move, picks in the selection dialog.
// Trees and members survive a save and a reopen for warehouses, customers and departments; a deleted
// node leaves no row and its members unfiled; a storage of another node moves; row numbers keep gaps.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/x_tree_item_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/ui/dialog/x_select_customer_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "ui/view/basics/x_general_classification_view.h"
#include "x_jxc_view_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QScreen>
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XTreeItemBaseEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;
using qav::ui::view::XGeneralClassificationView;

namespace {

// The one enterprise id shared by the view and by the storages, customers, users and nodes the
// tests store, so that both sides belong to the same enterprise.
const QString ENTERPRISE = QStringLiteral("e1");

// One classification view in a real window, with helpers that act on it as a user would. The
// message handler captures `this`, so a Hosted must stay where it was constructed and not be
// moved.
struct Hosted {
    std::unique_ptr<XGeneralClassificationView> view;
    QStringList messages;
    // `kind` selects the tree: 0 warehouses, 1 customers, 2 departments. The enterprise id is set
    // and the message handler connected before InitUiAndData, so loading already knows its
    // enterprise and anything it reports is collected too.
    explicit Hosted(int kind) : view(std::make_unique<XGeneralClassificationView>(kind, nullptr))
    {
        view->SetEnterpriseId(ENTERPRISE);
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(), [this](XInfo& info) { messages << info.GetInfo(); });
        view->resize(1200, 700);
        XInfo info;
        // The result is kept rather than checked here, because a QVERIFY inside a constructor
        // would only leave the constructor and let the test run on. Each test therefore checks
        // `ok` straight after constructing.
        ok = view->InitUiAndData(info);
        // The window has to be on screen before the helpers are used: clicks need laid-out item
        // rectangles, and ShowsSomething reads pixels from the screen itself.
        view->move(0, 0);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    bool ok = false;

    qav::ui::custom::XTreeWidget* Tree() const { return view->GetTree(); }
    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    // Finds the first item whose shown text equals `text`, or null. The shown text can be a full
    // path such as "[A]->[B]", so nodes below the top level are better looked up by id. Check for
    // null where it matters, as Menu takes a null item to mean empty space.
    qav::ui::custom::XTreeWidgetItem* Item(const QString& text) const
    {
        for (auto* item : Tree()->GetItemList())
            if (item->text(0) == text)
                return item;
        return nullptr;
    }
    // Searches the view's entities rather than the widgets, by plain name and depth first: a node
    // is compared before its children, and the first match wins among duplicates. The view keeps
    // ownership of the result.
    XTreeItemBaseEntity* Node(const QString& name) const
    {
        // A std::function, because the lambda has to call itself by name for the lower levels.
        // Capturing by reference is enough, since it runs only within this call.
        std::function<XTreeItemBaseEntity*(const QList<XTreeItemBaseEntity*>&)> find =
            [&](const QList<XTreeItemBaseEntity*>& list) -> XTreeItemBaseEntity* {
            for (auto* node : list) {
                if (node->GetName() == name)
                    return node;
                if (auto* below = find(node->GetSubList()))
                    return below;
            }
            return nullptr;
        };
        return find(view->GetRoots());
    }
    // A click on the item, as the mouse gives it.
    void Click(QTreeWidgetItem* item) const
    {
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the tree. The item must be visible, with its parents expanded, or there is no
        // rectangle to hit.
        const QRect rect = Tree()->visualItemRect(item);
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The tree's menu at the item (or on empty space), answered with the entry `entry`.
    void Menu(QTreeWidgetItem* item, const QString& entry) const
    {
        // The hook answers the menu request in place of a user, so no popup blocks the test.
        // Requests of another kind get an invalid QVariant. The scope must still be alive when the
        // signal below is emitted, since the handlers run inside that emit.
        XModalHook::Scope scope([entry](const XModalHook::Request& request) {
            return request.kind == XModalHook::Kind::Menu ? QVariant(entry) : QVariant();
        });
        // Empty space is taken five pixels from the left and bottom edges, which holds while the
        // tree is short enough not to reach the bottom.
        const QPoint pos = item ? Tree()->visualItemRect(item).center() : QPoint(5, Tree()->viewport()->height() - 5);
        emit Tree()->customContextMenuRequested(pos);
    }
    void TypeName(const QString& name) const
    {
        // Renames the current node, so an item has to be clicked first. Selecting everything makes
        // the typed keys replace the old name instead of adding to it, and Return ends the edit.
        view->GetNameEdit()->setFocus();
        view->GetNameEdit()->selectAll();
        QTest::keyClicks(view->GetNameEdit(), name);
        QTest::keyClick(view->GetNameEdit(), Qt::Key_Return);
    }
    // "选择" with the dialog answering by picking each id in turn.
    void Pick(const QStringList& ids) const
    {
        // The picks are made while the view is waiting for its dialog, and the answer 0 then ends
        // the request. OperationBtn is called by name through the meta-object, so a renamed slot
        // or changed parameter type shows up only at run time, not when compiling.
        XModalHook::Scope scope([ids](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XSelectCustomerDialog*>(request.object))
                for (const QString& id : ids)
                    QMetaObject::invokeMethod(dialog, "OperationBtn", Q_ARG(QString, XLanguage::Tr(23)),
                                              Q_ARG(QList<QVariant>, QList<QVariant>{id}));
            return QVariant(0);
        });
        // The picks land in the current node, so one must have been clicked before.
        view->ExtendBtn(XLanguage::Tr(23));
    }
};

// These entries are handed back as the user's choice in the tree's menu, so they must match the
// view's own entry texts exactly.
const QString NEW_ROOT = XLanguage::Tr(2) + QStringLiteral("根级");
const QString NEW_SIBLING = XLanguage::Tr(2) + QStringLiteral("同级");
const QString NEW_CHILD = XLanguage::Tr(2) + QStringLiteral("子级");

// Stores a storage and returns its id; the entity is deleted here, so tests read it again through
// the service. With an empty `classifyId` the entity keeps its initial, unfiled state.
QString StoreStorage(const QString& name, const QString& classifyId = QString())
{
    auto* storage = new qav::entity::jxc::XStorageEntity(ENTERPRISE, name, QString());
    if (!classifyId.isEmpty())
        storage->SetJxcClassifyId(classifyId);
    const QString id = qav::test::Stored(qav::service::jxc::XStorageService::GetService(), storage);
    delete storage;
    return id;
}

// Stores a node directly, without the view, and returns its id. `kind` must equal the one given to
// Hosted for the node to appear there, and a parent has to be stored first because its id is
// needed.
QString StoreNode(const QString& name, int kind, const QString& parentId = QString())
{
    auto* node = new qav::entity::jxc::XJxcClassifyEntity(ENTERPRISE, name, QString(), kind);
    if (!parentId.isEmpty())
        node->SetParentId(parentId);
    const QString id = qav::test::Stored(qav::service::jxc::XJxcClassifyService::GetService(), node);
    delete node;
    return id;
}

// Whether the X screen shows, inside `rect` of `widget`, pixels of at least two clearly different
// colours (text over its background).
bool ShowsSomething(QWidget* widget, const QRect& rect)
{
    // Reads the real screen instead of rendering the widget, so the check covers what is actually
    // displayed. `rect` is in the coordinates of `widget`, which is why callers pass the viewport.
    const QPoint origin = widget->mapToGlobal(rect.topLeft());
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), rect.width(), rect.height()).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y) & 0xF0F0F0);
    return colours.size() >= 2;
}

} // namespace

// The same tests for one database type, chosen in the constructor; main runs one instance per
// type.
class TestGeneralClassificationView : public QObject
{
    Q_OBJECT
public:
    explicit TestGeneralClassificationView(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Fixes the language for the run, as the tests compare and send translated texts.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        // If the database cannot be opened, QtTest runs none of the test functions of this
        // instance.
        QVERIFY2(db_.Open(type_, QStringLiteral("classify_view"), qav::test::WarehouseClasses(), &why), qPrintable(why));
    }
    // QtTest calls this before every test function and also before each data row, so the three
    // kinds of savedTreeAndMembersReopen each start from a reset database.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void treeEditingByMenuTypingAndDrop();
    void savedTreeAndMembersReopen_data();
    void savedTreeAndMembersReopen();
    void pickedStorageOfAnotherNodeMoves();
    void deletedNodeLeavesNoRowAndUnfiledMembers();

private:
    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Roots A and B by the menu (B as A's sibling gets sort 1, the number of roots), C under A, names
// typed; B dragged under A reads [A]->[B] and is A's child.
void TestGeneralClassificationView::treeEditingByMenuTypingAndDrop()
{
    Hosted hosted(0);
    QVERIFY(hosted.ok);
    QCOMPARE(hosted.view->GetEntityId(), QStringLiteral("0"));
    QCOMPARE(hosted.view->GetOpenViewCommandType(), 833);
    hosted.Menu(nullptr, NEW_ROOT);
    QCOMPARE(hosted.view->GetRoots().size(), 1);
    QVERIFY(hosted.view->GetIsChanged());
    // A new node is not assumed to be current; the click makes it so, and typing a name depends on
    // that.
    hosted.Click(hosted.Tree()->GetItemList().first());
    QVERIFY(hosted.view->GetCurrentNode());
    hosted.TypeName(QStringLiteral("A"));
    QVERIFY(hosted.Item(QStringLiteral("A")));
    // A is a root, so its sibling becomes a root as well.
    hosted.Menu(hosted.Item(QStringLiteral("A")), NEW_SIBLING);
    QCOMPARE(hosted.view->GetRoots().size(), 2);
    QCOMPARE(hosted.view->GetRoots().last()->GetSort(), 1);
    hosted.Menu(hosted.Item(QStringLiteral("A")), NEW_CHILD);
    XTreeItemBaseEntity* a = hosted.Node(QStringLiteral("A"));
    QCOMPARE(a->GetSubList().size(), 1);
    QCOMPARE(a->GetSubList().first()->GetSort(), 0);
    QCOMPARE(a->GetSubList().first()->GetParentId(), a->GetId());

    // Name the second root B, then move its item under A as the tree's internal move does.
    XTreeItemBaseEntity* b = hosted.view->GetRoots().last();
    // The second root has no known name yet, so its item is found through the entity's id.
    hosted.Click(hosted.Tree()->GetItemById(b->GetId()));
    hosted.TypeName(QStringLiteral("B"));
    auto* itemB = hosted.Tree()->GetItemById(b->GetId());
    auto* itemA = hosted.Tree()->GetItemById(a->GetId());
    // Moving the item changes only the widgets. It leaves the top level before it is added under
    // A, so that it is not listed in two places, and SendDrop then makes the view bring its
    // entities in line with the items.
    hosted.Tree()->takeTopLevelItem(hosted.Tree()->indexOfTopLevelItem(itemB));
    itemA->addChild(itemB);
    emit hosted.Tree()->SendDrop();
    QCOMPARE(itemB->text(0), QStringLiteral("[A]->[B]"));
    QCOMPARE(b->GetParent(), a);
    QCOMPARE(b->GetParentId(), a->GetId());
    // C already holds sort 0 under A, so B comes after it with 1.
    QCOMPARE(b->GetSort(), 1);
    QCOMPARE(hosted.view->GetRoots().size(), 1);
    QVERIFY(!hosted.view->GetRoots().contains(b));
}

void TestGeneralClassificationView::savedTreeAndMembersReopen_data()
{
    // The number goes unchanged to the view's constructor; the row name only labels the test
    // output.
    QTest::addColumn<int>("kind");
    QTest::newRow("warehouses") << 0;
    QTest::newRow("customers") << 1;
    QTest::newRow("departments") << 2;
}

// Root R with child K; two members picked into K; saved and reopened: the same tree, both members
// under K with K's full name, listed under R as well. The screen shows the tree's items and rows.
void TestGeneralClassificationView::savedTreeAndMembersReopen()
{
    QFETCH(int, kind);
    QStringList members;
    // `members` keeps the order of storing, which is also the order of picking below.
    for (const QString& name : {QStringLiteral("甲"), QStringLiteral("乙")}) {
        if (kind == 0) {
            members << StoreStorage(name);
        } else if (kind == 1) {
            auto* customer = new qav::entity::customer::XCustomerEntity(ENTERPRISE, name);
            members << qav::test::Stored(qav::service::customer::XCustomerService::GetService(), customer);
            delete customer;
        } else {
            auto* user = new qav::entity::basics::XUsersEntity(qav::core::XBaseEntity::GetNewId(), name);
            user->SetEnterpriseId(ENTERPRISE);
            members << qav::test::Stored(qav::service::basics::XUsersService::GetService(), user);
            delete user;
        }
    }
    {
        // This view lives in its own block and is destroyed before the second one opens, so what
        // the second shows must have come from the database.
        Hosted hosted(kind);
        QVERIFY(hosted.ok);
        hosted.Menu(nullptr, NEW_ROOT);
        hosted.Click(hosted.Tree()->GetItemList().first());
        hosted.TypeName(QStringLiteral("R"));
        hosted.Menu(hosted.Item(QStringLiteral("R")), NEW_CHILD);
        XTreeItemBaseEntity* child = hosted.view->GetRoots().first()->GetSubList().first();
        hosted.Click(hosted.Tree()->GetItemById(child->GetId()));
        hosted.TypeName(QStringLiteral("K"));
        hosted.Pick(members);
        // Compared without sorting: before a reload the rows stand in the order they were picked.
        QCOMPARE(qav::test::TableRowIds(hosted.Grid()), members);
        // Picking one again is refused with the kind's message.
        hosted.messages.clear();
        hosted.Pick({members.first()});
        // Comparing the whole list demands exactly one message: 10447 for kind 0, 10448 for kind 1
        // and 10446 for kind 2. Clearing the list beforehand keeps earlier messages out.
        QCOMPARE(hosted.messages, QStringList({XLanguage::Tr(kind == 0 ? 10447 : kind == 1 ? 10448 : 10446)}));
        hosted.view->Save();
        QVERIFY(!hosted.view->GetIsChanged());
    }
    Hosted reopened(kind);
    QVERIFY(reopened.ok);
    QCOMPARE(reopened.view->GetRoots().size(), 1);
    XTreeItemBaseEntity* root = reopened.view->GetRoots().first();
    QCOMPARE(root->GetName(), QStringLiteral("R"));
    QCOMPARE(root->GetSubList().size(), 1);
    XTreeItemBaseEntity* child = root->GetSubList().first();
    QCOMPARE(child->GetName(), QStringLiteral("K"));
    reopened.Click(reopened.Tree()->GetItemById(child->GetId()));
    // Read back, the members come in the database's order.
    QStringList expected = members;
    expected.sort();
    QStringList shown = qav::test::TableRowIds(reopened.Grid());
    shown.sort();
    QCOMPARE(shown, expected);
    // The column with the node's full name is 1 for storages but 3 for customers and users.
    const int nodeColumn = kind == 0 ? 1 : 3;
    QCOMPARE(qav::test::TableText(reopened.Grid(), members.last(), nodeColumn), QStringLiteral("[R]->[K]"));
    // R has no members of its own; a node also lists those filed below it, so both of K's appear
    // here.
    reopened.Click(reopened.Tree()->GetItemById(root->GetId()));
    shown = qav::test::TableRowIds(reopened.Grid());
    shown.sort();
    QCOMPARE(shown, expected);

    // Gives the window time to repaint after the last click before the screen is read.
    QTest::qWait(100);
    const QString shot = qav::test::ScreenshotPath(
        QStringLiteral("classification_%1%2.png").arg(kind).arg(db_.GetIsMySql() ? "_mysql" : ""));
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
    for (auto* item : reopened.Tree()->GetItemList())
        QVERIFY2(ShowsSomething(reopened.Tree()->viewport(), reopened.Tree()->visualItemRect(item)),
                 qPrintable(item->text(0)));
    for (auto* row : reopened.Grid()->GetRowList()) {
        // The position in the row list is used as the model row, so both must be in the same
        // order.
        const int r = reopened.Grid()->GetRowList().indexOf(row);
        QRect rect = reopened.Grid()->visualRect(reopened.Grid()->model()->index(r, 1));
        QVERIFY2(ShowsSomething(reopened.Grid()->viewport(), rect), qPrintable(row->GetEntityId()));
    }
}

// A storage filed under another stored node moves to the current node when picked there: it leaves
// that node's list and saves under the new one; a member taken out is unfiled.
void TestGeneralClassificationView::pickedStorageOfAnotherNodeMoves()
{
    const QString x = StoreNode(QStringLiteral("X"), 0);
    const QString y = StoreNode(QStringLiteral("Y"), 0);
    const QString s1 = StoreStorage(QStringLiteral("一号库"), x);
    const QString s2 = StoreStorage(QStringLiteral("二号库"), y);
    const QString s3 = StoreStorage(QStringLiteral("三号库"), y);
    Hosted hosted(0);
    QVERIFY(hosted.ok);
    hosted.Click(hosted.Item(QStringLiteral("Y")));
    QStringList filed = qav::test::TableRowIds(hosted.Grid());
    // Rows loaded from the database have no fixed order, so both sides are sorted before
    // comparing.
    filed.sort();
    QStringList expected{s2, s3};
    expected.sort();
    QCOMPARE(filed, expected);
    hosted.view->Del({s2});
    QCOMPARE(qav::test::TableRowIds(hosted.Grid()), QStringList({s3}));
    hosted.Pick({s1});
    // s3 was left after s2 was taken out, and the picked s1 is appended behind it.
    QCOMPARE(qav::test::TableRowIds(hosted.Grid()), QStringList({s3, s1}));
    hosted.Click(hosted.Item(QStringLiteral("X")));
    // Checked before Save: the storage must leave X in the open view already, not only after a
    // reload.
    QVERIFY(qav::test::TableRowIds(hosted.Grid()).isEmpty());
    hosted.view->Save();
    // Get hands over an entity that the caller must delete, hence the unique_ptr.
    std::unique_ptr<qav::entity::jxc::XStorageEntity> moved(qav::service::jxc::XStorageService::GetService().Get(s1));
    QCOMPARE(moved->GetJxcClassifyId(), y);
    std::unique_ptr<qav::entity::jxc::XStorageEntity> removed(qav::service::jxc::XStorageService::GetService().Get(s2));
    // Taking a storage out of a node keeps its row; only the classification id becomes
    // NULL_STRING.
    QCOMPARE(removed->GetJxcClassifyId(), qav::core::NULL_STRING);
}

// "删除" on a node with a child and two members: after the save no row of either node is left and
// both storages are unfiled.
void TestGeneralClassificationView::deletedNodeLeavesNoRowAndUnfiledMembers()
{
    const QString parent = StoreNode(QStringLiteral("P"), 0);
    const QString child = StoreNode(QStringLiteral("C"), 0, parent);
    const QString s1 = StoreStorage(QStringLiteral("一号库"), parent);
    const QString s2 = StoreStorage(QStringLiteral("二号库"), child);
    Hosted hosted(0);
    QVERIFY(hosted.ok);
    hosted.Click(hosted.Item(QStringLiteral("P")));
    // One storage is filed under P and one under its child C, and P lists both.
    QCOMPARE(qav::test::TableRowIds(hosted.Grid()).size(), 2);
    hosted.Menu(hosted.Item(QStringLiteral("P")), XLanguage::Tr(77));
    // The deleted node was the current one, so the view must let go of it, and the child's item
    // has to disappear along with it.
    QVERIFY(!hosted.view->GetCurrentNode());
    QVERIFY(hosted.Tree()->GetItemList().isEmpty());
    QVERIFY(hosted.Grid()->GetRowList().isEmpty());
    hosted.view->Save();
    QVERIFY(!hosted.view->GetIsChanged());
    auto& nodes = qav::service::jxc::XJxcClassifyService::GetService();
    // Get yields null when there is no row. The unique_ptr frees the entity should one be found
    // after all.
    QVERIFY(std::unique_ptr<qav::entity::jxc::XJxcClassifyEntity>(nodes.Get(parent)) == nullptr);
    QVERIFY(std::unique_ptr<qav::entity::jxc::XJxcClassifyEntity>(nodes.Get(child)) == nullptr);
    for (const QString& id : {s1, s2}) {
        std::unique_ptr<qav::entity::jxc::XStorageEntity> storage(qav::service::jxc::XStorageService::GetService().Get(id));
        // The storages themselves must outlive their nodes, so existence is checked before the id
        // is read.
        QVERIFY(storage);
        QCOMPARE(storage->GetJxcClassifyId(), qav::core::NULL_STRING);
    }
}

// Written out instead of using QTEST_MAIN because two test objects run in one process. The exit
// code is the sum of their failures, so 0 means that both databases passed.
int main(int argc, char** argv)
{
    // Turns off OpenGL integration in Qt's xcb platform plugin. It must be set before QApplication
    // is constructed, because the plugin is loaded there.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestGeneralClassificationView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestGeneralClassificationView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_general_classification_view.moc"
