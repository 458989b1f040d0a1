// The flat item model of an image list.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_ilim_data.h"
#include <QAbstractItemModel>
#include <QSize>
#include <QVector>
#include <functional>

namespace qav::ui::custom {

// Keeps the picture records of an image list, one per row, scales every picture that enters it to
// one image size, lets captions be edited in place and keeps a selected flag per record. With a
// picture source, rows may enter without a picture and get it when a view first asks for it.
class QAV_CORE_API XImageListItemModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit XImageListItemModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;

    int GetCount() const { return rowCount(); }
    // A copy of the row's record; for a row out of range a default record with the null-marker id.
    qav::core::XILIM_Data GetData(const QModelIndex& index) const;
    QString GetId(const QModelIndex& index) const;
    QModelIndex GetIndex(const QString& id) const;
    QModelIndex GetIndex(int row) const { return index(row, 0); }
    QList<QVariant> GetAllIdList() const;
    QList<QVariant> GetAllSelectedIdList() const;

    // A row outside 0 .. count appends.
    void InsertData(int row, const qav::core::XILIM_Data& record);
    void InsertData(int row, const QVector<qav::core::XILIM_Data>& records);
    void RemoveData(const QString& id);
    void RemoveData(int row);
    void RemoveAllData();
    void UpdateAll(const QVector<qav::core::XILIM_Data>& records);
    // Replaces the records as they are (unscaled) and tells attached views nothing.
    void SetDataVector(const QVector<qav::core::XILIM_Data>& records) { dataVector = records; }
    void SetItemPixmap(const QString& id, const QPixmap& pixmap);
    // Sets the flags of rows among `selected`, then clears those of rows among `deselected`.
    void SetSelection(const QList<QModelIndex>& selected, const QList<QModelIndex>& deselected);

    const QSize& GetImageSize() const { return imageSize; }
    // Applies to pictures that enter later; stored pictures keep their size.
    void SetImageSize(const QSize& size) { imageSize = size; }
    // The records as stored: a row not yet shown under a picture source has no picture.
    const QVector<qav::core::XILIM_Data>& GetDataVector() const { return dataVector; }

    using PictureSource = std::function<QPixmap(const qav::core::XILIM_Data&)>;
    // A row without a picture gets one from `source` the first time a view (or GetData) asks for
    // it, scaled to the image size as every entering picture is (one already of that size is kept
    // as returned). A long list then loads and scales only the pictures it paints. An empty source
    // leaves such rows without a picture.
    void SetPictureSource(PictureSource source) { pictureSource = std::move(source); }

signals:
    void SendItemLabelChanged(const QString& id, const QString& text);

private:
    bool IsRow(int row) const { return row >= 0 && row < dataVector.size(); }
    QPixmap Scaled(const QPixmap& pixmap) const;
    // The row's picture, asked of the picture source first when the row has none.
    const QPixmap& Picture(int row) const;

    // Mutable: a row's picture is filled in from the picture source on first use.
    mutable QVector<qav::core::XILIM_Data> dataVector;
    PictureSource pictureSource;
    QSize imageSize = QSize(200, 160);
    Qt::AspectRatioMode aspectRatioMode = Qt::IgnoreAspectRatio;
};

} // namespace qav::ui::custom
