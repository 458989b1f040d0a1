// The window-type drawings of one engineering job.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::ui::custom {
class XComboBoxWidget;
class XImageLabel;
} // namespace qav::ui::custom

namespace qav::ui::view {

// The door/window instances of one engineering job as picture cards, four to a row, each with its
// code, name, size text, count and area and its position; a chooser of the model-drawing print
// template and "打印". Nothing is edited here.
class XWindowTypeDrawView : public XBaseView
{
    Q_OBJECT
public:
    XWindowTypeDrawView(const QString& engineeringId, QWidget* parent);
    ~XWindowTypeDrawView() override;

    // Loads the job with its project (one load per relation) and evaluates every window type; a
    // formula error: false with the evaluation's message, progress closed.
    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;

    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    const QString& GetPrintTemplateId() const { return printTemplateId_; }
    qav::ui::custom::XComboBoxWidget* GetTemplateChooser() const { return chooser_; }
    const QList<QHBoxLayout*>& GetCardRows() const { return cardRows_; }
    const QList<qav::ui::custom::XImageLabel*>& GetCardImages() const { return cardImages_; }
    QString GetCardText(int index) const;
    QString GetCardPositionText(int index) const;
    // The position with the left and right counts of a symmetric window type (the comma is written
    // even after an empty position).
    static QString GetPositionText(const qav::entity::doorwindow::XDoorWindowEntity* doorWindow);

public slots:
    void OnPrintTemplateChanged(int index);

private:
    QString engineeringId;
    qav::entity::customer::XProjectEntity* project_ = nullptr; // owned
    QString printTemplateId_;
    QVBoxLayout* layout_ = nullptr;
    QHBoxLayout* topLayout_ = nullptr;
    qav::ui::custom::XComboBoxWidget* chooser_ = nullptr;
    QList<QHBoxLayout*> cardRows_;
    QList<qav::ui::custom::XImageLabel*> cardImages_;
    QList<QLabel*> cardTexts_;
    QList<QLabel*> cardPositions_;
};

} // namespace qav::ui::view
