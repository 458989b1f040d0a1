// The editable drop-down list of the whole user interface.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QComboBox>
#include <QMap>
#include <QVariant>

class QCompleter;
class QStandardItemModel;

namespace qav::ui::custom {

// Keeps the layout of a drop-down bounded however many entries it lists (an enterprise's 15,000
// material types, 50,000 materials): its list lays out rows of one height, measured once, instead
// of measuring every entry each time the box is styled; past LONG_LIST entries the box is as wide
// as a text of MINIMUM_CONTENTS_LENGTH characters instead of measuring every entry for its width.
// Follows the entries of the box's model at the time it is applied; a box given its own width
// policy keeps it.
class QAV_CORE_API XComboBoxBounds
{
public:
    static constexpr int LONG_LIST = 100;
    static constexpr int MINIMUM_CONTENTS_LENGTH = 12;
    static void Apply(QComboBox* box);
    // The box's list rows take one height; for a box with a list view of its own.
    static void SetUniformRows(QComboBox* box);

private:
    static void Fit(QComboBox* box);
};

// Always editable: a completer offers every item whose text contains what was typed, in any case.
// Items carry their value as user data and the owner selects by value; a choice by the user is
// told apart from a selection made by the program.
class QAV_CORE_API XComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit XComboBox(QWidget* parent = nullptr);
    // A colour chooser: one item per colour name, with a swatch of that colour as icon.
    XComboBox(QList<QString>& colorNames, QWidget* parent = nullptr);
    ~XComboBox() override;

    // Selects a row as the program: Qt's index signals fire, SendActivated/SendUserChanged do not.
    void SetCurrentIndex(int row);
    // Selects the row whose user data equals the value; an unknown value keeps the row and logs.
    void SetCurrentIndexByUserData(const QVariant& value);
    // Replaces all items: one per entry, in key order, the key as user data; inserted at once. A box
    // that showed a shared model (see SetSharedModel) gets items of its own, the shared ones stay.
    void UpdateItem(const QMap<QVariant, QString>& items);
    // Appends the rows UpdateItem makes (addItem's rows: the text, the key as user data) at once.
    static void AppendItems(QStandardItemModel* model, const QMap<QVariant, QString>& items);
    // Lists the rows of a model that other boxes show too (a table's cells of one list of choices): the
    // box and its completer list them, and a text typed over the box adds no row to them. The box
    // neither owns nor changes the model; the first row is selected, as for a filled box.
    void SetSharedModel(QAbstractItemModel* model);
    bool GetHasSharedModel() const;
    void SetReadOnly();
    // Makes the drop-down list and the completer's list, once; showing, focus and keys make them.
    void PreparePopups();
    void showPopup() override;
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }
    QCompleter* GetCompleter() const { return completer_; }

signals:
    void SendActivated(int row);
    void SendUserChanged(int row);
    void SendUserChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void MakeEditable();
    // Shows the model in the box, its completer and its bounds.
    void UseModel(QAbstractItemModel* model);
    void Init(bool sendPlainUserChanged);
    void OnActivated(int row, bool sendPlainUserChanged);

    QCompleter* completer_ = nullptr;
    bool isProgrammaticSelection_ = false;
    bool popupsPrepared_ = false;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
