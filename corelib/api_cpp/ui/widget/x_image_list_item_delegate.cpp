// How an image list lays out and edits one caption.
#include "api_cpp/ui/widget/x_image_list_item_delegate.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/tool/x_name_length.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include <QFontMetrics>
#include <QTextLayout>
#include <QToolTip>

namespace qav::ui::custom {

XImageListItemDelegate::XImageListItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QString XImageListItemDelegate::Caption(const QString& text, const QFont& font, int width)
{
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QChar::LineSeparator, QLatin1Char(' '));
    if (width <= 0)
        return flat;
    const QFontMetrics metrics(font);
    QTextLayout layout(flat, font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QString shown;
    for (int n = 0; n < CAPTION_LINES; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (n == CAPTION_LINES - 1) {
            shown += metrics.elidedText(flat.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        shown += flat.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return shown;
}

void XImageListItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The caption wraps under the picture, in its width; an item without a picture takes the width
    // of a short name.
    const int width = option->decorationSize.width() > 0 ? option->decorationSize.width()
                                                         : option->fontMetrics.averageCharWidth() * 24;
    option->text = Caption(option->text, option->font, width);
}

QWidget* XImageListItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Unbounded while typing: the commit cuts the name and says so after the editor has closed,
    // where the word stays to be read (a tool tip of the editor would close with it). Without an
    // input history: a caption is a record's name, not an entry to be offered again.
    auto* editor = new XLineEdit(parent, QVariant(QString()), QStringLiteral("name"), QVariant(), QVariant(), true);
    editor->setFrame(false);
    // No multi-line pop-up: the list closes its editor when the focus leaves it for a dialog.
    editor->SetIsMultEdit(false);
    return editor;
}

void XImageListItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    if (auto* line = qobject_cast<XLineEdit*>(editor))
        line->selectAll();
}

void XImageListItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<XLineEdit*>(editor);
    if (!line)
        return QStyledItemDelegate::setModelData(editor, model, index);
    QString name = XLineEdit::OneLineText(line->text());
    qav::core::XInfo info;
    const bool kept = qav::core::XNameLength::Fit(name, maxLength_, info);
    if (kept)
        model->setData(index, name, Qt::EditRole);
    if (info.GetIsEmpty())
        return;
    if (auto* view = qav::ui::view::XBaseView::FindView(line))
        emit view->SendCommandMsg(info);
    else
        QToolTip::showText(line->mapToGlobal(QPoint(0, line->height())), info.GetInfo(), line->parentWidget());
}

} // namespace qav::ui::custom
