// A modal choice of one of the enterprise's series.
#pragma once
#include <QDialog>
#include <QString>

class QComboBox;

namespace qav::ui::dialog {

// Chooses one of the current enterprise's series from a combo box, starting on the given one. The
// confirm button accepts only while a series with a 36-character id is chosen.
class XSelectSeriesDialog : public QDialog
{
    Q_OBJECT
public:
    XSelectSeriesDialog(const QString& title, const QString& seriesId, QWidget* parent);
    ~XSelectSeriesDialog() override;

    // The chosen series id when it has 36 characters, otherwise the null marker.
    QString GetSeriesId() const;
    QComboBox* GetComboBox() const { return comboBox; }

private:
    void Confirm();

    QString seriesId;
    QComboBox* comboBox = nullptr;
};

} // namespace qav::ui::dialog
