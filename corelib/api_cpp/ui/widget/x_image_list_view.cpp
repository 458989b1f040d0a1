// A wrapping grid of pictures with their captions.
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/widget/x_image_list_item_delegate.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QDrag>
#include <QDropEvent>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>

namespace qav::ui::custom {

using qav::core::XILIM_Data;
using qav::core::XLanguage;

XImageListView::XImageListView(bool isMenu, bool isEdit, bool isMultiSelect, bool isDragSort, QWidget* parent)
    : QListView(parent), isMenu(isMenu), isEdit(isEdit), isMultiSelect(isMultiSelect)
{
    // The sort signal's argument type, for queued connections and recorders of the signal.
    static const int sortMapId = qRegisterMetaType<QMap<QString, int>>("QMap<QString,int>");
    Q_UNUSED(sortMapId)
    imageModel = new XImageListItemModel(this);
    connect(imageModel, &XImageListItemModel::SendItemLabelChanged, this, &XImageListView::OnItemLabelChanged);
    setModel(imageModel);
    captionDelegate = new XImageListItemDelegate(this);
    setItemDelegate(captionDelegate);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setSpacing(10);
    setUniformItemSizes(true);
    setWrapping(true);
    setWordWrap(true);
    setLayoutMode(QListView::SinglePass);
    setModelColumn(0);
    setResizeMode(QListView::Adjust);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &XImageListView::OnCustomContextMenuRequested);
    connect(this, &QAbstractItemView::doubleClicked, this, &XImageListView::OnDoubleClicked);
    connect(this, &QAbstractItemView::clicked, this, &XImageListView::OnClicked);
    setEditTriggers(isEdit ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                           : QAbstractItemView::NoEditTriggers);
    setSelectionMode(isMultiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    if (isDragSort) {
        setDragDropMode(QAbstractItemView::InternalMove);
        setAcceptDrops(true);
        setDragEnabled(true);
        setDropIndicatorShown(true);
    } else {
        setMovement(QListView::Static);
        connect(this, &QAbstractItemView::pressed, this, &XImageListView::OnPressed);
    }
    if (isMenu)
        GetMenu()->addAction(XLanguage::Tr(77));
}

XImageListView::XImageListView(QWidget* parent) : XImageListView(true, true, true, true, parent) {}

XImageListView::~XImageListView() = default;

void XImageListView::InsertData(int row, const XILIM_Data& record)
{
    imageModel->InsertData(row, record);
    if (record.isSelected)
        Select(QVector<XILIM_Data>{record});
}

void XImageListView::InsertData(int row, const QVector<XILIM_Data>& records)
{
    imageModel->InsertData(row, records);
    Select(records);
}

void XImageListView::InsertData(int row, const QString& id, const QPixmap& pixmap, const QString& text)
{
    XILIM_Data record;
    record.id = id;
    record.pixmap = pixmap;
    record.text = text;
    InsertData(row, record);
}

void XImageListView::UpdateAll(const QVector<XILIM_Data>& records)
{
    imageModel->UpdateAll(records);
    Select(records);
}

void XImageListView::SetLabelMaxLength(int length) { captionDelegate->SetMaxLength(length); }
int XImageListView::GetLabelMaxLength() const { return captionDelegate->GetMaxLength(); }

void XImageListView::RemoveData(const QString& id) { imageModel->RemoveData(id); }
void XImageListView::RemoveAllData() { imageModel->RemoveAllData(); }
void XImageListView::SetItemPixmap(const QString& id, const QPixmap& pixmap) { imageModel->SetItemPixmap(id, pixmap); }
void XImageListView::SetImageSize(const QSize& size) { imageModel->SetImageSize(size); }
QSize XImageListView::GetImageSize() const { return imageModel->GetImageSize(); }
QList<QVariant> XImageListView::GetAllIdList() const { return imageModel->GetAllIdList(); }
QList<QVariant> XImageListView::GetAllSelectedIdList() const { return imageModel->GetAllSelectedIdList(); }

void XImageListView::Select(const QVector<XILIM_Data>& records)
{
    QItemSelection selection;
    for (const XILIM_Data& record : records) {
        if (!record.isSelected)
            continue;
        const QModelIndex index = imageModel->GetIndex(record.id);
        if (index.isValid())
            selection.select(index, index);
        else
            X_LOG_INFO << QStringLiteral("XImageListView::Select获取索引失败，可能是数据还没有添加到视图中");
    }
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::Select);
}

void XImageListView::Select(const QList<QVariant>& ids)
{
    QItemSelection selection;
    for (const QVariant& id : ids) {
        const QModelIndex index = imageModel->GetIndex(id.toString());
        if (index.isValid())
            selection.select(index, index);
    }
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::Select);
}

int XImageListView::Screen(const QString& text)
{
    int shown = 0;
    const QVector<XILIM_Data>& records = imageModel->GetDataVector();
    for (int row = 0; row < records.size(); ++row) {
        setRowHidden(row, false);
        const XILIM_Data& record = records.at(row);
        if (!text.isEmpty() && !record.text.contains(text, Qt::CaseSensitive) &&
            !record.toolTip.contains(text, Qt::CaseSensitive)) {
            setRowHidden(row, true);
            continue;
        }
        ++shown;
    }
    return shown;
}

int XImageListView::GetColCountByItemSize() const
{
    const int w = viewport()->width();
    if (w <= 0 || !isVisible())
        return 1;
    int g = gridSize().width();
    if (g <= 0)
        g = sizeHintForColumn(0);
    if (g <= 0)
        return 1;
    const int s = gridSize().isEmpty() ? spacing() : 0;
    const int n = (w - s) / (g + s);
    return n >= 2 ? n : 1;
}

QMenu* XImageListView::GetMenu()
{
    if (!menu) {
        menu = new QMenu(this);
        connect(menu, &QMenu::triggered, this, &XImageListView::OnMenuTriggered);
    }
    return menu;
}

void XImageListView::AppendMenu(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    QMenu* target = GetMenu();
    for (const QString& text : texts)
        target->addAction(text);
}

void XImageListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    imageModel->SetSelection(selected.indexes(), deselected.indexes());
}

void XImageListView::OnItemLabelChanged(const QString& id, const QString& text)
{
    emit SendItemLabelChanged(id, text);
}

void XImageListView::OnCustomContextMenuRequested(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !menu || menu->actions().isEmpty())
        return;
    menuIndex = index;
    XModalHook::ExecMenu(menu, viewport()->mapToGlobal(pos));
    menuIndex = QPersistentModelIndex();
}

void XImageListView::OnMenuTriggered(QAction* action)
{
    if (!menuIndex.isValid())
        return;
    const QString id = imageModel->GetId(menuIndex);
    if (action->text() == XLanguage::Tr(77)) {
        XMessageBox box(XLanguage::Tr(18), XLanguage::Tr(10022), QString(), false, this);
        if (XModalHook::Exec(&box) == QMessageBox::Yes)
            emit DelBtnClicked(id);
        return;
    }
    emit SendMenuClicked(action->text(), id);
}

void XImageListView::OnDoubleClicked(const QModelIndex& index)
{
    if (index.isValid())
        emit DoubleEntityClicked(imageModel->GetId(index));
}

void XImageListView::OnClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const XILIM_Data record = imageModel->GetData(index);
    if (record.id != QStringLiteral("Null|*&Null"))
        emit SendSelect(record.id, record.isSelected);
}

void XImageListView::OnPressed(const QModelIndex& index)
{
    if (!isDrag || !index.isValid() || dragKey.isEmpty())
        return;
    auto* mime = new QMimeData;
    mime->setText(qav::core::XJsonTool::JsonObjectToString(QJsonObject{{dragKey, imageModel->GetId(index)}}));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    XModalHook::ExecDrag(drag, Qt::MoveAction, Qt::MoveAction);
}

void XImageListView::dropEvent(QDropEvent* event)
{
    QListView::dropEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    QList<QString> ids;
    QList<QRect> rects;
    for (int row = 0; row < imageModel->GetCount(); ++row) {
        ids.append(imageModel->GetId(imageModel->GetIndex(row)));
        rects.append(visualRect(imageModel->GetIndex(row)));
    }
    emit SendSort(GetSortMap(ids, rects, current.row(), event->pos()));
}

// The moved item first finds its row (by top edges), then its column (by left edges); the others
// keep their relative order.
QMap<QString, int> XImageListView::GetSortMap(const QList<QString>& ids, QList<QRect> rects, int movedRow,
                                              const QPoint& dropPos)
{
    QList<XILIM_Data> order;
    for (int row = 0; row < ids.size() && row < rects.size(); ++row) {
        XILIM_Data entry;
        entry.id = ids.at(row);
        entry.rect = rects.at(row);
        if (row == movedRow) {
            entry.rect.moveTopLeft(dropPos);
            entry.isMoved = true;
        }
        order.append(entry);
    }
    auto moveBy = [&order](auto edge) {
        int at = -1;
        for (int i = 0; i < order.size(); ++i) {
            if (order.at(i).isMoved)
                at = i;
        }
        if (at < 0)
            return;
        const XILIM_Data moved = order.takeAt(at);
        const int key = edge(moved.rect);
        int pos = at;
        while (pos > 0 && edge(order.at(pos - 1).rect) > key)
            --pos;
        if (pos == at) {
            while (pos < order.size() && edge(order.at(pos).rect) < key)
                ++pos;
        }
        order.insert(pos, moved);
    };
    moveBy([](const QRect& r) { return r.top(); });
    moveBy([](const QRect& r) { return r.left(); });

    QMap<QString, int> sortMap;
    for (int i = 0; i < order.size(); ++i)
        sortMap.insert(order.at(i).id, i);
    return sortMap;
}

} // namespace qav::ui::custom
