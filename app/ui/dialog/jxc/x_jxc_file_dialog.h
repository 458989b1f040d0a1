// The voucher (attachment) dialog of purchase-sale-inventory documents.
#pragma once
#include <QDialog>
#include <QList>
#include <QString>

class QListWidget;

namespace qav::ui::dialog {

// The attachments of one or more documents, given as pairs of source type and source id. This
// form lists the stored attachments by name; uploading, downloading, renaming and deleting come
// with the attachment work of the cloud file endpoints. Run with exec() through the modal hook;
// the caller destroys it.
class XJxcFileDialog : public QDialog
{
    Q_OBJECT
public:
    XJxcFileDialog(const QString& enterpriseId, int sourceType, const QString& sourceId, bool editable,
                   QWidget* parent);
    XJxcFileDialog(const QString& enterpriseId, const QList<int>& sourceTypes, const QList<QString>& sourceIds,
                   bool editable, QWidget* parent);

    bool GetIsEditable() const { return editable_; }
    QListWidget* GetFileList() const { return files_; }

private:
    bool editable_;
    QListWidget* files_;
};

} // namespace qav::ui::dialog
