// A workspace view whose initialisation, save and close the tests decide.
#pragma once
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::test {

class XAppTestView : public qav::ui::view::XBaseView
{
    Q_OBJECT
public:
    XAppTestView(int commandType, const QString& entityId, QWidget* parent)
        : XBaseView(commandType, entityId, parent)
    {
        SetTitle(QStringLiteral("视图") + entityId);
    }

    bool InitUiAndData(qav::core::XInfo& info) override
    {
        if (!initOk)
            info.Append(QStringLiteral("打不开"));
        // What the view reads, as the data source notes a statement that ran.
        if (!readsTable.isEmpty())
            qav::core::XTableChanges::NoteStatement(QStringLiteral("SELECT id FROM ") + readsTable);
        if (changeDuringInit)
            Changed();
        return initOk;
    }
    void Save() override
    {
        ++saves;
        if (saveWorks)
            XBaseView::Save();
    }
    void Close() override { ++closes; }
    void RequireSavePrivileges(const QList<qav::core::XPT_TYPE>& list) { SetSavePrivilegesTypeList(list); }
    void RefuseClose(const QString& why)
    {
        SetIsClose(false);
        SetNotCloseInfo(why);
    }

    bool initOk = true;
    QString readsTable;
    bool changeDuringInit = false;
    bool saveWorks = true;
    int saves = 0;
    int closes = 0;
};

// A second class, derived from the first: the already-open test matches exact classes only.
class XAppTestSubView : public XAppTestView
{
    Q_OBJECT
public:
    using XAppTestView::XAppTestView;
};

} // namespace qav::test
