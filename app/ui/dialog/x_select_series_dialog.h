// A modal choice of one of the enterprise's series.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QString>

namespace qav::entity::doorwindow {
class XSeriesEntity;
}
namespace qav::ui::custom {
class XComboBox;
}

namespace qav::ui::dialog {

// Chooses one of the current enterprise's series from a combo box ("name(brand)"), starting on the
// given one or the first. A user who may edit series finds an add entry that stores a new series
// and puts it first, chosen. The choice is always the entry shown; "确定" accepts only a record id.
class XSelectSeriesDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectSeriesDialog(const QString& title, const QString& seriesId, QWidget* parent);
    ~XSelectSeriesDialog() override;

    // The chosen series id when it has 36 characters, otherwise the null marker.
    QString GetSeriesId() const;
    qav::ui::custom::XComboBox* GetComboBox() const { return comboBox_; }

public slots:
    void YesBtnClicked(bool checked);
    void NoBtnClicked(bool checked);
    void SeriesChanged(int index);

private:
    QString currentSeriesId_;
    QList<qav::entity::doorwindow::XSeriesEntity*> series_; // owned
    qav::ui::custom::XComboBox* comboBox_ = nullptr;
};

} // namespace qav::ui::dialog
