// A modal choice of door/windows of a project, shown as pictures grouped by engineering job.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QVariant>

namespace qav::ui::custom {
class XImageListView;
class XTabWidget;
}

namespace qav::ui::dialog {

// One tab per engineering job with instances, each instance a picture labelled with its code. A
// double-click chooses one and closes with 1; in multi-select mode "确定" closes with 1 and
// GetSelectedIdList gives the ticked instances. The pictures are drawn at the thumbnail size and
// only an icon-sized copy is kept, so hundreds of instances stay small in memory.
class XSelectDoorWindowDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectDoorWindowDialog(const QString& projectId, bool isMultiSelect, const QList<QVariant>& selectedIds,
                            QWidget* parent);
    ~XSelectDoorWindowDialog() override;

    // The double-clicked door/window id, empty before a choice.
    const QString& GetSelectedId() const { return selectedId_; }
    // The ticked ids of every tab, tab by tab (multi-select mode).
    QList<QVariant> GetSelectedIdList() const;
    qav::ui::custom::XTabWidget* GetTabWidget() const { return tabs_; }
    const QList<qav::ui::custom::XImageListView*>& GetImageLists() const { return lists_; }

public slots:
    void ItemDoubleClicked(const QString& strEntityId);
    void YesBtnClicked(bool checked);
    void NoBtnClicked(bool checked);

private:
    void Fill(const QString& projectId, bool isMultiSelect, const QList<QVariant>& selectedIds);

    QString selectedId_;
    qav::ui::custom::XTabWidget* tabs_ = nullptr;
    QList<qav::ui::custom::XImageListView*> lists_;
};

} // namespace qav::ui::dialog
