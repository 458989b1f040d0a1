// Drop-down list in which several entries are ticked at once.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QComboBox>
#include <QIcon>
#include <QMap>
#include <QVariant>

namespace qav::ui::custom {

// Each entry shows a tick or an empty box; choosing one toggles it, reopens the list and reports
// the data values of all ticked entries. The setters report nothing.
class QAV_CORE_API XMultComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit XMultComboBox(QWidget* parent = nullptr);
    ~XMultComboBox() override;

    void AppendItem(const QString& text, const QVariant& data, bool isSelected);
    // AppendItem(texts[i], values[i], false) for every i, with one pass over the list's rows instead
    // of a search of all rows per entry.
    void AppendItems(const QList<QString>& texts, const QList<QString>& values);
    void UpdateItem(const QMap<QVariant, QString>& items);
    void SetItemSelected(int value);
    void SetAllItemSelected(const QList<QVariant>& values);
    void ClearAllSelected();
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }
    // The data values of the ticked entries, in row order.
    QList<QVariant> GetSelectedValues() const;
    bool GetIsSelected(int row) const;

    static const int SELECTED_ROLE = Qt::UserRole + 1;

signals:
    void SendCurSelected(const QList<QVariant>& values);

private:
    void UpdateIndexStatus(int row);
    void SetRowState(int row, bool selected);

    QIcon unselectedIcon_;
    QIcon selectedIcon_;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
