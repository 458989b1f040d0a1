// A wrapping grid of pictures with their captions.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_ilim_data.h"
#include <QListView>
#include <QMap>
#include <QPersistentModelIndex>
#include <QVariant>
#include <QVector>

class QMenu;

namespace qav::ui::custom {

class XImageListItemDelegate;
class XImageListItemModel;

// Shows an image list model as a grid, each caption laid out in a few lines at most; depending on
// how it is built it offers a context menu with a confirmed delete entry, caption editing (a click
// on the selected item or F2), single or multiple selection, and either reordering by
// drag (reported as a new order of ids) or dragging an item's id out as a small JSON text. Every
// user action becomes a signal with the item's id; the owner updates its records and refills.
class QAV_CORE_API XImageListView : public QListView
{
    Q_OBJECT
public:
    XImageListView(bool isMenu, bool isEdit, bool isMultiSelect, bool isDragSort, QWidget* parent);
    explicit XImageListView(QWidget* parent = nullptr);
    ~XImageListView() override;

    void InsertData(int row, const qav::core::XILIM_Data& record);
    void InsertData(int row, const QVector<qav::core::XILIM_Data>& records);
    void InsertData(int row, const QString& id, const QPixmap& pixmap, const QString& text);
    void UpdateAll(const QVector<qav::core::XILIM_Data>& records);
    void RemoveData(const QString& id);
    void RemoveAllData();
    void SetItemPixmap(const QString& id, const QPixmap& pixmap);
    void SetImageSize(const QSize& size);
    QSize GetImageSize() const;
    // The length of a caption edited in place, as the form of the listed records bounds their
    // name; 0 (the default) leaves it unbounded. A blank caption is never taken.
    void SetLabelMaxLength(int length);
    int GetLabelMaxLength() const;
    QList<QVariant> GetAllIdList() const;
    QList<QVariant> GetAllSelectedIdList() const;

    // Add to the selection; nothing is ever deselected by these.
    void Select(const QVector<qav::core::XILIM_Data>& records);
    void Select(const QList<QVariant>& ids);
    // Shows the rows whose caption or tool tip contains the text (case-sensitive); the number shown.
    int Screen(const QString& text);
    // How many items fit in one row; at least 1.
    int GetColCountByItemSize() const;
    QMenu* GetMenu();
    void AppendMenu(const QStringList& texts);

    void SetIsDrag(bool on) { isDrag = on; }
    bool GetIsDrag() const { return isDrag; }
    void SetDragKey(const QString& key) { dragKey = key; }
    const QString& GetDragKey() const { return dragKey; }
    void AppendParam(QString key, QVariant value) { paramMap.insert(key, value); }
    const QMap<QString, QVariant>& GetParamMap() const { return paramMap; }
    XImageListItemModel* GetModel() const { return imageModel; }

    // The order of ids that a drop of the row `movedRow` with its top-left corner at `dropPos`
    // makes of items laid out in `rects` (one per row): each id mapped to its new position.
    static QMap<QString, int> GetSortMap(const QList<QString>& ids, QList<QRect> rects, int movedRow,
                                         const QPoint& dropPos);

signals:
    void SendItemLabelChanged(const QString& id, const QString& text);
    void SendMenuClicked(const QString& text, const QString& id);
    void DelBtnClicked(const QString& id);
    void SendSort(const QMap<QString, int>& sortMap);
    void DoubleEntityClicked(const QString& id);
    void SendSelect(const QString& id, bool selected);

protected:
    void dropEvent(QDropEvent* event) override;

protected slots:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private slots:
    void OnItemLabelChanged(const QString& id, const QString& text);
    void OnCustomContextMenuRequested(const QPoint& pos);
    void OnMenuTriggered(QAction* action);
    void OnDoubleClicked(const QModelIndex& index);
    void OnClicked(const QModelIndex& index);
    void OnPressed(const QModelIndex& index);

private:
    bool isMenu = false;
    bool isEdit = false;
    bool isMultiSelect = false;
    bool isDrag = false;
    QString dragKey;
    XImageListItemModel* imageModel = nullptr; // child of the view
    XImageListItemDelegate* captionDelegate = nullptr; // child of the view
    QMenu* menu = nullptr;                // child of the view
    QMap<QString, QVariant> paramMap;
    // The item under the position where the menu was asked for: a menu opened near a screen edge
    // is moved by Qt, so its own position does not tell which item it belongs to.
    QPersistentModelIndex menuIndex;
};

} // namespace qav::ui::custom
