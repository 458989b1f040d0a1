// Tests of a ribbon group: the grid walk, the title strip and separator, badges and the per-command
// operations.
#include "api_cpp/ui/widget/x_action.h"
#include "ui/menutab/x_menutab_widget.h"
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QtTest>

using qav::ui::custom::XToolButton;
using qav::ui::menutab::XMenutabWidget;

// Drives a ribbon group through its public calls and reads the outcome back from the grid, the
// label map, the buttons and a grabbed image. Each test builds its own group, so no state passes
// from one to the next. Inside a test the buttons come first, then InitLayout, then badges by
// command type, and the group is shown before it is grabbed or clicked. The data-driven tests take
// their rows from the matching _data slots, and grid positions are compared as strings made by
// CellOf and Text.
class TstXMenutabWidget : public QObject
{
    Q_OBJECT

private slots:
    void LayoutWalksTheGrid_data();
    void LayoutWalksTheGrid();
    void GroupWithoutButtonsGetsNothing();
    void BadgeRectangleFromTheGrabbedImage_data();
    void BadgeRectangleFromTheGrabbedImage();
    void BadgesWithoutTextOrButtonAreKeptButNotDrawn();
    void ClickPassesOnThenRemovesTheBadge();
    void OperationsActOnTheFirstButtonOfAType();
};

namespace {

struct Cell
{
    int row, column, rowSpan, columnSpan;
};

Cell CellOf(QGridLayout* grid, QWidget* widget)
{
    // These values survive when the grid does not hold the widget, so "(-1,-1 0x0)" in a test row
    // means the button exists but was never placed.
    Cell cell{-1, -1, 0, 0};
    const int index = grid->indexOf(widget);
    if (index >= 0)
        grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    return cell;
}

// Cells are compared as strings so that a failed comparison prints positions: row 0, column 2,
// spanning 3 rows and 1 column reads "(0,2 3x1)".
QString Text(const Cell& c)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(c.row).arg(c.column).arg(c.rowSpan).arg(c.columnSpan);
}

// The bounding box of the pure red pixels of the image.
QRect RedBounds(const QImage& image)
{
    // Starts null and grows by uniting single pixels, so it stays null for an image without pure
    // red.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 0, 0))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool IsRed(QRgb pixel)
{
    // Looser than the exact match in RedBounds, so slightly blended pixels still count:
    // (220,30,30) passes, (255,128,128) does not.
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

void TstXMenutabWidget::LayoutWalksTheGrid_data()
{
    // In these rows size 0 takes a whole column of 3 rows and size 1 a single cell. "columns" is
    // the number of columns the buttons fill, which is also the index of the separator's column.
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("columns");
    // Column 0 is filled from top to bottom before column 1 starts, so the fourth button lands in
    // (0,1).
    QTest::newRow("five small") << QList<int>{1, 1, 1, 1, 1}
                                << QStringList{"(0,0 1x1)", "(1,0 1x1)", "(2,0 1x1)", "(0,1 1x1)", "(1,1 1x1)"} << 2;
    // A big button does not share a column already begun: it moves on to column 1 and rows 1 and 2
    // of column 0 stay empty.
    QTest::newRow("small then big") << QList<int>{1, 0} << QStringList{"(0,0 1x1)", "(0,1 3x1)"} << 2;
    // Three small buttons fill column 1 exactly, and the big one after them must follow in column
    // 2 without an empty column between.
    QTest::newRow("big, three small, big")
        << QList<int>{0, 1, 1, 1, 0}
        << QStringList{"(0,0 3x1)", "(0,1 1x1)", "(1,1 1x1)", "(2,1 1x1)", "(0,2 3x1)"} << 3;
    // The button of size 2 gets no cell and does not advance the walk: the small one after it
    // still lands in column 1.
    QTest::newRow("other size is not placed") << QList<int>{0, 2, 1} << QStringList{"(0,0 3x1)", "(-1,-1 0x0)", "(0,1 1x1)"}
                                              << 2;
}

void TstXMenutabWidget::LayoutWalksTheGrid()
{
    QFETCH(QList<int>, sizes);
    QFETCH(QStringList, cells);
    QFETCH(int, columns);
    // Both passes expect the same cells, because the trailing spacer lies beyond the separator and
    // must not shift anything before it.
    for (bool spacer : {false, true}) {
        XMenutabWidget group(3, QStringLiteral("组"), nullptr);
        QList<XToolButton*> buttons;
        for (int i = 0; i < sizes.size(); ++i)
            buttons.append(group.AddButton(QIcon(), QString::number(i), 100 + i, 1, sizes.at(i), true));
        group.InitLayout(spacer);
        QStringList actual;
        for (XToolButton* button : buttons)
            actual.append(Text(CellOf(group.GetGrid(), button)));
        QCOMPARE(actual, cells);
        QVERIFY(group.GetTitleLabel());
        QCOMPARE(group.GetTitleLabel()->text(), QStringLiteral("组"));
        QCOMPARE(group.GetTitleLabel()->styleSheet(), QStringLiteral("QLabel{background:#b1b1b2;}"));
        // The strip lies in row 3, just below the three button rows, and spans the button columns:
        // three columns give "(3,0 1x3)".
        QCOMPARE(Text(CellOf(group.GetGrid(), group.GetTitleLabel())), QStringLiteral("(3,0 1x%1)").arg(columns));
        // Four rows are the three button rows plus the title row, so the line also runs beside the
        // title.
        QCOMPARE(Text(CellOf(group.GetGrid(), group.GetSeparator())), QStringLiteral("(0,%1 4x1)").arg(columns));
        QCOMPARE(group.GetSeparator()->frameShape(), QFrame::VLine);
        QVERIFY(!group.GetSeparator()->isEnabled());
        // Without a spacer nothing occupies this column and the result is null, which is why the
        // next check tests the pointer before calling spacerItem().
        QLayoutItem* after = group.GetGrid()->itemAtPosition(0, columns + 1);
        QCOMPARE(after && after->spacerItem(), spacer);
        if (spacer)
            QCOMPARE(after->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
}

void TstXMenutabWidget::GroupWithoutButtonsGetsNothing()
{
    XMenutabWidget group(0, QStringLiteral("空"), nullptr);
    // The spacer is asked for on purpose: even then an empty group must get no item at all.
    group.InitLayout(true);
    QVERIFY(!group.GetTitleLabel());
    QVERIFY(!group.GetSeparator());
    QCOMPARE(group.GetGrid()->count(), 0);
}

void TstXMenutabWidget::BadgeRectangleFromTheGrabbedImage_data()
{
    QTest::addColumn<QSize>("buttonSize");
    // Heights whose 30 % is not whole: the badge height is truncated, never rounded.
    QTest::newRow("55 high: 16.5") << QSize(61, 55);
    QTest::newRow("47 high: 14.1") << QSize(50, 47);
    // 39 * 0.3 = 11.7 must give 11, where rounding would give 12. The odd width 47 also halves to
    // 23 by integer division.
    QTest::newRow("39 high: 11.7") << QSize(47, 39);
}

void TstXMenutabWidget::BadgeRectangleFromTheGrabbedImage()
{
    QFETCH(QSize, buttonSize);
    XMenutabWidget group(0, QStringLiteral("组"), nullptr);
    XToolButton* first = group.AddButton(QIcon(), QString(), 10, 1, 0, true);
    // The badge goes on the second button, whose x is not that of the first, so a rectangle placed
    // from the group's corner instead of the button's would be noticed.
    XToolButton* badged = group.AddButton(QIcon(), QString(), 11, 1, 0, true);
    first->setFixedSize(buttonSize);
    badged->setFixedSize(buttonSize);
    group.InitLayout(false);
    group.SetLabel(11, QStringLiteral("7"));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Read only after the window is exposed, since the layout has placed the buttons by then.
    const QRect g = badged->geometry();
    QCOMPARE(g.size(), buttonSize);
    // RGB32 pixels read back as opaque, which the exact comparisons with qRgb() need.
    const QImage image = group.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A 61x55 button at (x, y) gives (x + 30, y), 30 wide and int(16.5) = 16 high.
    const QRect expected(g.x() + g.width() / 2, g.y(), g.width() / 2, int(g.height() * 0.3));
    QCOMPARE(XMenutabWidget::BadgeRect(g), expected);
    // The red outline covers the rectangle's right and bottom edge lines too.
    // Through the badge's middle the red box spans exactly the rectangle's rows and columns (the
    // outline's corners are rounded, so only the middle lines are exact); nothing red lies outside.
    const int cx = expected.center().x();
    const int cy = expected.center().y();
    // Each pair holds the first and last red line found, with -1 for none. Gaps between them, such
    // as the white text, do not matter.
    QPair<int, int> rows{-1, -1};
    QPair<int, int> columns{-1, -1};
    for (int y = 0; y < image.height(); ++y)
        if (IsRed(image.pixel(cx, y)))
            rows = {rows.first < 0 ? y : rows.first, y};
    for (int x = 0; x < image.width(); ++x)
        if (IsRed(image.pixel(x, cy)))
            columns = {columns.first < 0 ? x : columns.first, x};
    QCOMPARE(rows, qMakePair(expected.top(), expected.bottom()));
    QCOMPARE(columns, qMakePair(expected.left(), expected.right()));
    QVERIFY(expected.adjusted(0, 0, 1, 1).contains(RedBounds(image)));
    // The text is white in the middle of the badge.
    bool hasWhite = false;
    for (int y = expected.top(); y <= expected.bottom(); ++y)
        for (int x = expected.left(); x <= expected.right(); ++x)
            hasWhite = hasWhite || image.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY(hasWhite);
}

void TstXMenutabWidget::BadgesWithoutTextOrButtonAreKeptButNotDrawn()
{
    XMenutabWidget group(0, QStringLiteral("组"), nullptr);
    group.AddButton(QIcon(), QStringLiteral("a"), 10, 1, 0, true);
    group.InitLayout(false);
    group.SetLabel(10, QString());
    group.SetLabel(99, QStringLiteral("5"));
    QCOMPARE(group.GetLabelMap(), (QMap<int, QString>{{10, QString()}, {99, QStringLiteral("5")}}));
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QVERIFY(RedBounds(group.grab().toImage().convertToFormat(QImage::Format_RGB32)).isNull());
    // The same type now gets a text. Red in the next grab proves that the null result above came
    // from the labels and not from a check blind to badges.
    group.SetLabel(10, QStringLiteral("1"));
    QVERIFY(!RedBounds(group.grab().toImage().convertToFormat(QImage::Format_RGB32)).isNull());
    QCOMPARE(group.RemoveLabel(10), 1);
    // The result is the number of labels removed, so a repeated call gives 0.
    QCOMPARE(group.RemoveLabel(10), 0);
}

void TstXMenutabWidget::ClickPassesOnThenRemovesTheBadge()
{
    XMenutabWidget group(0, QStringLiteral("组"), nullptr);
    XToolButton* button = group.AddButton(QIcon(), QStringLiteral("a"), 10, 1, 0, true);
    // A second badge on another type shows that the click removes only the clicked button's label.
    group.AddButton(QIcon(), QStringLiteral("b"), 20, 1, 0, true);
    group.InitLayout(false);
    group.SetLabel(10, QStringLiteral("3"));
    group.SetLabel(20, QStringLiteral("4"));
    QList<int> sent;
    QList<bool> badgeWhileSent;
    // Looks at the label map while the signal is being sent, so the order "pass on, then remove"
    // can be checked. An action of another class is recorded as -1 and fails the comparison below.
    connect(&group, &XMenutabWidget::SendTriggered, this, [&](QAction* action) {
        auto* xAction = qobject_cast<qav::ui::custom::XAction*>(action);
        sent.append(xAction ? xAction->GetCommandType() : -1);
        badgeWhileSent.append(group.GetLabelMap().contains(10));
    });
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(sent, QList<int>{10});
    QCOMPARE(badgeWhileSent, QList<bool>{true});
    QCOMPARE(group.GetLabelMap(), (QMap<int, QString>{{20, QStringLiteral("4")}}));
}

void TstXMenutabWidget::OperationsActOnTheFirstButtonOfAType()
{
    XMenutabWidget group(0, QStringLiteral("组"), nullptr);
    XToolButton* plain = group.AddButton(QIcon(), QStringLiteral("a"), 5, 1, 1, true);
    // All three buttons share type 5, but the first is not checkable, so "first of the type" and
    // "first checkable of the type" are different buttons.
    XToolButton* checkable = group.AddButton(QIcon(), QStringLiteral("b"), 5, 1, 1, 0, true, false);
    XToolButton* second = group.AddButton(QIcon(), QStringLiteral("c"), 5, 1, 1, 0, true, false);
    group.InitLayout(false);
    QCOMPARE(plain->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(plain->iconSize(), QSize(16, 16));
    QVERIFY(group.GetIsHave(5));
    QVERIFY(!group.GetIsHave(6));
    group.SetBtnText(5, QStringLiteral("新"));
    group.SetBtnEnabled(5, false);
    QCOMPARE(plain->text(), QStringLiteral("新"));
    QVERIFY(!plain->isEnabled());
    QCOMPARE(checkable->text(), QStringLiteral("b"));
    QVERIFY(checkable->isEnabled());
    // The checked state goes to the first checkable button of the type, button and action alike.
    group.SetBtnChecked(5, true);
    QVERIFY(!plain->isChecked());
    QVERIFY(checkable->isChecked());
    QVERIFY(checkable->GetDefaultAction()->isChecked());
    QVERIFY(!second->isChecked());
    // Takes no type and acts on the whole group, so it also brings back the button disabled alone
    // above.
    group.SetBtnsEnabled(true);
    QVERIFY(plain->isEnabled());
    group.SetBtnsEnabled(false);
    QVERIFY(!plain->isEnabled() && !checkable->isEnabled() && !second->isEnabled());
}

// Supplies main() with a QApplication, which widgets need. The moc include below must stay,
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstXMenutabWidget)
#include "tst_x_menutab_widget.moc"
