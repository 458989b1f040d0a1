// Length limit of a text document that cuts only what the last change added.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QObject>
#include <QString>
#include <QTextCursor>

class QMimeData;
class QTextDocument;

namespace qav::ui::custom {

// Keeps a document within a maximum length. When a change makes it too long, the excess is taken
// from the end of the text that change inserted (found by comparing with the text before it), so
// a key typed in the middle of a full script or a long paste never pushes out text that was
// already there. The cut is one edit behind a re-entry guard: the editor's change handler sees
// IsCutting() while the cut's own textChanged arrives.
class QAV_CORE_API XTextLengthLimit : public QObject
{
    Q_OBJECT
public:
    XTextLengthLimit(QTextDocument* document, QObject* parent);

    // Cuts the document to `maxLength` characters; returns true and puts `caret` after the kept
    // part of the change when it cut, false when the text already fits.
    bool Enforce(int maxLength, QTextCursor& caret);
    bool IsCutting() const { return cutting_; }
    // The part of pasted or dropped text that fits into the room a change may take, as new mime
    // data (null when everything fits); `selected` is the length of the text the change replaces.
    static QMimeData* FitMimeData(const QMimeData* source, int maxLength, int length, int selected);

private:
    QTextDocument* document_;
    QString previous_; // the text after the last accepted change
    bool cutting_ = false;
};

} // namespace qav::ui::custom
