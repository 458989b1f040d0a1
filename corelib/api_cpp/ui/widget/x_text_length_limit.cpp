// Length limit of a text document that cuts only what the last change added.
#include "api_cpp/ui/widget/x_text_length_limit.h"
#include <QMimeData>
#include <QTextDocument>

namespace qav::ui::custom {

XTextLengthLimit::XTextLengthLimit(QTextDocument* document, QObject* parent)
    : QObject(parent), document_(document), previous_(document->toPlainText())
{
}

bool XTextLengthLimit::Enforce(int maxLength, QTextCursor& caret)
{
    const QString current = document_->toPlainText();
    const int length = current.length();
    const int excess = length - qMax(0, maxLength);
    if (excess <= 0) {
        previous_ = current;
        return false;
    }
    // The inserted text lies between the parts that the change left alone at both ends.
    const int shorter = qMin(length, previous_.length());
    int prefix = 0;
    while (prefix < shorter && current.at(prefix) == previous_.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix && current.at(length - 1 - suffix) == previous_.at(previous_.length() - 1 - suffix))
        ++suffix;
    int end = length - suffix;
    int start = end - excess;
    if (start < prefix) {
        // The change added less than the excess (the maximum was lowered): cut the document's end.
        end = length;
        start = length - excess;
    }
    cutting_ = true;
    QTextCursor cursor(document_);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cutting_ = false;
    previous_ = document_->toPlainText();
    caret = QTextCursor(document_);
    caret.setPosition(start);
    return true;
}

QMimeData* XTextLengthLimit::FitMimeData(const QMimeData* source, int maxLength, int length, int selected)
{
    if (!source || !source->hasText())
        return nullptr;
    const QString text = source->text();
    const int room = qMax(0, maxLength - (length - selected));
    if (text.length() <= room)
        return nullptr;
    auto* fitted = new QMimeData();
    fitted->setText(text.left(room));
    return fitted;
}

} // namespace qav::ui::custom
