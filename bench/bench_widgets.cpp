// Editor widgets: caret move and key press in a 5,000-line script, completer update per key in a
// combo box of 10,000 items. Prints milliseconds against the targets (20 ms and 50 ms).
#include "api_cpp/ui/widget/x_code_edit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <cstdio>
#include <functional>

using qav::ui::custom::XCodeEdit;
using qav::ui::custom::XComboBox;

namespace {

// Runs the step `count` times, each followed by the event processing that paints its result,
// and returns the mean time of one step in milliseconds.
double MeanMs(int count, const std::function<void(int)>& step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        step(i);
        QApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1e6 / count;
}

void Key(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void BenchCodeEdit()
{
    QString script;
    for (int i = 0; i < qav::bench::Sized(5000, 2600); ++i)
        script += QStringLiteral("\tframe.width_%1 = frame.height * 0.5 + sash%1;\n").arg(i);
    XCodeEdit edit(nullptr, script, QStringLiteral("content"), 0, 999999);
    edit.resize(1000, 700);
    edit.show();
    QApplication::processEvents();
    QTextDocument* doc = edit.document();
    // "frame.height" stands on every line: the word highlight covers the whole document.
    const double common = MeanMs(qav::bench::Sized(50, 2), [&](int i) {
        QTextCursor cursor(doc->findBlockByNumber(100 + i * 97));
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 22);
        edit.setTextCursor(cursor);
    });
    // "sash123" stands on one line only.
    const double rare = MeanMs(qav::bench::Sized(50, 2), [&](int i) {
        QTextCursor cursor(doc->findBlockByNumber(100 + i * 97));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::MoveAnchor, 3);
        edit.setTextCursor(cursor);
    });
    QTextCursor middle(doc->findBlockByNumber(2500));
    middle.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, 22);
    edit.setTextCursor(middle);
    const double key = MeanMs(qav::bench::Sized(50, 2), [&](int) { Key(&edit, Qt::Key_X, QStringLiteral("x")); });
    std::printf("XCodeEdit, %d lines (target < 20 ms each)\n", doc->blockCount() - 1);
    std::printf("  caret move, word on every line: %.2f ms\n", common);
    std::printf("  caret move, word on one line:   %.2f ms\n", rare);
    std::printf("  key press in the middle:         %.2f ms\n", key);
}

void BenchComboBox()
{
    XComboBox box;
    QStringList items;
    for (int i = 0; i < qav::bench::Sized(10000, 100); ++i)
        items << QStringLiteral("Profile %1 white").arg(i);
    box.addItems(items);
    box.show();
    QApplication::processEvents();
    box.lineEdit()->clear();
    const QString typed = QStringLiteral("ile 12");
    const double perKey = MeanMs(typed.size(), [&](int i) {
        const QChar c = typed.at(i);
        Key(box.lineEdit(), c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode()), QString(c));
    });
    std::printf("XComboBox, %d items (target < 50 ms per key)\n", box.count());
    std::printf("  completer update per key: %.2f ms (%d offered for \"%s\")\n", perKey,
                box.GetCompleter()->completionCount(), qPrintable(box.lineEdit()->text()));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchCodeEdit();
    BenchComboBox();
    return 0;
}
