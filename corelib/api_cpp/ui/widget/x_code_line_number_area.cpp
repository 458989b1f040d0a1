// Line-number gutter of the code editor.
#include "api_cpp/ui/widget/x_code_line_number_area.h"
#include "api_cpp/ui/widget/x_code_edit.h"

namespace qav::ui::custom {

// Hands both the gutter's width and its painting over to the editor, which is also the parent
// widget, so the editor pointer must not be null.
XCodeLineNumberArea::XCodeLineNumberArea(XCodeEdit* editor) : QWidget(editor), codeEditor(editor) {}

QSize XCodeLineNumberArea::sizeHint() const
{
    return QSize(codeEditor->GetLineNumberAreaWidth(), 0);
}

void XCodeLineNumberArea::paintEvent(QPaintEvent* event)
{
    codeEditor->LineNumberAreaPaintEvent(event);
}

} // namespace qav::ui::custom
