// A modal choice of window types, shown as pictures grouped by brand and series.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

namespace qav::ui::custom {
class XImageListView;
class XTabWidget;
}

namespace qav::ui::dialog {

// One outer tab per door/window brand (and a last one, "无品牌", for the series without brand),
// inside it one tab of pictures per series with window types. In single mode a double-click
// chooses and closes with 1; in multi-select mode "确定" closes with 1 and the ticked pictures of
// every tab are the choice.
class XSelectSeriesWindowTypeDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectSeriesWindowTypeDialog(bool multiSelect, const QList<QVariant>& preselectedIds, QWidget* parent);
    ~XSelectSeriesWindowTypeDialog() override;

    // Single mode: the double-clicked id (an empty id when none); multi-select: the ticked ids, outer
    // tab by outer tab and inner tab by inner tab.
    QList<QVariant> GetSelectedIdList() const;
    qav::ui::custom::XTabWidget* GetTabWidget() const { return tabs_; }
    const QList<qav::ui::custom::XImageListView*>& GetImageLists() const { return lists_; }

public slots:
    void YesBtnClicked(bool checked);
    void NoBtnClicked(bool checked);
    void ItemDoubleClicked(const QString& strEntityId);

private:
    void Fill(const QList<QVariant>& preselectedIds);

    bool multiSelect_;
    QString chosenId_;
    qav::ui::custom::XTabWidget* tabs_ = nullptr;
    QList<qav::ui::custom::XImageListView*> lists_;
};

} // namespace qav::ui::dialog
