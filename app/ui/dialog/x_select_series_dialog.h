// A modal choice of one of the enterprise's series.
#pragma once
#include <QDialog>
#include <QString>

namespace qav::ui::dialog {

// Chooses a series. This form keeps the given series; the list is built by the dialogs' work.
class XSelectSeriesDialog : public QDialog
{
    Q_OBJECT
public:
    XSelectSeriesDialog(const QString& title, const QString& seriesId, QWidget* parent);
    ~XSelectSeriesDialog() override;

    // The chosen series id when it has 36 characters, otherwise the null marker.
    QString GetSeriesId() const;

private:
    QString seriesId;
};

} // namespace qav::ui::dialog
