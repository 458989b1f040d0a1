// The flat item model of an image list.
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/other/x_log.h"
#include <QDebug>

namespace qav::ui::custom {

using qav::core::XILIM_Data;

namespace {
const QString NULL_MARKER = QStringLiteral("Null|*&Null");
}

XImageListItemModel::XImageListItemModel(QObject* parent) : QAbstractItemModel(parent) {}

int XImageListItemModel::rowCount(const QModelIndex&) const { return dataVector.size(); }

int XImageListItemModel::columnCount(const QModelIndex&) const { return 1; }

QModelIndex XImageListItemModel::index(int row, int column, const QModelIndex&) const
{
    return createIndex(row, column);
}

QModelIndex XImageListItemModel::parent(const QModelIndex&) const { return QModelIndex(); }

QVariant XImageListItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !IsRow(index.row()))
        return QVariant();
    const XILIM_Data& record = dataVector.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return record.text;
    case Qt::DecorationRole:
        return Picture(index.row());
    case Qt::ToolTipRole:
        return record.toolTip.isEmpty() ? QVariant() : QVariant(record.toolTip);
    default:
        return QVariant();
    }
}

bool XImageListItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !IsRow(index.row()))
        return false;
    XILIM_Data& record = dataVector[index.row()];
    if (role == Qt::DecorationRole) {
        record.pixmap = Scaled(value.value<QPixmap>());
        emit dataChanged(index, index);
        return true;
    }
    if (role == Qt::EditRole) {
        const QString text = value.toString();
        if (text != record.text) {
            record.text = text;
            emit dataChanged(index, index);
            emit SendItemLabelChanged(record.id, text);
        }
        return true;
    }
    QString shown;
    QDebug(&shown).nospace() << value;
    X_LOG_INFO << QStringLiteral("XImageListItemModel::setData设置未知数据类型：role=%1，值=%2，行=%3")
                      .arg(role)
                      .arg(shown)
                      .arg(index.row());
    return false;
}

Qt::ItemFlags XImageListItemModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags base = QAbstractItemModel::flags(index);
    if (index.isValid())
        base |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return base;
}

Qt::DropActions XImageListItemModel::supportedDropActions() const { return Qt::MoveAction; }

XILIM_Data XImageListItemModel::GetData(const QModelIndex& index) const
{
    if (IsRow(index.row())) {
        Picture(index.row());
        return dataVector.at(index.row());
    }
    XILIM_Data empty;
    empty.id = NULL_MARKER;
    return empty;
}

QString XImageListItemModel::GetId(const QModelIndex& index) const
{
    return IsRow(index.row()) ? dataVector.at(index.row()).id : NULL_MARKER;
}

QModelIndex XImageListItemModel::GetIndex(const QString& id) const
{
    for (int row = 0; row < dataVector.size(); ++row) {
        if (dataVector.at(row).id == id)
            return index(row, 0);
    }
    return QModelIndex();
}

QList<QVariant> XImageListItemModel::GetAllIdList() const
{
    QList<QVariant> ids;
    for (const XILIM_Data& record : dataVector)
        ids.append(record.id);
    return ids;
}

QList<QVariant> XImageListItemModel::GetAllSelectedIdList() const
{
    QList<QVariant> ids;
    for (const XILIM_Data& record : dataVector) {
        if (record.isSelected)
            ids.append(record.id);
    }
    return ids;
}

void XImageListItemModel::InsertData(int row, const XILIM_Data& record)
{
    InsertData(row, QVector<XILIM_Data>{record});
}

void XImageListItemModel::InsertData(int row, const QVector<XILIM_Data>& records)
{
    if (records.isEmpty())
        return;
    if (row < 0 || row > dataVector.size())
        row = dataVector.size();
    beginInsertRows(QModelIndex(), row, row + records.size() - 1);
    for (int i = 0; i < records.size(); ++i) {
        XILIM_Data copy = records.at(i);
        copy.pixmap = Scaled(copy.pixmap);
        dataVector.insert(row + i, copy);
    }
    endInsertRows();
}

void XImageListItemModel::RemoveData(const QString& id)
{
    const QModelIndex found = GetIndex(id);
    if (found.isValid())
        RemoveData(found.row());
}

void XImageListItemModel::RemoveData(int row)
{
    if (!IsRow(row))
        return;
    beginRemoveRows(QModelIndex(), row, row);
    dataVector.removeAt(row);
    endRemoveRows();
}

void XImageListItemModel::RemoveAllData()
{
    if (dataVector.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, dataVector.size() - 1);
    dataVector.clear();
    endRemoveRows();
}

void XImageListItemModel::UpdateAll(const QVector<XILIM_Data>& records)
{
    RemoveAllData();
    InsertData(0, records);
}

void XImageListItemModel::SetItemPixmap(const QString& id, const QPixmap& pixmap)
{
    const QModelIndex found = GetIndex(id);
    if (found.isValid())
        setData(found, pixmap, Qt::DecorationRole);
}

void XImageListItemModel::SetSelection(const QList<QModelIndex>& selected, const QList<QModelIndex>& deselected)
{
    for (const QModelIndex& index : selected) {
        if (index.isValid() && IsRow(index.row()))
            dataVector[index.row()].isSelected = true;
    }
    for (const QModelIndex& index : deselected) {
        if (index.isValid() && IsRow(index.row()))
            dataVector[index.row()].isSelected = false;
    }
}

const QPixmap& XImageListItemModel::Picture(int row) const
{
    XILIM_Data& record = dataVector[row];
    if (record.pixmap.isNull() && pictureSource)
        record.pixmap = Scaled(pictureSource(record));
    return record.pixmap;
}

QPixmap XImageListItemModel::Scaled(const QPixmap& pixmap) const
{
    // A picture already of the item size (a caller's scaled copy) is kept as it is.
    if (pixmap.isNull() || (pixmap.size() == imageSize && aspectRatioMode == Qt::IgnoreAspectRatio))
        return pixmap;
    return pixmap.scaled(imageSize, aspectRatioMode, Qt::SmoothTransformation);
}

} // namespace qav::ui::custom
