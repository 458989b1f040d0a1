// The grid of the paged table: a live widget per cell that needs one, edits reported as signals.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/table/x_table_row.h"
#include <QList>
#include <QTableWidget>
#include <QVector>
#include <memory>
#include <vector>

class QCheckBox;
class QStandardItemModel;
class QLabel;
class QPushButton;

namespace qav::ui::custom {

class XComboBox;
class XLineEdit;
class XTableTextDelegate;
class XTableUnit;
class XTableRowExtendFrame;

// Shows XTableRow objects under XTableColumn heads. In front of the data columns it keeps the
// multi-select check box (column 0), the expand button (when a column opens in the row's frame) and
// the operation cell. The table owns the rows of its last Refresh; it never writes edits back into
// units: edits leave as SendChange/SendEdit with the row's entity id(s) and the cell's property, a
// field's text as the one line it holds (XLineEdit::OneLineText).
// Pictures are XImageLabels: a click reports the label, and with the preview opened the mouse over one
// shows it enlarged.
class QAV_CORE_API XTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    static constexpr int ENTITY_ID_ROLE = Qt::UserRole + 1;
    static constexpr int INFO_LIST_ROLE = Qt::UserRole + 2;
    // Marks the items that show a read-only cell's text (see SetIsTextAsItem).
    static constexpr int TEXT_ITEM_ROLE = Qt::UserRole + 3;
    // The widget that goes into a cell (or the expand frame) and the widget that carries the value.
    struct XCell
    {
        QWidget* cell = nullptr;
        QObject* editor = nullptr;
    };

    XTableWidget(QWidget* parent, const QList<XTableColumn>& columns, bool isNumber, bool isDel,
                 const QList<QString>& operationBtnList);
    XTableWidget(QWidget* parent, bool isNumber, bool isDel, const QList<QString>& operationBtnList);
    ~XTableWidget() override;

    // Replaces the page; the table takes ownership of the row objects (the caller's list is unchanged).
    void Refresh(QList<XTableRow*>& rows);
    // Appends a caption-only column; the header is not rebuilt.
    XTableColumn& AppendColumn(const QString& caption);
    const QList<XTableColumn>& GetColumnList() const { return columnList_; }
    const QList<XTableRow*>& GetRowList() const { return rowList_; }
    int GetShowColumnCount() const;
    void UpdateColWidth();
    QPoint GetOperationBtnPoint(const QString& entityId, const QString& text);
    // Entity ids of the checked rows while the check-box column is shown, else empty.
    QList<QVariant> GetMultiEntityId();
    QList<QVariant> GetAllIdList();
    void SearchByPage(const QString& text);
    void OpenImageLabelEnterShow(const QSize& size);
    XImageLabel* GetImagePreviewLabel() const { return imagePreviewLabel_; }
    // Why the number `value`, given whole to the cell of row `entityId` and property `propertyName`
    // (a size typed into a picture's dimension box that the cell shows), is refused by the cell's
    // check of typed numbers, in the words the cell says it with; empty when the cell takes it or
    // the table has no such number cell.
    QString GetNumberRefusal(const QString& entityId, const QString& propertyName, double value) const;
    // Shows a value in the widget of a cell; the unit's stored value is unchanged.
    void SetUnitValue(const QString& entityId, const QString& propertyName, const QVariant& value);
    void SetUnitEnumParam(const QString& entityId, const QString& propertyName,
                          const QMap<QVariant, QString>& enumParam, const QVariant& value);
    // Rich text with every colour code (#rrggbb, #aarrggbb) on its own colour; the rest escaped.
    // A text without colour codes comes back unchanged (and is shown as plain text).
    static QString HighlightColors(const QString& text);
    static QString CalculateInverseColor(const QString& colorName);
    // A refused cell value as the dock shows it: "<column title>：<reason>", the reason alone under
    // a column without title. Views refusing a figure of a row say it in the same words.
    static QString RefusalText(const QString& title, const QString& reason);
    // The reason for a value outside its range: "超出范围->low~high".
    static QString OutOfRangeReason(const QString& low, const QString& high);

    bool GetUseRowProperty() const { return useRowProperty_; }
    XTableWidget* SetUseRowProperty(bool value);
    bool GetIsDel() const { return isDel_; }
    bool GetIsNumber() const { return isNumber_; }
    bool GetIsOperationMerge() const { return isOperationMerge_; }
    XTableWidget* SetIsOperationMerge(bool value);
    bool GetIsCheckBox() const { return isCheckBox_; }
    void SetIsCheckBox(bool value) { isCheckBox_ = value; }
    bool GetIsShowCheckBox() const { return isShowCheckBox_; }
    void SetIsShowCheckBox(bool value);
    const QList<QString>& GetOperationBtnList() const { return operationBtnList_; }
    bool GetOpenEnterByLineEdit() const { return openEnterByLineEdit_; }
    void SetOpenEnterByLineEdit(bool value) { openEnterByLineEdit_ = value; }
    bool GetDynamicColWidth() const { return dynamicColWidth_; }
    // Every read-only cell of plain text (no colour codes) shows as an item of the grid: the same
    // text and alignment as its label, wrapped the same way, and a double-click still shows the
    // whole text. Editable cells, buttons, pictures and coloured texts have their widgets. With
    // false (the default) such a cell's label is built when its unit's widget or the cell widget is
    // asked for; with true it never is (GetWidget() stays null, GetTextItem() gives the item).
    bool GetIsTextAsItem() const { return textAsItem_; }
    void SetIsTextAsItem(bool value);
    // The item that shows the unit's text, null when the unit has a widget or no cell.
    QTableWidgetItem* GetTextItem(const XTableUnit* unit) const;
    // With true, a Refresh with as many rows as the page shown puts each new row into the widgets of
    // the row it replaces when they are of the same kinds (the same style, kind of value, limits,
    // choices and operations), and only sets the values: a page turn then builds no widget. Rows of
    // other kinds, and every row while a cell of the grid has the focus, are built anew as before.
    bool GetIsReuseCells() const { return reuseCells_; }
    void SetIsReuseCells(bool value);
    // How many rows of a page get their widgets with the page: 100 unless set, more than a screen
    // shows. The rows after them wait for their tick box, operation cell and read-only widgets
    // until they come into view or one of their widgets is asked for (through the unit, the row or
    // cellWidget). Their editors are built with the page, unless `editorsWait`: then they wait too,
    // for a view with many short tables whose rows mostly lie outside the screen.
    int GetEagerRows() const { return eagerRows_; }
    void SetEagerRows(int count, bool editorsWait);
    void SetDynamicColWidth(bool value) { dynamicColWidth_ = value; }

    // The widget in the cell, as QTableWidget gives it; a text cell's label is built first (see
    // SetIsTextAsItem).
    QWidget* cellWidget(int row, int column) const;

    XTableRow* GetRowByEntityId(const QString& id) const;
    XTableUnit* GetUnitByWidget(QObject* widget) const;
    XTableUnit* GetUnitByIdAndProperty(const QString& id, const QString& propertyName) const;
    QString GetPropertyNameByUnit(const XTableUnit* unit) const;

signals:
    void SendEnterChangeAddRate(bool& ok, QString& entityId);
    void SendChange(const QString& entityId, const QString& propertyName, const QVariant& value);
    void SendChange(const QVector<QString>& ids, const QString& propertyName, const QVariant& value);
    void SendEdit(const QString& entityId, const QString& propertyName, const QVariant& value);
    void SendEdit(const QVector<QString>& ids, const QString& propertyName, const QVariant& value);
    void DelBtnClick(const QList<QVariant>& ids);
    void OperationBtnClicked(const QString& name, const QList<QVariant>& values);
    void SendSelectBtnClicked(const QString& entityId, const QString& propertyName, bool& ok, QString& text);
    void OnOrder(const QString& propertyName, bool isDesc);
    void OnInfo(const QList<qav::core::XInfo>& infos);
    void SendUnitInfo(qav::core::XInfo& info);
    void SendVerificationInfo(const QString& text);
    void SendInputPrompt(const QString& entityId, qav::ui::custom::XLineEdit* editor, const QString& text);
    void SendPromptChanged(const QString& entityId, qav::ui::custom::XLineEdit* editor, const QString& text);
    void SendSelectedUnitPropertyName(const QString& propertyName);
    void SendImageLabelClicked(qav::ui::custom::XImageLabel* label);
    void SendMultChanged(Qt::CheckState state, const QList<QVariant>& ids);
    void SendKeyF2(const QString& entityId, const QString& propertyName);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // An open expand panel is a window of its own: it goes with the grid when another view or
    // tab covers the grid.
    void hideEvent(QHideEvent* event) override;
    // Places the cell widgets of the rows in view and hides the others: a shown cell widget out of view still takes part in every repaint of the viewport,
    // which made a page of a thousand rows take seconds to show.
    // Builds the widgets of the rows that come into view first (see Append).
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // The measures of rows and columns by their contents take in the cell widgets of the rows they
    // look at: those rows are built first (see Append).
    int sizeHintForRow(int row) const override;
    int sizeHintForColumn(int column) const override;

    // Puts the row into the grid: its text items and editors at once, its other widgets (tick box,
    // expand button and panel, operation cell, read-only cells that are no text items) too when it
    // is among the first rows of the page, else when it comes into view or one of them is asked for
    // (through the row, its units or cellWidget). A long read-only page then makes the widgets of
    // the rows on screen only.
    void Append(XTableRow* row);
    void AppendDeleted(XTableRow* row);
    void RemvoeAll();
    QWidget* CreateMultCheckBox(bool checked);
    QWidget* CreateExtendBtn(QPushButton* button, XTableRowExtendFrame* frame);
    void HideAllExtendWin();
    XTableRow* GetRowByExtendBtn(QPushButton* button) const;
    XTableRow* GetRowByExtendFrame(XTableRowExtendFrame* frame) const;
    XTableRow* GetRowByWidget(QObject* widget) const;

private slots:
    void ReceiveLineEnter();
    void OnLineEdit(const QVariant& value);
    void OnLineChanged(const QVariant& value);
    void VectorEditChanged(const QVariant& value);
    void CheckBoxChanged(int state);
    void DateChanged(const QDate& date);
    void DateTimeChanged(const QDateTime& dateTime);
    void ColumnClicked(int section);
    void ComboBoxChanged(int index);
    void MultComboBoxChanged(const QList<QVariant>& values);
    void ColorChanged();
    void FontChanged();
    void RowItemDoubleClicked(int row);
    void OnInputPrompt(const QString& text);
    void OnPromptChanged(const QString& text);
    void ExtendBtnClicked(bool checked = false);
    void OnCheckBoxStateChanged(int state);
    void OnMouseMove(const QPoint& pos);
    void OnImageLabelClicked();
    void TextItemPressed(int row, int column);
    void TextItemDoubleClicked(int row, int column);

private:
    void Build(const QList<XTableColumn>& columns);
    void SetRowHeader(XTableRow* row, bool withInfo);
    QWidget* CreateOperationCell(XTableRow* row, bool forceMerge);
    void OperationClicked(XTableRow* row, const QString& name);
    void DeleteClicked(XTableRow* row);
    QList<QVariant> ClickIds(XTableRow* row);
    XCell CreateCell(XTableRow* row, XTableUnit* unit, const QVariant& bottom, const QVariant& top,
                     const QString& propertyName);
    // Builds the unit's widget into grid cell (r, column), or into the row's expand panel.
    void BuildUnit(XTableRow* row, XTableUnit* unit, int r, int column, bool inFrame);
    void BuildWaitingEditor(XTableRow* row, XTableUnit* unit, int r, int column);
    // Builds the cells of the row's expand panel once (see Append).
    void BuildFrameCells(XTableRow* row);
    static bool GetIsFrameBuilt(const XTableRow* row);
    void SetFrameBuilder(XTableRow* row, XTableUnit* unit);
    // Lets the unit shown by a text item build its label when asked for (see SetIsTextAsItem).
    void SetTextBuilder(XTableUnit* unit);
    // Replaces the unit's text item by the label a read-only cell has, and returns the label.
    QObject* BuildTextLabel(XTableUnit* unit);
    // The unit's widget, never building a text item's label (a text item is no editor).
    QObject* UnitWidget(const XTableUnit* unit) const;
    XCell CreateValueCell(XTableRow* row, XTableUnit* unit, const QVariant& bottom, const QVariant& top,
                          const QString& propertyName);
    XCell CreateEnumCell(XTableUnit* unit);
    XCell CreateImageCell(XTableUnit* unit, const QVariant& bottom, const QVariant& top);
    XCell CreateButtonCell(XTableRow* row, XTableUnit* unit);
    XCell CreateSelectBtnCell(XTableRow* row, XTableUnit* unit, const QString& propertyName);
    QWidget* CreateReadOnlyLabel(const QString& text, Qt::Alignment alignment, bool highlight);
    // The text a read-only cell shows for `value`, and whether that text may carry colour codes;
    // false for values that a widget of its own shows (fonts, pictures, colours).
    static bool ReadOnlyText(const QVariant& value, int decimalPlaces, QString* text, bool* highlight);
    // The row an enum cell's drop-down selects for the unit: the first entry equal to the choice
    // (the last key equal to the value), found among the entries, which the box's rows follow; the
    // number of entries when there is no such entry (the box then ends with a "no choice" row).
    // Looked up in the unit's list of choices when its keys allow, else searched.
    int ChoiceRow(const XTableUnit* unit) const;
    // Whether the unit's drop-down ends with a "no choice" row.
    bool NeedsNoChoiceItem(const XTableUnit* unit) const;
    // One list of choices of the table's drop-down cells, with the models that every cell of that
    // list shows: its entries, and its entries followed by the "no choice" row. A page of boxes of
    // 10,000 customers then holds the entries once instead of once per cell.
    struct XChoiceList
    {
        QMap<QVariant, QString> items;
        // The last map of equal entries found for a unit (the units of a page share one map, a new
        // one each page): its units find the list without a comparison of entries.
        QMap<QVariant, QString> alias;
        // The identity of the entries: equal lists have equal ones (computed once per list).
        uint fingerprint = 0;
        // The type of every key when all keys are of one type whose equality is exact, else Invalid;
        // the row of each key then (see ChoiceRow).
        int keyType = 0;
        QMap<QVariant, int> rowOfKey;
        QStandardItemModel* models[2] = {nullptr, nullptr};
    };
    // The list of the unit's choices; made when no list of the table has them.
    XChoiceList* ChoicesOf(const XTableUnit* unit) const;
    // Shows the unit's entries in its drop-down, with or without the "no choice" row, in the model
    // that every drop-down of those entries in the table shows.
    void ShowChoices(XComboBox* box, const XTableUnit* unit, bool noChoice);
    // Lets go of the lists no drop-down shows any more.
    void DropUnusedChoiceLists();
    // Puts the unit's text into the cell as an item when the unit qualifies (see SetIsTextAsItem).
    bool CreateTextItem(int row, int column, XTableUnit* unit);
    // The unit shown in a grid cell by an item (see SetIsTextAsItem), else null.
    XTableUnit* GetTextItemUnit(int row, int column) const;
    // The text of the item that shows the unit when it is shown as an item (see SetIsTextAsItem).
    bool TextItemText(const XTableUnit* unit, QString* text) const;
    // The page shown in the widgets of the page before it (see SetIsReuseCells); false when it cannot be.
    bool RefreshInPlace(QList<XTableRow*>& rows);
    bool CanReuseRow(XTableRow* old, XTableRow* row) const;
    bool CanReuseUnit(XTableUnit* old, XTableUnit* unit, bool inFrame, const QString& oldProperty,
                      const QString& propertyName, const QVariant& oldBottom, const QVariant& oldTop,
                      const QVariant& bottom, const QVariant& top) const;
    void ReuseRow(XTableRow* old, XTableRow* row);
    void ReuseUnit(XTableRow* row, XTableUnit* old, XTableUnit* unit, bool inFrame);
    void RebuildRow(int r, XTableRow* row);
    // The property of an operation cell that holds its row's entity id.
    static const char* CellEntityIdProperty();
    XLineEdit* CreateLineEdit(XLineEdit* edit, XTableRow* row, XTableUnit* unit, const QString& propertyName);
    XImageLabel* CreateImageLabel(QWidget* parent, const QPixmap& pixmap, int width = -1, int height = -1);
    void Track(QWidget* widget);
    // The parent a new cell widget is built in: the row's extend frame while its cells are built,
    // else the viewport.
    QWidget* CellParent();
    // Sends an edit of the unit's row. A receiver may refill the table, freeing the unit, its row and
    // whatever they own: the name and value are copies, and nothing of the unit is read once the
    // first signal has gone; callers read what they need before they call.
    void EmitChange(XTableUnit* unit, QString propertyName, QVariant value, bool change, bool edit);
    void LineEditChanged(XLineEdit* editor, bool commit);
    // The unit a field edits: the one it was built for, else the one that shows the same record's
    // property now. The field's pop-up editor runs an event loop of its own, in which the owner may
    // show the record anew (the property dock does when the mouse enters the designer's canvas):
    // the text saved in the pop-up then goes to the cell that took the field's place.
    XTableUnit* GetUnitByLineEdit(XLineEdit* editor) const;
    // Marks the field refused: red frame, the reason (column and bound) as its tooltip and, once per
    // reason, as an error in the dock of the view the table is in.
    void MarkRefused(XLineEdit* editor, XTableUnit* unit, const QString& message);
    // A refused field that loses focus shows its unit's value again: the screen never keeps a
    // value the record did not take.
    void RevertRefused(XLineEdit* editor);
    void RememberEditStart(XLineEdit* editor);
    // Builds the widgets of the row in grid row `qtRow` if they wait (see Append).
    void BuildRow(int qtRow);
    void BuildRowWidgets(XTableRow* row, bool checked);
    bool GetIsRowPending(int qtRow) const;
    // The tick box of a row whose widgets are built, else null.
    QCheckBox* RowCheckBox(int qtRow) const;
    int QtRowOfCheckBox(QObject* box) const;
    // Whether the row has a tick (a box, or the state kept for its box while it waits), whether it
    // is ticked, and ticking it without a signal.
    bool GetHasRowCheck(int qtRow) const;
    bool GetIsRowChecked(int qtRow) const;
    void SetRowCheckedQuietly(int qtRow, bool checked);
    // What a change of the tick of row `clicked` reports (see OnCheckBoxStateChanged).
    void RowCheckChanged(int clicked, int state);
    void SendRowInfo();
    void FocusLineEdit(XLineEdit* edit);
    QString RowSearchText(int qtRow) const;

    bool useRowProperty_ = false;
    bool isDel_;
    bool isNumber_;
    bool hasOperationColumn_ = false;
    bool isOperationMerge_ = true;
    bool isCheckBox_ = true;
    bool isShowCheckBox_ = false;
    bool hasExtendColumn_ = false;
    bool isShiftPressed_ = false;
    bool inRangeCheck_ = false;
    int headerCount_ = 0;
    QList<XTableColumn> columnList_;
    QList<XTableRow*> rowList_;
    QList<QString> operationBtnList_;
    bool openEnterByLineEdit_ = false;
    bool dynamicColWidth_ = false;
    bool textAsItem_ = false;
    bool reuseCells_ = false;
    int eagerRows_;
    bool editorsWait_ = false;
    XTableTextDelegate* textDelegate_ = nullptr;
    XImageLabel* imagePreviewLabel_ = nullptr;
    // A row whose widgets wait to be built (see Append), and the tick its box gets; by grid row.
    struct XPendingRow
    {
        XTableRow* row = nullptr;
        bool checked = false;
    };
    QVector<XPendingRow> pendingRows_;
    // Set while the cells of an extend frame are built (see CellParent).
    QWidget* extendCellParent_ = nullptr;
    // The lists of choices of the drop-down cells (see XChoiceList).
    mutable std::vector<std::unique_ptr<XChoiceList>> choiceLists_;
};

} // namespace qav::ui::custom
