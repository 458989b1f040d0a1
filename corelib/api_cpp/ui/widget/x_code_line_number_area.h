// Line-number gutter of the code editor.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QWidget>

namespace qav::ui::custom {

class XCodeEdit;

// Paints the line numbers of its editor, which owns it and tells it its width.
class QAV_CORE_API XCodeLineNumberArea : public QWidget
{
public:
    explicit XCodeLineNumberArea(XCodeEdit* editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    XCodeEdit* codeEditor;
};

} // namespace qav::ui::custom
