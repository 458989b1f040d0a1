// A read-only log of coloured lines that stays fast at tens of thousands of lines.
#include "ui/custom/x_message_log_edit.h"
#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qav::ui::custom {

namespace {
// Marks the paragraphs that hold a line; the empty paragraph of a cleared document has none.
constexpr int LINE_STATE = 1;
} // namespace

XMessageLogEdit::XMessageLogEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    viewport()->setMouseTracking(true);
}

void XMessageLogEdit::AppendLine(const QString& text, const QColor& colour, const QString& linkHref,
                                 const QString& linkText, bool shown)
{
    QScrollBar* bar = verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum();
    QTextDocument* doc = document();
    // A hidden line after others changes nothing on screen: the layout's size and update signals,
    // which make the view walk back over the hidden lines at the end to find a screenful, stay quiet.
    // (Hiding the first paragraph does change the line count.)
    const QSignalBlocker quiet(shown || doc->blockCount() == 1 ? nullptr : doc->documentLayout());
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (doc->blockCount() > 1 || doc->firstBlock().userState() == LINE_STATE)
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextCharFormat format;
    format.setForeground(colour);
    cursor.insertText(text, format);
    if (!linkHref.isEmpty()) {
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(linkHref);
        link.setFontUnderline(true);
        link.setForeground(palette().link());
        cursor.insertText(linkText, link);
    }
    QTextBlock block = cursor.block();
    block.setUserState(LINE_STATE);
    if (!shown) {
        block.setVisible(false);
        block.setLineCount(0);
    }
    cursor.endEditBlock();
    if (atBottom && shown)
        ScrollToNewest();
}

void XMessageLogEdit::ShowLines(const std::function<bool(int)>& shown)
{
    int line = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block.userState() != LINE_STATE)
            continue;
        const bool visible = shown(line++);
        if (block.isVisible() == visible)
            continue;
        block.setVisible(visible);
        // A paragraph laid out before keeps its line count; one never laid out counts one line
        // until it is painted.
        block.setLineCount(visible ? qMax(1, block.layout()->lineCount()) : 0);
    }
    DocumentSizeChanged();
    viewport()->update();
    ScrollToNewest();
}

QString XMessageLogEdit::ShownText() const
{
    QStringList lines;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block.userState() == LINE_STATE && block.isVisible())
            lines << block.text();
    }
    return lines.join(QLatin1Char('\n'));
}

// The view's scroll range counts the shown lines only and lays out the last screenful itself, so
// the end of the bar shows the newest shown line in full.
void XMessageLogEdit::ScrollToNewest()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// Hiding and showing paragraphs changes the document's line count without an edit; the view's
// scroll range follows the layout's size signal.
void XMessageLogEdit::DocumentSizeChanged()
{
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    emit layout->documentSizeChanged(layout->documentSize());
}

void XMessageLogEdit::mousePressEvent(QMouseEvent* event)
{
    pressedAnchor = event->button() == Qt::LeftButton ? anchorAt(event->pos()) : QString();
    QPlainTextEdit::mousePressEvent(event);
}

void XMessageLogEdit::mouseMoveEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    viewport()->setCursor(anchorAt(event->pos()).isEmpty() ? Qt::IBeamCursor : Qt::PointingHandCursor);
}

void XMessageLogEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || pressedAnchor.isEmpty())
        return;
    const QString anchor = pressedAnchor;
    pressedAnchor.clear();
    if (anchor == anchorAt(event->pos()) && !textCursor().hasSelection())
        emit anchorClicked(QUrl(anchor));
}

// Hidden lines lie between the shown ones in the document; a copy takes only what the user sees.
QMimeData* XMessageLogEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QStringList parts;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (!block.isVisible())
            continue;
        const int from = qMax(start - block.position(), 0);
        const int to = qMin(end - block.position(), block.length() - 1);
        parts << block.text().mid(from, to - from);
    }
    auto* data = new QMimeData();
    data->setText(parts.join(QLatin1Char('\n')));
    return data;
}

} // namespace qav::ui::custom
