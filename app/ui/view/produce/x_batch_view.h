// The view of one production batch.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

class QLabel;
class QHBoxLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::produce {
class XBatchEntity;
class XProcessDrawEntity;
} // namespace qav::entity::produce
namespace qav::ui::custom {
class XDateOrDatetimeEditWidget;
class XImageLabel;
} // namespace qav::ui::custom

namespace qav::ui::view {

// One production batch of a project: its header (name, sort, planned start and end, the four
// signatures, remark) to edit, one picture card per process drawing (four to a row) with the
// door/window's job, name, code, count, area and position, a summary of counts and areas, saving,
// and the batch print.
class XBatchView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over the batch; after InitUiAndData the loaded project owns it and the view owns the project.
    XBatchView(qav::core::XBaseEntity* batch, QWidget* parent);
    ~XBatchView() override;

    qav::core::XBaseEntity* GetBatch() const { return batch; }
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    // Loads the project, the drawings and what they need in one load per relation, evaluates the
    // drawings' window types and builds the view; false (progress closed) when an evaluation fails.
    bool InitUiAndData(qav::core::XInfo& info) override;
    // Asks for the batch print (212) with the batch id and the view's project.
    void Print() override;

    // What the view shows, for its users and tests.
    int GetCardCount() const { return cards_.size(); }
    QList<qav::ui::custom::XImageLabel*> GetCardImages() const { return cards_; }
    // The rows of cards, four cards to a row; a short last row ends with a spacer.
    const QList<QHBoxLayout*>& GetCardRows() const { return cardRows_; }
    QString GetSummaryText() const;
    QString GetCardText(int index) const;
    QString GetCardPositionText(int index) const;
    // The count and position text of one card (count: left + right for a symmetric window type,
    // else the right count).
    static int GetCardCount(const qav::entity::produce::XProcessDrawEntity* drawing);
    static QString GetCardPosition(const qav::entity::produce::XProcessDrawEntity* drawing);

public slots:
    void Save() override;
    void TextEdited(const QVariant& value);
    void DatetimeChanged(const QDateTime& value);

private:
    void BuildLayout();

    qav::core::XBaseEntity* batch;
    qav::entity::customer::XProjectEntity* project_ = nullptr; // owned
    qav::ui::custom::XDateOrDatetimeEditWidget* beginEdit_ = nullptr;
    qav::ui::custom::XDateOrDatetimeEditWidget* endEdit_ = nullptr;
    QList<QHBoxLayout*> cardRows_;
    QList<qav::ui::custom::XImageLabel*> cards_;
    QList<QLabel*> cardTexts_;
    QList<QLabel*> cardPositions_;
    QLabel* summary_ = nullptr;
};

} // namespace qav::ui::view
