// Plain-text editor of window-type scripts.
#include "api_cpp/ui/widget/x_code_edit.h"
#include "api_cpp/ui/widget/x_code_line_number_area.h"
#include "api_cpp/ui/widget/x_text_length_limit.h"
#include <QKeyEvent>
#include <QMimeData>
#include <memory>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <limits>

namespace qav::ui::custom {

namespace {
// Edits script text with a line-number strip, tab indentation, find and replace and a maximum
// length. Two highlights share the editor's one list of extra selections: the caret's line with
// the matches of the word there, and the hits of a find; showsFindHits_ tells which is on display.
// TextUserEdited goes out at once after key presses, replacements and indenting, while TextEdited
// waits for the focus to leave and needs isModified_. The length is held in OnTextChanged and, for
// inserted mime data, beforehand in insertFromMimeData.
const QColor LINE_COLOR = QColor(Qt::darkGray).lighter(160);
const QColor FIND_COLOR = QColor(Qt::blue).lighter(160);

bool IsWordChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '.' || u == '_';
}

QTextEdit::ExtraSelection LineSelection(const QTextCursor& at, const QColor& color)
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(color);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = at;
    // Qt paints a full-width format across the whole line only when its cursor has no selection.
    selection.cursor.clearSelection();
    return selection;
}
} // namespace

XCodeEdit::XCodeEdit(QWidget* parent, const QString& text, const QString& propertyName, int minLength,
                     int maxLength)
    : QPlainTextEdit(parent), propertyName_(propertyName), maxLength_(maxLength), minLength_(minLength)
{
    lineNumberArea_ = new XCodeLineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &XCodeEdit::UpdateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &XCodeEdit::UpdateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &XCodeEdit::HighlightCurrentLine);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &XCodeEdit::OnScrolled);
    setViewportMargins(GetLineNumberAreaWidth(), 0, 0, 0);
    HighlightCurrentLine();
    // Set before textChanged is connected, so the initial text does not pass through
    // OnTextChanged; that slot also uses limit_, which must exist by then.
    setPlainText(text);
    limit_ = new XTextLengthLimit(document(), this);
    connect(this, &QPlainTextEdit::textChanged, this, &XCodeEdit::OnTextChanged);
}

XCodeEdit::XCodeEdit(QWidget* parent) : XCodeEdit(parent, QString(), QString(), 0, std::numeric_limits<int>::max())
{
}

XCodeEdit::~XCodeEdit() = default;

int XCodeEdit::GetLineNumberAreaWidth() const
{
    int digits = 1;
    // One digit more for each division by ten: 250 lines go 250, 25, 2 and give three digits.
    for (int max = qMax(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    return 3 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void XCodeEdit::UpdateLineNumberAreaWidth(int)
{
    setViewportMargins(GetLineNumberAreaWidth(), 0, 0, 0);
}

void XCodeEdit::UpdateLineNumberArea(const QRect& rect, int dy)
{
    if (dy != 0)
        lineNumberArea_->scroll(0, dy);
    else
        lineNumberArea_->update(0, rect.y(), lineNumberArea_->width(), rect.height());
    // An update that covers the whole viewport also sets the margin anew.
    if (rect.contains(viewport()->rect()))
        UpdateLineNumberAreaWidth(0);
}

void XCodeEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    // The margin only keeps the space free; the strip is a widget of its own and has to be placed
    // there at each resize.
    lineNumberArea_->setGeometry(QRect(cr.left(), cr.top(), GetLineNumberAreaWidth(), cr.height()));
}

// Paints on lineNumberArea_, so it may run only within that widget's own paint event. Starting at
// the first visible block, the bottom of each block becomes the top of the next, until one lies
// below the area to repaint.
void XCodeEdit::LineNumberAreaPaintEvent(QPaintEvent* event)
{
    QPainter painter(lineNumberArea_);
    painter.fillRect(event->rect(), Qt::lightGray);
    QTextBlock block = firstVisibleBlock();
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + int(blockBoundingRect(block).height());
    painter.setPen(Qt::black);
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.drawText(0, top, lineNumberArea_->width(), fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top = bottom;
        bottom = top + int(blockBoundingRect(block).height());
    }
}

// Grows from the caret to both sides while IsWordChar holds: in "a.run(x)" with the caret after
// "ru" it gives "a.run". Digits end a word, and a caret touching no word character gives an empty
// string.
QString XCodeEdit::GetWordAtCaret() const
{
    const QTextCursor cursor = textCursor();
    const QString line = cursor.block().text();
    const int column = cursor.positionInBlock();
    int begin = column;
    while (begin > 0 && IsWordChar(line.at(begin - 1)))
        --begin;
    int end = column;
    while (end < line.length() && IsWordChar(line.at(end)))
        ++end;
    return line.mid(begin, end - begin);
}

// Runs when the caret moves, which ends the display of find hits.
void XCodeEdit::HighlightCurrentLine()
{
    showsFindHits_ = false;
    HighlightWordAtCaret();
}

void XCodeEdit::OnScrolled()
{
    // Word matches are collected only around the visible lines, so scrolling needs a new pass;
    // find hits cover the whole document and stay.
    if (!showsFindHits_)
        HighlightWordAtCaret();
}

void XCodeEdit::HighlightWordAtCaret()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (!isReadOnly()) {
        selections.append(LineSelection(textCursor(), LINE_COLOR));
        // One screen of lines above and below the visible ones.
        const int page = qMax(1, viewport()->height() / qMax(1, fontMetrics().lineSpacing()));
        const int firstVisible = firstVisibleBlock().blockNumber();
        FindRowByKeyInLines(GetWordAtCaret(), LINE_COLOR, selections, firstVisible - page, firstVisible + 2 * page);
    }
    setExtraSelections(selections);
}

void XCodeEdit::FindRowByKey(const QString& key, const QColor& color, QList<QTextEdit::ExtraSelection>& list)
{
    FindRowByKeyInLines(key, color, list, 0, blockCount() - 1);
}

void XCodeEdit::FindRowByKeyInLines(const QString& key, const QColor& color, QList<QTextEdit::ExtraSelection>& list,
                                    int first, int last)
{
    // An empty key would match at the same place again and again, and the inner loop would never
    // end.
    if (key.isEmpty())
        return;
    QTextCharFormat format;
    format.setBackground(color);
    format.setProperty(QTextFormat::FullWidthSelection, true);
    QTextDocument* doc = document();
    // Case-sensitive substrings, each search going on after the previous hit, line by line.
    for (QTextBlock block = doc->findBlockByNumber(qMax(0, first)); block.isValid() && block.blockNumber() <= last;
         block = block.next()) {
        const QString text = block.text();
        // Hits do not overlap: "aa" is found twice in "aaaa", at 0 and 2.
        for (int at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + key.length())) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(doc);
            // No selection is made, so the format colours the whole line; ReplaceKey relies on the
            // position being the hit's end and counts back from it.
            selection.cursor.setPosition(block.position() + at + key.length()); // the end of the hit
            selection.format = format;
            list.append(selection);
        }
    }
}

void XCodeEdit::FindKey(const QString& key)
{
    QList<QTextEdit::ExtraSelection> hits;
    FindRowByKey(key, FIND_COLOR, hits);
    if (hits.isEmpty()) {
        // Null, not merely empty: ReplaceKey tests isNull to learn that nothing was found.
        lastFindKey_ = QString();
        findIndex_ = 0;
    } else if (key == lastFindKey_) {
        // The same key again moves to the next hit and wraps round: with three hits, index 2 is
        // followed by 0. The modulo also keeps the index in range when edits have left fewer hits.
        findIndex_ = (findIndex_ + 1) % hits.size();
    } else {
        lastFindKey_ = key;
        findIndex_ = 0;
    }
    if (!hits.isEmpty())
        setTextCursor(hits.at(findIndex_).cursor);
    setExtraSelections(hits); // replaces the line highlight that the caret move has just drawn
    showsFindHits_ = true;    // until the caret moves again
}

void XCodeEdit::ReplaceKey(const QString& key, const QString& replacement)
{
    // A new key, or none yet: find it first, so that its first hit is the current one.
    if (lastFindKey_.isNull() || key != lastFindKey_)
        FindKey(key);
    // Still null after the search: the key is empty or does not occur.
    if (lastFindKey_.isNull())
        return;
    // The hits are collected again instead of read from the extra selections, which hold the line
    // highlight once the caret has moved: only the key itself is ever deleted.
    QList<QTextEdit::ExtraSelection> hits;
    FindRowByKey(key, FIND_COLOR, hits);
    // The text may have changed since the find, leaving fewer hits than the remembered index
    // needs.
    if (findIndex_ >= 0 && findIndex_ < hits.size()) {
        QTextCursor cursor = hits.at(findIndex_).cursor;
        // Selects from the hit's end back to its start, so that insertText replaces exactly the
        // key.
        cursor.setPosition(cursor.position() - key.length(), QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
    }
    SendUserEdited();
    FindKey(key);
}

void XCodeEdit::OnTextChanged()
{
    // Set for changes made by code as well as by typing.
    isModified_ = true;
    if (limit_->IsCutting())
        return; // the cut's own change
    QTextCursor caret;
    if (limit_->Enforce(maxLength_, caret))
        setTextCursor(caret);
}

void XCodeEdit::SetTextNotSendEdited(const QString& text)
{
    setPlainText(text);
    // Cleared after setPlainText, whose textChanged has just set it through OnTextChanged; the
    // other way round, the next loss of focus would send TextEdited.
    isModified_ = false;
}

void XCodeEdit::SendUserEdited()
{
    emit TextUserEdited(QVariant(toPlainText()));
}

void XCodeEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (isModified_) {
        // Cleared before the signal, so a receiver that makes the editor lose focus again causes
        // no second TextEdited.
        isModified_ = false;
        emit TextEdited(QVariant(toPlainText()));
    }
}

// Counts leading tabs only; an indent of spaces gives 0.
int XCodeEdit::GetLineIndentCount(QTextCursor cursor)
{
    const QString line = cursor.block().text();
    int count = 0;
    while (count < line.length() && line.at(count) == QLatin1Char('\t'))
        ++count;
    return count;
}

// Adds or removes one tab at the start of each line the selection touches, as a single undo step.
// A line that merely begins where the selection ends is left alone: in "ab", "cd" with 0 to 3
// selected, the first tab moves both the end and the start of "cd" to 4, and the loop stops.
void XCodeEdit::SelectedCodeIndent(bool indent)
{
    const QTextCursor current = textCursor();
    if (current.position() == current.anchor())
        return;
    const int start = qMin(current.position(), current.anchor());
    int end = qMax(current.position(), current.anchor());
    QTextCursor work(document());
    work.beginEditBlock();
    work.setPosition(start);
    work.movePosition(QTextCursor::StartOfBlock);
    while (work.position() < end) {
        if (indent) {
            work.insertText(QStringLiteral("\t"));
            // The end moves with the text, so it keeps marking the same place.
            ++end;
        } else {
            const int lineStart = work.position();
            // On an empty line this selects the line break, which is no tab and therefore stays.
            work.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            if (work.selectedText() == QLatin1String("\t")) {
                work.removeSelectedText();
                --end;
            } else {
                work.setPosition(lineStart);
            }
        }
        // NextBlock cannot leave the last line; without this exit, indenting would insert tabs
        // there endlessly, as the end grows with each one.
        if (!work.block().next().isValid())
            break;
        work.movePosition(QTextCursor::NextBlock);
    }
    work.endEditBlock();
    SendUserEdited();
}

void XCodeEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    // Tested before the plain Tab below, which does not look at modifiers and would indent a
    // selection instead.
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Tab) {
        SelectedCodeIndent(false);
        return;
    }
    if (key == Qt::Key_Escape)
        emit SendEsc();
    if (key == Qt::Key_Tab && textCursor().hasSelection()) {
        SelectedCodeIndent(true);
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Counted before the base class splits the line; afterwards the caret stands on the new
        // line. Enter at the end of a line with two leading tabs starts the next one with two.
        const int tabs = GetLineIndentCount(textCursor());
        if (tabs > 0) {
            QPlainTextEdit::keyPressEvent(event);
            textCursor().insertText(QString(tabs, QLatin1Char('\t')));
            SendUserEdited();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
    // Sent after every key that gets this far, arrow keys and Escape included, so receivers cannot
    // take it as proof of a change.
    SendUserEdited();
}

void XCodeEdit::insertFromMimeData(const QMimeData* source)
{
    // characterCount includes the final paragraph separator, 1 for an empty document, hence the
    // minus one. The selected length is passed too, as the insertion replaces the selection. A
    // null result means that the source goes in as it is.
    const std::unique_ptr<QMimeData> fitted(XTextLengthLimit::FitMimeData(
        source, maxLength_, document()->characterCount() - 1, textCursor().selectedText().length()));
    QPlainTextEdit::insertFromMimeData(fitted ? fitted.get() : source);
}

} // namespace qav::ui::custom
