// A modal choice of door/windows of a project, shown as pictures grouped by engineering job.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QVariant>
#include <memory>
#include <vector>

namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::ui::custom {
class XImageListView;
class XTabWidget;
}

namespace qav::ui::dialog {

// One tab per engineering job with instances, each instance a picture labelled with its code. A
// double-click chooses one and closes with 1; in multi-select mode "确定" closes with 1 and
// GetSelectedIdList gives the ticked instances. A picture is drawn when its list first paints it (a
// tab never opened draws none), at the thumbnail size, and only an icon-sized copy is kept, so
// hundreds of instances open at once and stay small in memory.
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
    // The icon of the instance `id`, drawn at the thumbnail size; empty for an unknown id.
    QPixmap Icon(const QString& id, const QSize& icon);

    QString selectedId_;
    qav::ui::custom::XTabWidget* tabs_ = nullptr;
    QList<qav::ui::custom::XImageListView*> lists_;
    QSize thumbnail_;
    // The instances shown, with their pictures, kept for drawing the icons as they are painted.
    std::vector<std::unique_ptr<qav::entity::doorwindow::XDoorWindowEntity>> instances_;
    QHash<QString, qav::entity::doorwindow::XDoorWindowEntity*> byId_;
    // The icon every instance without pictures shows (the placeholder), made once per icon size.
    QPixmap placeholderIcon_;
    QSize placeholderIconSize_;
};

} // namespace qav::ui::dialog
