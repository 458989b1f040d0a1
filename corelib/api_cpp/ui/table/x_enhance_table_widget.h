// The paged entity table: screens and extend functions above the grid, the paging bar below.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::ui::custom {

class XLineEdit;
class XTableWidget;

// The list element of every view and selection dialog. It keeps the list's page and query but never
// queries: it changes them when the user pages, sorts or filters and sends SendPaging; the owner loads
// that page through its service and hands fresh rows to Refresh.
class QAV_CORE_API XEnhanceTableWidget : public QWidget
{
    Q_OBJECT
public:
    XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns, bool isNumber,
                        bool isAdd, bool isDel, bool isPaging, int pagingBtnCount, PagingBtnStyle style,
                        PagingBtnForm form, const QList<XTableExtfun*>& extfuns, const QList<QString>& operationBtnList,
                        const QList<XTableScreen>& screens, bool isGroupBox);
    XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns, bool isNumber,
                        bool isAdd, bool isDel, bool isPaging, int pagingBtnCount, PagingBtnStyle style,
                        PagingBtnForm form, const QList<QString>& operationBtnList, const QList<XTableScreen>& screens,
                        bool isGroupBox);
    XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns, bool isNumber,
                        bool isAdd, bool isDel, const QList<XTableExtfun*>& extfuns,
                        const QList<QString>& operationBtnList, const QList<XTableScreen>& screens, bool isGroupBox);
    XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns, bool isNumber,
                        bool isAdd, bool isDel, const QList<QString>& operationBtnList,
                        const QList<XTableScreen>& screens, bool isGroupBox);
    XEnhanceTableWidget(QWidget* parent, const QString& title, const QList<XTableColumn>& columns, bool isNumber,
                        bool isAdd, bool isDel, bool isGroupBox);
    ~XEnhanceTableWidget() override;

    // Hands the rows to the grid (which takes ownership), then redraws the paging bar from the page.
    void Refresh(QList<XTableRow*>& rows);
    qav::core::XPage& GetPage() { return page_; }
    qav::core::XQueryObject& GetQueryObject() { return query_; }
    const QList<XTableScreen>& GetScreen() const { return screens_; }
    // The screens; with true only while the screen button is checked (else null).
    QList<XTableScreen>* GetScreenByState(bool byState);
    bool GetIsScreenState() const;
    bool GetIsAdd() const { return isAdd_; }
    XEnhanceTableWidget* AddParam(const QString& key, const QVariant& value);
    QVariant GetParam(const QString& key) const { return params_.value(key); }
    QString GetTableName() const;
    void SetTableName(const QString& name);
    void DisableBin(const QList<QString>& captions);
    XTableWidget* GetTableWidget() const { return table_; }
    XPagingBtnGroup* GetPagingBtnGroup() const { return paging_; }
    QPushButton* GetScreenBtn() const { return screenBtn_; }
    const QList<QWidget*>& GetScreenWidgetList() const { return screenWidgets_; }

    const QList<XTableColumn>& GetColumnList() const;
    QList<QVariant> GetAllIdList();
    QList<QVariant> GetMultiEntityId();
    QPoint GetOperationBtnPoint(const QString& entityId, const QString& caption);
    void SearchByPage(const QString& text);
    void SetUnitValue(const QString& entityId, const QString& propertyName, const QVariant& value);
    void SetUnitEnumParam(const QString& entityId, const QString& propertyName,
                          const QMap<QVariant, QString>& enumParam, const QVariant& value);
    void OpenImageLabelEnterShow(const QSize& size);
    void UpdateColWidth();
    XTableWidget* SetUseRowProperty(bool value);
    bool GetUseRowProperty() const;
    void SetIsCheckBox(bool value);
    bool GetIsCheckBox() const;
    void SetIsShowCheckBox(bool value);
    bool GetIsShowCheckBox() const;
    bool GetIsDel() const;
    void SetDynamicColWidth(bool value);
    bool GetDynamicColWidth() const;
    void SetOpenEnterByLineEdit(bool value);
    bool GetOpenEnterByLineEdit() const;
    void SetRowCount(int count);
    int GetSliderPosition() const;
    void SetSliderPosition(int position);
    void ScrollToBottom();

signals:
    void SendEnderChangeAddRowRate(bool& ok, QString& entityId);
    void SendChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void SendChange(const QVector<QString>& ids, const QString& propertyName, const QVariant& value);
    void SendEdit(const QString& entityId, const QString& propertyName, const QVariant& value);
    void SendEdit(const QVector<QString>& ids, const QString& propertyName, const QVariant& value);
    void SendPaging();
    void AddBtnClick();
    void DelBtnClick(const QList<QVariant>& ids);
    void OperationBtnClicked(const QString& name, const QList<QVariant>& ids);
    void SendRowInfo(const QList<qav::core::XInfo>& infos);
    // A cell value the table refused (red border, stored value kept): a warning that says why,
    // after the table's title when it has one.
    void SendRefusal(qav::core::XInfo& info);
    void SendExtendBtn(const QString& title);
    void SendExtendBtn(const QString& title, const QList<QVariant>& ids);
    void SendExtendCBox(const QString& title, const QVariant& value);
    void SendInputPrompt(const QString& entityId, qav::ui::custom::XLineEdit* editor, const QString& text);
    void SendPromptChanged(const QString& entityId, qav::ui::custom::XLineEdit* editor, const QString& text);
    void SendSelectedUnitPropertyName(const QString& propertyName);
    void SendSelectBtnClicked(const QString& entityId, const QString& propertyName, bool& ok, QString& text);
    void SendScreenBtnClicked(const QString& propertyName, QVariant& value, QString& text);
    void SendImageLabelClicked(qav::ui::custom::XImageLabel* label);
    void SendMultChanged(Qt::CheckState state, const QList<QVariant>& ids);
    void SendKeyF2(const QString& entityId, const QString& propertyName);

protected:
    void RefreshPaging();

private slots:
    void TableOrder(const QString& propertyName, bool isDesc);
    void BeginPaging();
    void ScreenBtn(bool checked = false);

private:
    void BuildTopRow(const QString& title);
    void BuildExtfun(XTableExtfun* extfun);
    QWidget* BuildScreen(int index);
    void SelectScreen(int index, QLabel* label);
    // Applies the screens to the query and goes back to page 1.
    void UpdateQueryParam();
    // A change in a screen editor: check the screen button, apply the screens, ask for the page.
    void ScreenChanged();

    qav::core::XPage page_;
    qav::core::XQueryObject query_;
    bool isAdd_;
    bool isPaging_;
    bool isGroupBox_;
    QList<XTableScreen> screens_;
    QList<XTableExtfun*> extfuns_;
    QMap<QString, QVariant> params_;
    QVBoxLayout* layout_ = nullptr;
    QGroupBox* groupBox_ = nullptr;
    QVBoxLayout* innerLayout_ = nullptr;
    QHBoxLayout* topLayout_ = nullptr;
    QPushButton* addBtn_ = nullptr;
    QSpacerItem* spacer_ = nullptr;
    QList<QWidget*> screenWidgets_;
    QPushButton* screenBtn_ = nullptr;
    XTableWidget* table_ = nullptr;
    XPagingBtnGroup* paging_ = nullptr;
};

} // namespace qav::ui::custom
