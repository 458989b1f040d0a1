// Image list record, model, view, item card, panel with add button, and image label.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_image_list_item_frame.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QDrag>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>

using qav::core::XILIM_Data;
using qav::core::XLanguage;
using qav::test::ShowExposed;
using namespace qav::ui::custom;

namespace {

// A solid fill survives scaling, so reading one pixel is enough to tell which picture a row holds.
// Dark green marks the pictures that come from Record.
QPixmap Picture(int w, int h, const QColor& color = Qt::darkGreen)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// Builds a record with a 50 x 40 picture. An empty text falls back to the id, so a caption cannot
// be left empty through this helper.
XILIM_Data Record(const QString& id, const QString& text = QString(), bool selected = false,
                  const QString& toolTip = QString())
{
    XILIM_Data record;
    record.id = id;
    record.text = text.isEmpty() ? id : text;
    record.pixmap = Picture(50, 40);
    record.isSelected = selected;
    record.toolTip = toolTip;
    return record;
}

// The id lists hold QVariants; plain strings compare easily with the expected lists and print
// readably on failure.
QStringList Ids(const QList<QVariant>& ids)
{
    QStringList out;
    for (const QVariant& id : ids)
        out << id.toString();
    return out;
}

// A synthetic drop reaches a widget only through Qt's drag manager, which only a running QDrag
// feeds; the probe hands the drop to the view's handler directly.
struct XDropProbeView : XImageListView
{
    using XImageListView::XImageListView;
    using XImageListView::dropEvent;
};

// Six items A..F on a grid of three columns.
struct XGridFixture
{
    // These flags give the fixture both reordering by drop and the context menu with its delete
    // entry.
    XDropProbeView view{true, false, false, true, nullptr};

    // A width of 260 holds three cells of 80 pixels and not a fourth, which gives the rows A B C
    // and D E F. Row -1 appends, so the rows follow the order of the loop.
    XGridFixture()
    {
        view.setGridSize(QSize(80, 80));
        view.SetImageSize(QSize(40, 30));
        view.resize(260, 300);
        for (const QString& id : {"A", "B", "C", "D", "E", "F"})
            view.InsertData(-1, Record(id));
    }
    // The rectangle is in viewport coordinates, which is why the events built from it are sent to
    // the viewport and not to the view.
    QRect Rect(int row) const { return view.visualRect(view.GetModel()->GetIndex(row)); }
};

} // namespace

// The model tests need no window; the tests that depend on item positions or real clicks show
// their view first and wait until it is exposed. Menus, message boxes and drags are answered
// through an XModalHook scope, which lasts until the end of the slot that created it.
class TestXImageList : public QObject
{
    Q_OBJECT

private slots:
    void modelScalesEveryPictureThatEntersIt()
    {
        XImageListItemModel model;
        model.InsertData(0, Record(QStringLiteral("a")));
        XILIM_Data huge = Record(QStringLiteral("b"));
        // An extreme shape shows that the picture is stretched to exactly 200 x 160, the model's
        // initial image size, without keeping its proportions.
        huge.pixmap = Picture(4000, 30);
        model.InsertData(1, huge);
        QCOMPARE(model.GetDataVector().at(0).pixmap.size(), QSize(200, 160));
        QCOMPARE(model.GetDataVector().at(1).pixmap.size(), QSize(200, 160));

        model.SetImageSize(QSize(20, 10));
        QCOMPARE(model.GetDataVector().at(0).pixmap.size(), QSize(200, 160)); // stored ones stay
        // Row 5 lies past the end of a two-row model, so the record lands in row 2.
        model.InsertData(5, Record(QStringLiteral("c")));
        // Replacing a picture scales it with the size set now, and scales up as well: 7 x 7
        // becomes 20 x 10.
        model.SetItemPixmap(QStringLiteral("a"), Picture(7, 7));
        QCOMPARE(model.GetDataVector().at(2).pixmap.size(), QSize(20, 10));
        QCOMPARE(model.GetDataVector().at(0).pixmap.size(), QSize(20, 10));
        QCOMPARE(model.data(model.GetIndex(0), Qt::DecorationRole).value<QPixmap>().size(), QSize(20, 10));

        // This way in takes the records as they are, so the caller answers for the picture sizes.
        model.SetDataVector({Record(QStringLiteral("raw"))}); // as given: unscaled
        QCOMPARE(model.GetDataVector().at(0).pixmap.size(), QSize(50, 40));
    }

    // Rows entering without a picture get theirs from the picture source when first asked for,
    // once, scaled to the image size; rows with a picture are scaled on entry as always and never
    // asked for.
    void modelAsksThePictureSourceOnFirstUse()
    {
        XImageListItemModel model;
        QStringList asked;
        model.SetPictureSource([&asked](const XILIM_Data& record) {
            asked << record.id;
            // The picture already has the model's image size, and its colour tells row "b" from
            // the rest.
            return Picture(200, 160, record.id == QLatin1String("b") ? Qt::red : Qt::blue);
        });
        XILIM_Data a = Record(QStringLiteral("a"));
        XILIM_Data b = Record(QStringLiteral("b"));
        a.pixmap = b.pixmap = QPixmap();
        model.InsertData(0, QVector<XILIM_Data>{a, b, Record(QStringLiteral("given"))});
        // Inserting must not call the source; the pictureless rows stay null until something reads
        // them.
        QVERIFY(asked.isEmpty());
        QVERIFY(model.GetDataVector().at(0).pixmap.isNull());
        QCOMPARE(model.GetDataVector().at(2).pixmap.size(), QSize(200, 160));

        // Reads a row through data(), the path a view uses for painting, and so also triggers the
        // source for a row without a picture.
        const auto colour = [&model](int row) {
            return model.data(model.GetIndex(row), Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(1, 1);
        };
        QCOMPARE(colour(1), QColor(Qt::red));
        // The second read is served from the picture kept in the row, so "b" appears only once in
        // the list of requests.
        QCOMPARE(colour(1), QColor(Qt::red));
        // GetData fills in a missing picture just as data() does.
        QCOMPARE(model.GetData(model.GetIndex(0)).pixmap.toImage().pixelColor(1, 1), QColor(Qt::blue));
        QCOMPARE(colour(2), QColor(Qt::darkGreen));
        // The order is that of first use, b before a, not that of the rows.
        QCOMPARE(asked, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));

        // A picture of another size is scaled to the image size, as an entering picture is.
        model.SetPictureSource([](const XILIM_Data&) { return Picture(50, 40, Qt::yellow); });
        // The local record is still pictureless, as the model filled only its own copy. The row is
        // asked for anew although an earlier row with the same id already has a picture.
        model.InsertData(0, a);
        const QPixmap small = model.data(model.GetIndex(0), Qt::DecorationRole).value<QPixmap>();
        QCOMPARE(small.size(), QSize(200, 160));
        // The bottom right pixel is yellow too, so the picture was stretched over the whole area
        // and not placed in a larger empty one.
        QCOMPARE(small.toImage().pixelColor(199, 159), QColor(Qt::yellow));

        model.SetPictureSource({}); // without a source a pictureless row stays so
        model.InsertData(0, a);
        QVERIFY(model.data(model.GetIndex(0), Qt::DecorationRole).value<QPixmap>().isNull());
    }

    void modelInsertsRemovesAndFindsByFirstId()
    {
        XImageListItemModel model;
        model.InsertData(0, QVector<XILIM_Data>{Record("a"), Record("b"), Record("c")});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Both -1 and a row past the end append.
        model.InsertData(-1, Record("x"));
        model.InsertData(1000, Record("y"));
        QCOMPARE(Ids(model.GetAllIdList()), (QStringList{"a", "b", "c", "x", "y"}));
        // Argument 1 of rowsInserted is the first new row. It has to be the row really used, 3 and
        // then 4, because attached views rely on it, and not the -1 or 1000 that was asked for.
        QCOMPARE(inserted.at(0).at(1).toInt(), 3);
        QCOMPARE(inserted.at(1).at(1).toInt(), 4);
        // A block goes in as a whole and in its own order. Ids need not be unique: "a" now stands
        // in rows 0 and 2.
        model.InsertData(1, QVector<XILIM_Data>{Record("m"), Record("a", "second a")});
        QCOMPARE(Ids(model.GetAllIdList()), (QStringList{"a", "m", "a", "b", "c", "x", "y"}));

        // Rows out of range and unknown ids are ignored; the count stays at 7.
        model.RemoveData(50);
        model.RemoveData(-1);
        model.RemoveData(QStringLiteral("none"));
        QCOMPARE(model.GetCount(), 7);
        QCOMPARE(model.GetIndex(QStringLiteral("a")).row(), 0);
        // With a duplicate id only the first row changes, so row 2 keeps its dark green.
        model.SetItemPixmap(QStringLiteral("a"), Picture(3, 3, Qt::red));
        QCOMPARE(model.GetDataVector().at(0).pixmap.toImage().pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(model.GetDataVector().at(2).pixmap.toImage().pixelColor(1, 1), QColor(Qt::darkGreen));
        // Removing by id takes out one row only. The next lookup then finds the second "a", which
        // was hidden behind the first.
        model.RemoveData(QStringLiteral("a"));
        QCOMPARE(model.GetData(model.GetIndex(QStringLiteral("a"))).text, QStringLiteral("second a"));
        QVERIFY(!model.GetIndex(QStringLiteral("none")).isValid());

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Replacing everything announces the removal of the old rows once. The first RemoveAllData
        // adds one more, which makes the two counted below.
        model.UpdateAll({Record("n")});
        QCOMPARE(Ids(model.GetAllIdList()), QStringList{"n"});
        model.RemoveAllData();
        model.RemoveAllData(); // already empty: nothing announced
        QCOMPARE(removed.count(), 2);

        // An invalid index yields a blank record with a marker id instead of failing, so callers
        // have to compare the id to notice that nothing was found.
        const XILIM_Data none = model.GetData(model.index(-1, 0));
        QCOMPARE(none.id, QStringLiteral("Null|*&Null"));
        QVERIFY(none.text.isEmpty() && none.pixmap.isNull() && !none.isSelected && !none.isMoved);
        QCOMPARE(model.GetId(QModelIndex()), QStringLiteral("Null|*&Null"));
    }

    void modelEditsCaptionsAndKeepsSelectedFlags()
    {
        XImageListItemModel model;
        model.InsertData(0, QVector<XILIM_Data>{Record("a", "A", false, "tip"), Record("b", "B", true), Record("c")});
        QCOMPARE(model.data(model.GetIndex(0), Qt::ToolTipRole), QVariant(QStringLiteral("tip")));
        // An empty tool tip is answered with an invalid QVariant, so the view has nothing to show.
        QVERIFY(!model.data(model.GetIndex(1), Qt::ToolTipRole).isValid());
        QVERIFY(!model.data(model.GetIndex(7), Qt::DisplayRole).isValid());
        QVERIFY(model.flags(model.GetIndex(0)).testFlag(Qt::ItemIsEditable));
        QVERIFY(!model.flags(QModelIndex()).testFlag(Qt::ItemIsEditable));

        QSignalSpy changed(&model, &XImageListItemModel::SendItemLabelChanged);
        // Writing the text that is already there succeeds but sends no signal, so listeners are
        // not told of an edit that changed nothing.
        QVERIFY(model.setData(model.GetIndex(0), QStringLiteral("A"), Qt::EditRole));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.setData(model.GetIndex(0), QStringLiteral("new"), Qt::EditRole));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QList<QVariant>{"a", "new"}));
        QVERIFY(!model.setData(model.GetIndex(9), QStringLiteral("x"), Qt::EditRole));

        // The expected message must be registered before the call that logs it, and the test fails
        // if it never comes. Role 0 is Qt::DisplayRole, and the brackets are escaped because the
        // text is a regular expression.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
            "XImageListItemModel::setData设置未知数据类型：role=0，值=QVariant\\(QString, \"shown\"\\)，行=1$")));
        // Captions change through EditRole only; any other write is refused and leaves the record
        // alone.
        QVERIFY(!model.setData(model.GetIndex(1), QStringLiteral("shown"), Qt::DisplayRole));
        QCOMPARE(model.GetData(model.GetIndex(1)).text, QStringLiteral("B"));

        // Plain indexes may be kept here because no row is inserted or removed afterwards.
        const QModelIndex a = model.GetIndex(0), b = model.GetIndex(1), c = model.GetIndex(2);
        // The first list selects and the second deselects. "c" is in both and ends up deselected,
        // the invalid index is skipped, and "b" keeps the flag it came with.
        model.SetSelection({a, c}, {c, QModelIndex()});
        QCOMPARE(Ids(model.GetAllSelectedIdList()), (QStringList{"a", "b"}));
        model.SetSelection({}, {b});
        QCOMPARE(Ids(model.GetAllSelectedIdList()), QStringList{"a"});
    }

    void dropReordersByRowThenColumn_data()
    {
        QTest::addColumn<int>("dx"); // drop point relative to D's top-left corner
        QTest::addColumn<QString>("order");
        // Five pixels into D lies between the left edges of D and E, so B leaves its place and
        // goes in after D.
        QTest::newRow("between D and E") << 5 << "A C D B E F";
        // A point left of the first column sends B to the very front, before A, although the point
        // is level with D.
        QTest::newRow("left of the first column") << -3 << "B A C D E F";
    }
    void dropReordersByRowThenColumn()
    {
        QFETCH(int, dx);
        QFETCH(QString, order);
        XGridFixture f;
        QVERIFY(ShowExposed(&f.view));
        // Both offsets assume this layout. A different wrap would give the drop points another
        // meaning, so the test stops here instead of comparing a wrong order.
        QVERIFY(f.Rect(3).top() > f.Rect(0).top() && f.Rect(3).left() == f.Rect(0).left()); // D under A
        QVERIFY(f.Rect(4).left() > f.Rect(3).left() + 10);                                  // E right of D

        QSignalSpy sorted(&f.view, &XImageListView::SendSort);
        // The mime data below is empty and cannot name the dragged item, so the current index has
        // to.
        f.view.setCurrentIndex(f.view.GetModel()->GetIndex(1)); // B is dragged
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
        const QPoint target = f.Rect(3).topLeft() + QPoint(dx, 5);
        QDropEvent drop(target, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        f.view.dropEvent(&drop);
        QCOMPARE(sorted.count(), 1);
        // The signal maps each id to its new position. Turning the map round gives the ids in
        // order; for the first row, B with value 3 lands in the fourth place. Positions must stay
        // within 0 to 5, the size of the vector.
        const auto map = sorted.at(0).at(0).value<QMap<QString, int>>();
        QVector<QString> got(6);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            got[it.value()] = it.key();
        QCOMPARE(QStringList(got.toList()).join(QLatin1Char(' ')), order);
        QCOMPARE(Ids(f.view.GetAllIdList()).join(' '), QStringLiteral("A B C D E F")); // the owner reorders
    }

    void contextMenuDeletesTheItemItWasOpenedOn()
    {
        XGridFixture f;
        f.view.AppendMenu({QStringLiteral("Rename")});
        QVERIFY(ShowExposed(&f.view));
        QSignalSpy deleted(&f.view, &XImageListView::DelBtnClicked);
        QSignalSpy clicked(&f.view, &XImageListView::SendMenuClicked);
        QString choice;
        bool confirm = false;
        int menus = 0;
        // One hook serves both steps of a deletion: for a menu it returns the text of the entry to
        // choose, for a message box it clicks a button. It captures by reference, so choice and
        // confirm can be changed between openings.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind == XModalHook::Kind::Menu) {
                ++menus;
                // Qt moves a menu opened near a screen edge: its corner now lies over item E.
                auto* menu = qobject_cast<QMenu*>(request.object);
                // A view that looked up the item from the menu's corner would now report E. The
                // ids B and C expected below hold only if the item is taken from the place of the
                // request.
                menu->move(f.view.viewport()->mapToGlobal(f.Rect(4).center()));
                return choice;
            }
            auto* box = qobject_cast<QMessageBox*>(request.object);
            QAbstractButton* button = box->buttons().value(0);
            for (QAbstractButton* b : box->buttons()) {
                // The button is found by its translated caption, so the test does not depend on
                // the language or on the order of the buttons.
                if (b->text() == XLanguage::Tr(confirm ? 15 : 16))
                    button = b;
            }
            // A box with another text or title gets no click, so the deletion expected below would
            // not be confirmed.
            if (box->text() != XLanguage::Tr(10022) || box->windowTitle() != XLanguage::Tr(18))
                return 0;
            button->click();
            return QVariant();
        });
        // Sends the request straight to the viewport, with the same point in local and global
        // form, since a context menu event carries both.
        auto openOn = [&f](int row) {
            const QPoint pos = f.Rect(row).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, f.view.viewport()->mapToGlobal(pos));
            QApplication::sendEvent(f.view.viewport(), &event);
        };

        // This entry leads to the question box; only after the confirming button does the view
        // send DelBtnClicked with the id.
        choice = XLanguage::Tr(77);
        openOn(1);
        QCOMPARE(deleted.count(), 0); // "Cancel"
        confirm = true;
        openOn(1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("B"));
        choice = QStringLiteral("Rename");
        openOn(2);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0), (QList<QVariant>{"Rename", "C"}));
        QCOMPARE(Ids(f.view.GetAllIdList()).size(), 6); // the view removes nothing itself

        // The point is inside the 260 x 300 view but right of the third column and below the
        // second row. No menu may open there, so the count stays at the three openings above.
        const QPoint empty(255, 290);
        QVERIFY(!f.view.indexAt(empty).isValid());
        QContextMenuEvent onNothing(QContextMenuEvent::Mouse, empty, f.view.viewport()->mapToGlobal(empty));
        QApplication::sendEvent(f.view.viewport(), &onNothing);
        QCOMPARE(menus, 3);

        XImageListView plain(false, false, false, false, nullptr);
        plain.InsertData(0, QStringLiteral("z"), Picture(5, 5), QStringLiteral("Z"));
        plain.resize(200, 200);
        QVERIFY(ShowExposed(&plain));
        const QPoint onZ = plain.visualRect(plain.GetModel()->GetIndex(0)).center();
        QContextMenuEvent onItem(QContextMenuEvent::Mouse, onZ, plain.viewport()->mapToGlobal(onZ));
        QApplication::sendEvent(plain.viewport(), &onItem);
        QCOMPARE(menus, 3); // no menu flag, nothing appended: no menu
        // An empty list of entries must not create a menu, or the view would start to open an
        // empty one.
        plain.AppendMenu({});
        QVERIFY(!plain.findChild<QMenu*>());
    }

    void selectionClicksAndFilter()
    {
        XImageListView view(false, false, true, false, nullptr);
        view.resize(400, 300);
        view.InsertData(0, QVector<XILIM_Data>{Record("a", "Red door", true), Record("b", "Blue", false, "Window"),
                                               Record("c", "Green", true)});
        // The flags set in the inserted records become the selection without any click.
        QCOMPARE(Ids(view.GetAllSelectedIdList()), (QStringList{"a", "c"}));
        // Given records, Select follows the flag in each one; given ids, it selects those ids and
        // adds them to what is selected. Unknown ids are ignored.
        view.Select(QVector<XILIM_Data>{Record("b")}); // no flag set: the selection stays
        view.Select(QList<QVariant>{"none"});
        QCOMPARE(Ids(view.GetAllSelectedIdList()), (QStringList{"a", "c"}));
        view.Select(QList<QVariant>{"b"});
        QCOMPARE(Ids(view.GetAllSelectedIdList()), (QStringList{"a", "b", "c"}));

        QVERIFY(ShowExposed(&view));
        QSignalSpy selected(&view, &XImageListView::SendSelect);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.GetModel()->GetIndex(0)).center());
        QCOMPARE(selected.count(), 1);
        // A click toggles the item: "a" was selected, so the signal reports false, and the other
        // selected items are left as they are.
        QCOMPARE(selected.at(0), (QList<QVariant>{"a", false}));
        QCOMPARE(Ids(view.GetAllSelectedIdList()), (QStringList{"b", "c"}));

        // Screen hides the rows that do not match and returns how many stay visible. It looks in
        // captions and tool tips and minds the case, so "window" finds nothing where "Window"
        // finds "b". An empty text shows all rows again.
        QCOMPARE(view.Screen(QStringLiteral("Window")), 1); // found in the tool tip only
        QVERIFY(view.isRowHidden(0) && !view.isRowHidden(1) && view.isRowHidden(2));
        QCOMPARE(view.Screen(QStringLiteral("door")), 1);
        QCOMPARE(view.Screen(QStringLiteral("window")), 0);
        QCOMPARE(view.Screen(QString()), 3);
        QVERIFY(!view.isRowHidden(0));
    }

    void externalDragCarriesTheIdUnderTheKey()
    {
        QStringList texts;
        // The hook notes the text of each drag and answers IgnoreAction, as if the item had been
        // dropped nowhere.
        XModalHook::Scope hook([&texts](const XModalHook::Request& request) -> QVariant {
            if (request.kind == XModalHook::Kind::Drag)
                texts << qobject_cast<QDrag*>(request.object)->mimeData()->text();
            return int(Qt::IgnoreAction);
        });
        XImageListView view(false, false, false, false, nullptr);
        view.InsertData(0, Record(QStringLiteral("m1")));
        view.resize(300, 200);
        QVERIFY(ShowExposed(&view));
        const QPoint onItem = view.visualRect(view.GetModel()->GetIndex(0)).center();
        // The same click is made three times: with dragging off, with dragging on but no key, and
        // with both. Only the last may start a drag.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onItem);
        view.SetIsDrag(true);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onItem);
        QCOMPARE(texts, QStringList{}); // no key yet
        view.SetDragKey(QStringLiteral("material"));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onItem);
        // The payload is a compact JSON object with the drag key as its name and the item's id as
        // its value.
        QCOMPARE(texts, QStringList{QStringLiteral("{\"material\":\"m1\"}")});

        XGridFixture sortable; // reordering views never drag out
        sortable.view.SetIsDrag(true);
        sortable.view.SetDragKey(QStringLiteral("k"));
        QVERIFY(ShowExposed(&sortable.view));
        QTest::mouseClick(sortable.view.viewport(), Qt::LeftButton, {}, sortable.Rect(0).center());
        QCOMPARE(texts.size(), 1);
    }

    void columnsPerRow()
    {
        XGridFixture f;
        // Before the view is shown it answers 1 and not 0, whatever its width.
        QCOMPARE(f.view.GetColCountByItemSize(), 1); // hidden
        QVERIFY(ShowExposed(&f.view));
        QCOMPARE(f.view.GetColCountByItemSize(), 3);
        // Two cells would need 160 pixels, so a width of 120 leaves one column.
        f.view.resize(120, 300);
        QCOMPARE(f.view.GetColCountByItemSize(), 1);
    }

    void itemCardShowsWhatItIsGivenAndReportsClicks()
    {
        // Empty texts hide their labels and an empty button list leaves the button row without
        // even its stretch. The picture is shown in a 100 x 100 label, while GetPixmap still
        // returns the full 300 x 200 one.
        XImageListItemFrame bare(QStringLiteral("k"), Picture(300, 200), QString(), QString(), QString(), {}, nullptr);
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        QVERIFY(bare.GetTitleLabel()->isHidden() && bare.GetSubtitleLabel()->isHidden() &&
                bare.GetDescriptionLabel()->isHidden());
        QCOMPARE(bare.GetButtonLayout()->count(), 0);
        QCOMPARE(bare.GetImageLabel()->size(), QSize(100, 100));
        QCOMPARE(bare.GetPixmap()->size(), QSize(300, 200));

        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // This card is built from a QImage, and gives two buttons the same caption on purpose.
        XImageListItemFrame card(QStringLiteral("k"), image, QStringLiteral("T"), QStringLiteral("S"),
                                 QStringLiteral("D"), {QStringLiteral("Go"), QStringLiteral("Go")}, nullptr);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QVERIFY(card.GetTitleLabel()->font().bold());
        QCOMPARE(card.GetButtonLayout()->count(), 3); // stretch + 2 buttons
        QSignalSpy buttons(&card, &XImageListItemFrame::SendBtnClicked);
        for (QPushButton* button : card.findChildren<QPushButton*>())
            button->click();
        QCOMPARE(buttons.count(), 2);
        // A button is reported by the card's key and its caption only, so a receiver cannot tell
        // two buttons with equal captions apart.
        QCOMPARE(buttons.at(0), buttons.at(1));
        QCOMPARE(buttons.at(0), (QList<QVariant>{"k", "Go"}));

        card.SetSubtitleColor(QStringLiteral("blue"));
        QCOMPARE(card.GetSubtitleLabel()->styleSheet(), QStringLiteral("color:blue;"));
        // The palette shows that the style sheet really took effect, and the title's palette shows
        // that the colour did not spread to the other labels.
        QCOMPARE(card.GetSubtitleLabel()->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QVERIFY(card.GetTitleLabel()->palette().color(QPalette::WindowText) != QColor(Qt::blue));

        QSignalSpy clicked(&card, &XImageListItemFrame::SendClicked);
        QSignalSpy doubled(&card, &XImageListItemFrame::SendDoubleClicked);
        // The clicks go to the picture inside the card, yet the card reports them with its own
        // key.
        QTest::mouseClick(card.GetImageLabel(), Qt::LeftButton);
        QTest::mouseDClick(card.GetImageLabel(), Qt::LeftButton);
        QCOMPARE(doubled.count(), 1);
        // A simulated double click also contains ordinary presses and releases, so only a lower
        // limit is set for the plain clicks.
        QVERIFY(clicked.count() >= 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("k"));
    }

    void panelWithAndWithoutGroupBox()
    {
        // Without the group box and the add button the view is the only thing in the layout and
        // fills the panel with no margins; the title is not used.
        XEnhanceImageListWidget bare(nullptr, QStringLiteral("Pictures"), false, true, true, true, false, true);
        QCOMPARE(bare.layout()->count(), 1);
        QCOMPARE(bare.layout()->itemAt(0)->widget(), bare.GetImageListView());
        QCOMPARE(bare.layout()->contentsMargins(), QMargins());
        // Parts that were not asked for are null, so callers must test these getters before using
        // them.
        QVERIFY(!bare.GetGroupBox() && !bare.GetAddButton());

        XEnhanceImageListWidget boxed(nullptr, QStringLiteral("Pictures"), true, true, true, true, true, true);
        QCOMPARE(boxed.GetGroupBox()->title(), QStringLiteral("Pictures"));
        QCOMPARE(boxed.GetAddButton()->parentWidget(), boxed.GetGroupBox());
        QCOMPARE(boxed.GetImageListView()->parentWidget(), boxed.GetGroupBox());
        // Index 1 leaves the place above the view to the row with the add button.
        QCOMPARE(boxed.GetGroupBox()->layout()->indexOf(boxed.GetImageListView()), 1);
        QCOMPARE(boxed.GetAddButton()->text(), XLanguage::Tr(76));
        QSignalSpy added(&boxed, &XEnhanceImageListWidget::AddBtnClicked);
        QVERIFY(ShowExposed(&boxed));
        QTest::mouseClick(boxed.GetAddButton(), Qt::LeftButton);
        QTest::mouseClick(boxed.GetAddButton(), Qt::LeftButton);
        QCOMPARE(added.count(), 2);
        // The button sits at the left above the pictures.
        QVERIFY(boxed.GetAddButton()->geometry().bottom() < boxed.GetImageListView()->geometry().top());
        QVERIFY(boxed.GetAddButton()->geometry().left() < boxed.GetImageListView()->width() / 4);
    }

    void imageLabelSizesAndClicks()
    {
        XImageLabel empty;
        // A label without a picture answers with an invalid size, a null image and a null pixmap
        // pointer.
        QVERIFY(!empty.GetSize().isValid());
        QVERIFY(empty.GetImage().isNull());
        QVERIFY(!empty.GetPixmap());

        // A width of 100 is fixed through equal minimum and maximum, while -1 leaves the height
        // free. Fixing a side turns on scaled contents; GetSize still tells the picture's own
        // size, 300 x 150.
        XImageLabel fixedWidth(Picture(300, 150), 100, -1, nullptr);
        QCOMPARE(fixedWidth.minimumWidth(), 100);
        QCOMPARE(fixedWidth.maximumWidth(), 100);
        QCOMPARE(fixedWidth.maximumHeight(), QWIDGETSIZE_MAX);
        QVERIFY(fixedWidth.hasScaledContents());
        QCOMPARE(fixedWidth.GetSize(), QSize(300, 150));
        // With -1 for both sides nothing is fixed and the picture is not scaled.
        XImageLabel free(Picture(30, 15), -1, -1, nullptr);
        QVERIFY(!free.hasScaledContents());
        QCOMPARE(free.maximumWidth(), QWIDGETSIZE_MAX);

        XImageLabel label(Picture(40, 20, Qt::red), nullptr);
        QVERIFY(ShowExposed(&label));
        QSignalSpy clicked(&label, &XImageLabel::clicked);
        QSignalSpy doubled(&label, &XImageLabel::SendMouseDoubleClick);
        // Only the left button counts as a click.
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // A click alone opens nothing; the dialog does not exist until OpenClickDetailedDialog is
        // called.
        QVERIFY(!label.GetDetailedDialog());

        label.OpenClickDetailedDialog();
        qav::ui::dialog::XImageDialog* dialog = label.GetDetailedDialog();
        // A second call keeps the existing dialog, so pointers to it stay good.
        label.OpenClickDetailedDialog();
        QCOMPARE(label.GetDetailedDialog(), dialog);
        // The dialog has no parent, so Qt's parent and child ownership does not delete it together
        // with the label.
        QVERIFY(!dialog->GetIsRenderer() && !dialog->isModal() && !dialog->parent());
        // The picture is changed after the dialog was made. The next click must show the new blue
        // one, 60 x 30, and not the red one of 40 x 20.
        label.SetImage(Picture(60, 30, Qt::blue).toImage());
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->GetPixmap().size(), QSize(60, 30));
        QCOMPARE(dialog->GetPixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));

        QTest::mouseDClick(&label, Qt::LeftButton, {}, QPoint(4, 6));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).toPoint(), QPoint(4, 6));
        // The signal carries the point twice, first within the label and then on the screen.
        QCOMPARE(doubled.at(0).at(1).toPoint(), label.mapToGlobal(QPoint(4, 6)));
    }
};

int RunXImageListTests(int argc, char** argv)
{
    TestXImageList test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_image_list.moc"
