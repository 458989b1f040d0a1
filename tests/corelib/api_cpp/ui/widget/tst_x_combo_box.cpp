// Combo boxes: contains filter, choice by user or program, items by value, caret, multi-select, the
// layout of long lists.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "x_counting_delegate.h"
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QWheelEvent>

using qav::test::ShowActive;
using qav::ui::custom::XComboBox;
using qav::ui::custom::XComboBoxWidget;
using qav::ui::custom::XMultComboBox;

namespace {
QStringList Offered(QCompleter* completer)
{
    QStringList texts;
    QAbstractItemModel* model = completer->completionModel();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

// Picks a row in the open drop-down list with the keyboard: the row made current, then Return.
void ChooseWithKeyboard(QComboBox* box, int row)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}
} // namespace

class TestXComboBox : public QObject
{
    Q_OBJECT
private slots:
    void completerOffersItemsContainingTheTextInAnyCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("an") << "an" << QStringList{"Banana", "Mango"};
        QTest::newRow("AN") << "AN" << QStringList{"Banana", "Mango"};
        QTest::newRow("pl") << "pl" << QStringList{"apple"};
    }
    void completerOffersItemsContainingTheTextInAnyCase()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        XComboBox box;
        box.addItems({"Banana", "apple", "Mango"});
        QVERIFY(ShowActive(&box));
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), typed);
        QCOMPARE(box.GetCompleter()->completionPrefix(), typed);
        QCOMPARE(Offered(box.GetCompleter()), offered);
        QVERIFY(box.isEditable());
        QVERIFY(qobject_cast<QListView*>(box.view()));
    }

    void userChoiceIsToldFromTheProgramsSelection()
    {
        XComboBox box;
        box.addItem(QStringLiteral("one"), 1);
        box.addItem(QStringLiteral("none"));
        box.addItem(QStringLiteral("three"), 3);
        QVERIFY(ShowActive(&box));
        QStringList order;
        connect(&box, &XComboBox::SendActivated, &box, [&order](int row) { order << QStringLiteral("A%1").arg(row); });
        connect(&box, QOverload<int>::of(&XComboBox::SendUserChanged), &box,
                [&order](int row) { order << QStringLiteral("U%1").arg(row); });
        connect(&box, QOverload<>::of(&XComboBox::SendUserChanged), &box, [&order] { order << QStringLiteral("U"); });
        // Chosen in the open list with the keyboard: a mouse click into a pop-up list is timed by
        // the X server and not reliably taken while parallel GUI tests load it.
        ChooseWithKeyboard(&box, 2);
        QTRY_COMPARE(order, (QStringList{"A2", "U2", "U"}));
        QCOMPARE(box.currentIndex(), 2);
        order.clear();
        ChooseWithKeyboard(&box, 1); // no user data: only the user-changed signals
        QTRY_COMPARE(order, (QStringList{"U1", "U"}));

        order.clear();
        QSignalSpy indexChanged(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
        box.SetCurrentIndex(0);
        box.SetCurrentIndexByUserData(3);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(indexChanged.count(), 2); // Qt's own signals still fire
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral(
            "^\\[信息:.*:SetCurrentIndexByUserData\\] 项 QVariant\\(int, 7\\) 不在下拉列表中$")));
        box.SetCurrentIndexByUserData(7);  // no row carries 7: the row stays, nothing sent, one log line
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(indexChanged.count(), 2);
        QCOMPARE(order, QStringList{});
    }

    // A table builds hundreds of boxes at once: none makes its pop-up windows while it is built, and
    // the lists work as ever once needed (the drop-down list chooses, the completer offers matches).
    void popupListsAreMadeWhenFirstNeeded()
    {
        auto windows = [](const QWidget& box) {
            int n = 0;
            for (const QWidget* child : box.findChildren<QWidget*>())
                n += child->isWindow() ? 1 : 0;
            return n;
        };
        QWidget parent;
        auto* box = new XComboBox(&parent);
        box->addItem(QStringLiteral("Banana"), 1);
        box->addItem(QStringLiteral("apple"), 2);
        QCOMPARE(windows(*box), 0);
        QVERIFY(ShowActive(&parent));
        QSignalSpy activated(box, &XComboBox::SendActivated);
        ChooseWithKeyboard(box, 1);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(box->currentData(), QVariant(2));
        QVERIFY(qobject_cast<QListView*>(box->view()));
        QCOMPARE(box->view()->model()->rowCount(), 2);
        // Keys typed into the box offer the matches in a list of rows of one height.
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->lineEdit()->clear();
        QTest::keyClicks(box, QStringLiteral("an"));
        QCOMPARE(Offered(box->GetCompleter()), QStringList{QStringLiteral("Banana")});
        auto* popup = qobject_cast<QListView*>(box->GetCompleter()->popup());
        QVERIFY(popup);
        QVERIFY(popup->uniformItemSizes());
    }

    void updateItemListsTheEntriesInKeyOrder()
    {
        XComboBox box;
        box.addItem(QStringLiteral("old"), 9);
        QSignalSpy activated(&box, &XComboBox::SendActivated);
        box.UpdateItem({{QVariant(2), QStringLiteral("b")}, {QVariant(1), QStringLiteral("a")}});
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("a"));
        QCOMPARE(box.itemData(0), QVariant(1));
        QCOMPARE(box.itemText(1), QStringLiteral("b"));
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(activated.count(), 0);
        // The completer still works on the box's model.
        QCOMPARE(box.GetCompleter()->model(), box.model());
    }

    void caretStaysWhereTheUserTyped_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("x") << int(Qt::Key_X) << "abxcd" << 3;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "acd" << 1;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "abd" << 2;
        QTest::newRow("Left") << int(Qt::Key_Left) << "abcd" << 1;
    }
    void caretStaysWhereTheUserTyped()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, caret);
        XComboBox box;
        box.addItems({"abcd", "abcde"});
        QVERIFY(ShowActive(&box));
        box.setEditText(QStringLiteral("abcd"));
        box.lineEdit()->setCursorPosition(2);
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.currentText(), text);
        QCOMPARE(box.lineEdit()->cursorPosition(), caret);
    }

    void wheelChangesNothingAndReadOnlyTakesNoFocus()
    {
        XComboBox box;
        box.addItems({"a", "b", "c"});
        box.SetCurrentIndex(1);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
        QCOMPARE(box.currentIndex(), 1);
        box.SetReadOnly();
        QVERIFY(!box.isEditable());
        QCOMPARE(box.focusPolicy(), Qt::NoFocus);
    }

    void colourChooserShowsSwatches()
    {
        QList<QString> names{QStringLiteral("#ff0000"), QStringLiteral("green"), QStringLiteral("nocolour")};
        XComboBox box(names);
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemData(0, Qt::DecorationRole).value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(box.itemData(1, Qt::DecorationRole).value<QColor>(), QColor(QStringLiteral("green")));
        QVERIFY(!box.itemData(2, Qt::DecorationRole).isValid()); // listed, without swatch
        QCOMPARE(box.iconSize(), QSize(20, 20));
        QSignalSpy plain(&box, QOverload<>::of(&XComboBox::SendUserChanged));
        QSignalSpy withRow(&box, QOverload<int>::of(&XComboBox::SendUserChanged));
        emit box.activated(1);
        QCOMPARE(withRow.count(), 1);
        QCOMPARE(plain.count(), 0);
    }

    void titledBoxHidesAnEmptyTitle()
    {
        XComboBoxWidget widget{QString()};
        QVERIFY(widget.GetComboBox());
        QVERIFY(widget.GetTitleLabel()->isHidden());
        widget.SetTtitle(QStringLiteral("Colour"));
        QVERIFY(!widget.GetTitleLabel()->isHidden());
        QCOMPARE(widget.GetTitleLabel()->text(), QStringLiteral("Colour"));
    }

    void multiSelectTogglesAndReportsTheTickedValues()
    {
        XMultComboBox box;
        box.UpdateItem({{QVariant(3), QStringLiteral("three")}, {QVariant(1), QStringLiteral("one")}});
        QCOMPARE(box.itemText(0), QStringLiteral("one"));
        QVERIFY(!box.GetIsSelected(0) && !box.GetIsSelected(1));
        QVERIFY(ShowActive(&box));
        QSignalSpy selected(&box, &XMultComboBox::SendCurSelected);
        ChooseWithKeyboard(&box, 0);
        QTRY_COMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toList(), QList<QVariant>{1});
        QTRY_VERIFY(box.view()->isVisible()); // reopened for the next tick
        ChooseWithKeyboard(&box, 0);
        QTRY_COMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).toList(), QList<QVariant>{});
        ChooseWithKeyboard(&box, 0);
        QTRY_COMPARE(selected.count(), 3);
        box.hidePopup();

        box.SetAllItemSelected({QVariant(3)});
        QCOMPARE(box.GetSelectedValues(), QList<QVariant>{3});
        box.SetItemSelected(42); // no entry holds 42
        QCOMPARE(box.GetSelectedValues(), QList<QVariant>{3});
        box.ClearAllSelected();
        QCOMPARE(box.GetSelectedValues(), QList<QVariant>{});
        QCOMPARE(selected.count(), 3); // the setters report nothing

        box.AppendItem(QStringLiteral("again one"), 1, true); // marks the earlier entry of value 1
        QVERIFY(box.GetIsSelected(0));
        QVERIFY(!box.GetIsSelected(2));
    }

    // Appending many entries at once leaves the box as appending them one by one: the same rows and
    // a repeated value unticks its first entry, also one ticked before the batch.
    void multiSelectBatchAppendMatchesSingleAppends()
    {
        const QList<QString> texts{"a", "b", "again a", "c", "again all"};
        const QList<QString> values{"1", "2", "1", "3", "*"};
        XMultComboBox single;
        XMultComboBox batch;
        for (XMultComboBox* box : {&single, &batch})
            box->AppendItem(QStringLiteral("all"), QStringLiteral("*"), true);
        for (int i = 0; i < texts.size(); ++i)
            single.AppendItem(texts.at(i), values.at(i), false);
        batch.AppendItems(texts, values);
        auto rows = [](const XMultComboBox& box) {
            QStringList shown;
            for (int row = 0; row < box.count(); ++row)
                shown << box.itemText(row) + QLatin1Char('=') + box.itemData(row).toString()
                        + (box.GetIsSelected(row) ? QStringLiteral("+") : QStringLiteral("-"));
            return shown;
        };
        QCOMPARE(rows(batch), rows(single));
        QCOMPARE(rows(batch), QStringList({"all=*-", "a=1-", "b=2-", "again a=1-", "c=3-", "again all=*-"}));
        // An entry of another value type leaves the search to each single append.
        XMultComboBox mixed;
        XMultComboBox mixedSingle;
        for (XMultComboBox* box : {&mixed, &mixedSingle})
            box->AppendItem(QStringLiteral("number"), 7, true);
        mixed.AppendItems({QStringLiteral("seven")}, {QStringLiteral("7")});
        mixedSingle.AppendItem(QStringLiteral("seven"), QStringLiteral("7"), false);
        QCOMPARE(rows(mixed), rows(mixedSingle));
    }
    // A restyled box of a long list measures a few rows, not each entry, and is as wide as a text of
    // some length, not as its longest entry (both kinds); a short list keeps its longest entry's
    // width, and shortened again it gets it back. The long list still opens with every entry and picks.
    void longListsAreStyledWithoutMeasuringEachEntry_data()
    {
        QTest::addColumn<bool>("ticks");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("isLong");
        QTest::newRow("one choice, 2,000 entries") << false << 2000 << true;
        QTest::newRow("ticks, 2,000 entries") << true << 2000 << true;
        QTest::newRow("one choice, 20 entries") << false << 20 << false;
    }
    void longListsAreStyledWithoutMeasuringEachEntry()
    {
        QFETCH(bool, ticks);
        QFETCH(int, entries);
        QFETCH(bool, isLong);
        QWidget parent;
        auto* box = ticks ? static_cast<QComboBox*>(new XMultComboBox(&parent)) : new XComboBox(&parent);
        const QString longText(200, QLatin1Char('W'));
        for (int i = 0; i < entries; ++i)
            box->addItem(i == 3 ? longText : QStringLiteral("entry %1").arg(i), i);
        QVERIFY(ShowActive(&parent));
        auto* counter = new qav::test::XCountingDelegate(box->view()->itemDelegate(), box);
        box->view()->setItemDelegate(counter);
        parent.setStyleSheet(QStringLiteral("QComboBox { padding: 1px; }"));
        QApplication::processEvents();
        if (isLong)
            QVERIFY2(counter->GetAsked() <= 10, qPrintable(QString::number(counter->GetAsked())));
        const int longWidth = box->fontMetrics().horizontalAdvance(longText);
        QCOMPARE(box->sizeHint().width() >= longWidth, !isLong);

        ChooseWithKeyboard(box, entries - 1);
        QCOMPARE(box->view()->model()->rowCount(), entries);
        if (ticks) {
            QTRY_COMPARE(static_cast<XMultComboBox*>(box)->GetSelectedValues(), QList<QVariant>{entries - 1});
            box->hidePopup();
        } else {
            QTRY_COMPARE(box->currentData(), QVariant(entries - 1));
            QCOMPARE(box->currentText(), QStringLiteral("entry %1").arg(entries - 1));
        }
        // Emptied down to a short list, the box measures its entries again.
        while (box->count() > 5)
            box->removeItem(box->count() - 1);
        QVERIFY(box->sizeHint().width() >= longWidth);
    }
};

int RunXComboBoxTests(int argc, char** argv)
{
    TestXComboBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_combo_box.moc"
