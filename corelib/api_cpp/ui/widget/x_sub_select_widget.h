// Reference to another record, picked in a dialog of the owner's choosing.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qav::ui::custom {

// A label, the chosen record's title and a Select button; the owner runs its selection dialog on
// SendSelectBtnClicked() and sets id and title. The id is "Null|*&Null" until one is chosen.
class QAV_CORE_API XSubSelectWidget : public QWidget
{
    Q_OBJECT
public:
    XSubSelectWidget(const QString& labelText, const QString& title, QWidget* parent = nullptr);
    ~XSubSelectWidget() override;

    void SetEntityId(const QString& id) { entityId_ = id; }
    const QString& GetEntityId() const { return entityId_; }
    void SetTitle(const QString& title);
    QLabel* GetTitleLabel() const { return titleLabel_; }
    QPushButton* GetSelectButton() const { return selectButton_; }

signals:
    void SendSelectBtnClicked();

private slots:
    void ButtonClicked(bool checked = false);

private:
    QHBoxLayout* layout_;
    QLabel* label_;
    QLabel* titleLabel_;
    QPushButton* selectButton_;
    QString entityId_ = QStringLiteral("Null|*&Null");
};

} // namespace qav::ui::custom
