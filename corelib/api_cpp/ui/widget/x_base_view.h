// Base class of every workspace view.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_help_type.h"
#include <QString>
#include <QWidget>

namespace qav::ui::view {

// Every view of the program derives from it; input fields find their view through it and file
// their input history under its class name. So far: construction and the view's identity.
class QAV_CORE_API XBaseView : public QWidget
{
    Q_OBJECT
public:
    XBaseView(int openViewCommandType, const QString& entityId, QWidget* parent);
    XBaseView(int openViewCommandType, QWidget* parent);
    ~XBaseView() override;

    // The command that opens this view; the host sends it again to reopen the view.
    int GetOpenViewCommandType() const { return openViewCommandType_; }
    // The entity the view works on, the null marker "Null|*&Null" when none.
    const QString& GetEntityId() const { return entityId_; }
    qav::core::XHelpType GetHelpType() const { return helpType_; }
    void SetHelpType(qav::core::XHelpType type) { helpType_ = type; }

    // The nearest view in the parent chain of `widget` (the widget itself included), or null.
    static XBaseView* FindView(QWidget* widget);
    // The meta-object class name of that view, empty when the widget is on no view.
    static QString FindViewClassName(QWidget* widget);

private:
    int openViewCommandType_;
    QString entityId_;
    qav::core::XHelpType helpType_ = 1;
};

} // namespace qav::ui::view
