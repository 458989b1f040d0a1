// Floating panel with the extra editors of one table row.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QFrame>

class QGridLayout;

namespace qav::ui::custom {

// A frameless, always-on-top two-column form (caption, widget) that a table row opens from its "+"
// button; the row owns it.
class QAV_CORE_API XTableRowExtendFrame : public QFrame
{
    Q_OBJECT
public:
    explicit XTableRowExtendFrame(QWidget* parent = nullptr);
    ~XTableRowExtendFrame() override;

    // Adds a row: the caption on the left, the widget (which becomes a child of the panel) beside it.
    void AppendWidget(const QString& caption, QWidget* widget);
    int GetRowCount() const { return rowCount_; }
    QGridLayout* GetLayout() const { return layout_; }

private:
    QGridLayout* layout_;
    int rowCount_ = 0;
};

} // namespace qav::ui::custom
