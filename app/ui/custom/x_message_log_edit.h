// A read-only log of coloured lines that stays fast at tens of thousands of lines.
#pragma once
#include <QPlainTextEdit>
#include <QUrl>
#include <functional>

namespace qav::ui::custom {

// Shows a message log: each line one paragraph of coloured plain text with an optional link at its
// end. A line is appended without parsing markup, and filtering hides and shows paragraphs in place
// instead of rebuilding the document, so neither costs more with many lines already kept. A click on
// a link emits anchorClicked; copying takes the shown lines only.
class XMessageLogEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit XMessageLogEdit(QWidget* parent);

    // Appends one line: text in colour, then linkText as a link to linkHref when linkHref is not
    // empty. A line not shown stays hidden until ShowLines shows it. Scrolls along when the view
    // showed the newest line.
    void AppendLine(const QString& text, const QColor& colour, const QString& linkHref, const QString& linkText,
                    bool shown);
    // Shows line i (counted from 0 since the last clear) exactly when shown(i); then scrolls to the
    // newest shown line.
    void ShowLines(const std::function<bool(int)>& shown);
    // The shown lines' text, one a line.
    QString ShownText() const;
    void ScrollToNewest();

signals:
    void anchorClicked(const QUrl& link);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void DocumentSizeChanged();

    // The link under the last left press, emitted when the release falls on the same link.
    QString pressedAnchor;
};

} // namespace qav::ui::custom
