// How an image list lays out and edits one caption.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QStyledItemDelegate>

namespace qav::ui::custom {

// Lays out an item's caption in at most CAPTION_LINES lines under its picture, a longer one ended
// with an ellipsis, so that no caption (a name stored before names were bounded) can grow the
// items out of the view. Edits a caption in the line edit of the forms and hands the model only the
// name that XNameLength lets through for the length its list gives; the word goes to the
// enclosing view (a tool tip outside a view).
class QAV_CORE_API XImageListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int CAPTION_LINES = 2;

    explicit XImageListItemDelegate(QObject* parent = nullptr);

    // The length a caption may take; 0 leaves it unbounded.
    void SetMaxLength(int length) { maxLength_ = length; }
    int GetMaxLength() const { return maxLength_; }

    // `text` as it is laid out in lines of `width` pixels: the first CAPTION_LINES lines of it, the
    // last ended with an ellipsis when more follows; line breaks are laid out as spaces.
    static QString Caption(const QString& text, const QFont& font, int width);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int maxLength_ = 0;
};

} // namespace qav::ui::custom
