// A window type's formula list and parameter list: storage text, ordering, renaming, the size and
// post parameters, and the translation of an edited dimension into parameter changes.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegExp>
#include <algorithm>

namespace qav::entity::doorwindow {

using qav::core::XInfo;

namespace {
// A parameter renamed in the words of a plain text, where the specs text shows its value: a word
// is a run of the characters of a name (letters of any script, digits and "_") that does not
// follow ".", so that every name a parameter may have is found whole.
QString RenameWords(const QString& text, const QString& oldName, const QString& newName)
{
    const auto inWord = &qav::core::XInversePolishTool::IsNameCharacter;
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (!inWord(text.at(i))) {
            out += text.at(i++);
            continue;
        }
        int end = i;
        // The run is taken to its full length before it is compared, so a short name is never
        // found inside a longer one: with W1 renamed to A, "W1+W10" becomes "A+W10".
        while (end < text.size() && inWord(text.at(end)))
            ++end;
        const QStringRef word = text.midRef(i, end - i);
        // A word directly behind a dot belongs to the owner named before the dot, so in "P.W1*W1"
        // only the second W1 is renamed. The look back reads the source text and not the output,
        // so replacements already made do not disturb it.
        const bool property = i > 0 && text.at(i - 1) == QLatin1Char('.');
        if (!property && word == oldName)
            out += newName;
        else
            out += word;
        i = end;
    }
    return out;
}

// A parameter renamed in a text whose braces enclose expressions (a specs text, the value
// lists of an animation call): each piece between braces is read as the evaluator reads it; the
// pieces outside braces as expressions too, or as the plain words of a specs text. An old name
// that is no word (one stored with a line break before names were checked) is no name of those
// words: outside braces too it is found as the evaluator finds operands, so that renaming it away
// reaches the specs text as it reaches the formulas and the area.
QString RenameInBracedText(const QString& text, const QString& oldName, const QString& newName, bool wordsOutside)
{
    const bool byWords = wordsOutside && qav::core::XInversePolishTool::IsName(oldName);
    QString out;
    int from = 0;
    bool inside = false;
    // The loop runs one step past the last character so that the piece behind the last brace is
    // renamed as well; a text without braces is that one piece. "W1 x {W1+20}" is cut into "W1 x
    // ", "W1+20" and an empty piece.
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text.at(i) != QLatin1Char('{') && text.at(i) != QLatin1Char('}'))
            continue;
        const QString piece = text.mid(from, i - from);
        out += byWords && !inside ? RenameWords(piece, oldName, newName)
                                  : qav::core::XInversePolishTool::ReplaceOperand(piece, oldName, newName);
        if (i < text.size()) {
            out += text.at(i);
            // No nesting depth is kept: the brace just passed decides alone how the next piece is
            // read, and a "}" leads back outside whatever came before it.
            inside = text.at(i) == QLatin1Char('{');
        }
        from = i + 1;
    }
    return out;
}

// A parameter renamed in one formula of the list: in the expression of "target=expression" (the
// target names a property, never a parameter); in an animation call after its target and its list
// of property names; an equal distribution names regions only.
QString RenameInFormula(const QString& formula, const QString& oldName, const QString& newName)
{
    if (formula.startsWith(QLatin1String("f_ed_r")))
        return formula;
    if (qav::core::XAnimationFunctionTool::IsAnimationFunction(formula)) {
        // The first "}" closes the target and its property names, which are copied as they stand.
        // Without one, indexOf gives -1, the sum is 0 and the call is returned unchanged.
        const int properties = formula.indexOf(QLatin1Char('}')) + 1;
        if (properties <= 0)
            return formula;
        return formula.left(properties) + RenameInBracedText(formula.mid(properties), oldName, newName, false);
    }
    const int equals = formula.indexOf(QLatin1Char('='));
    if (equals < 0)
        return formula;
    // The split is at the first "=", which stays with the target. Renaming W1 to A in "P.x1=W1+20"
    // keeps "P.x1=" and turns the rest into "A+20".
    return formula.left(equals + 1)
           + qav::core::XInversePolishTool::ReplaceOperand(formula.mid(equals + 1), oldName, newName);
}

// The word pattern of the name searches; the name is matched literally.
QRegExp WordPattern(const QString& name)
{
    // Escaping keeps a name that holds pattern characters from being read as a pattern. The match
    // also takes in the neighbour on each side, so its length can exceed that of the name by up to
    // two.
    return QRegExp(QStringLiteral("([^A-Za-z]|^)(") + QRegExp::escape(name) + QStringLiteral(")([^A-Za-z]|$)"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

bool IsSizeParam(const XWindowTypeParamEntity* p) { return p->IsSize(); }

// A polyline id other than NULL_STRING is the mark that UpdatePostWtp puts on the parameters it
// creates, and it is how the next run finds them again.
bool IsPostParam(const XWindowTypeParamEntity* p) { return p->GetPolylineId() != qav::core::NULL_STRING; }
} // namespace

// ---------------------------------------------------------------- formula list

void XWindowTypeEntity::XWT_Formula::KeepEquation()
{
    // The equation is derived from the text and kept beside it, so it has to be taken again after
    // each write to formula. The loading, appending, editing and renaming methods below all do
    // this; new code that sets the text of a listed record must do it too.
    equation_ = qav::core::XInversePolishTool::GetEquation(formula);
}

// Rebuilds the working list from the stored JSON text. The list is cleared first, so edits not yet
// written back by InitListToFormula are lost. A text that does not parse is logged and leaves this
// list empty, while the nested models still load theirs.
XWindowTypeEntity& XWindowTypeEntity::InitFormulaToList()
{
    formulas_.clear();
    if (formula_.isEmpty())
        return *this;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(formula_.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        X_LOG_INFO << QStringLiteral("模型公式解析json出现错误") + error.errorString() + QStringLiteral(",主键：")
                + GetId();
    } else {
        for (const QJsonValue& value : doc.array()) {
            const QJsonObject item = value.toObject();
            const QJsonValue sort = item.value(QStringLiteral("s"));
            const double s = sort.toDouble();
            XWT_Formula record;
            // The stored text carries no ids, so each load hands out new ones. An id taken before
            // a reload no longer finds its record in SetFormulaProperty or RemoveFormula.
            record.id = GetNewId();
            record.formula = item.value(QStringLiteral("c")).toString();
            record.KeepEquation();
            record.remark = item.value(QStringLiteral("b")).toString();
            // Only a JSON number with a whole value is kept as the sort: 3 stays 3, while 2.5, the
            // string "3" and a missing entry become 0.
            record.sort = sort.isDouble() && s == double(int(s)) ? int(s) : 0;
            record.script = item.value(QStringLiteral("a")).toBool(false);
            formulas_.append(record);
        }
    }
    for (qav::core::XBaseEntity* sub : subs_) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (nested && nested->GetSubWindowTypeEntity())
            nested->GetSubWindowTypeEntity()->InitFormulaToList();
    }
    return *this;
}

// The counterpart of InitFormulaToList: until it runs, changes to the list do not reach the stored
// text. Array order is list order, and the ids and derived equations are left out. One record
// gives, for example, [{"a":false,"b":"","c":"P.x1=W1","s":1}]. Nested models are not written
// here.
XWindowTypeEntity& XWindowTypeEntity::InitListToFormula()
{
    QJsonArray array;
    for (const XWT_Formula& f : formulas_) {
        QJsonObject item;
        item.insert(QStringLiteral("a"), f.script);
        item.insert(QStringLiteral("b"), f.remark);
        item.insert(QStringLiteral("c"), f.formula);
        item.insert(QStringLiteral("s"), f.sort);
        array.append(item);
    }
    SetFormula(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    return *this;
}

// The record keeps the id and sort it arrives with and goes to the end of the list whatever its
// sort is; SortFormula brings the list into numeric order.
XWindowTypeEntity& XWindowTypeEntity::AppendFormula(const XWT_Formula& formula)
{
    formulas_.append(formula);
    formulas_.last().KeepEquation(); // the caller sets the text of the record it hands over
    return *this;
}

XWindowTypeEntity& XWindowTypeEntity::AppendFormula(const QString& text, bool script, int sort, const QString& remark)
{
    XWT_Formula record;
    record.id = GetNewId();
    record.formula = text;
    record.sort = sort;
    record.remark = remark;
    record.script = script;
    record.KeepEquation();
    formulas_.append(record);
    return *this;
}

XWindowTypeEntity& XWindowTypeEntity::AppendFormula(const QString& text, bool script, int sort)
{
    return AppendFormula(text, script, sort, QString());
}

XWindowTypeEntity& XWindowTypeEntity::AppendFormula(const QString& text, bool script, const QString& remark)
{
    // A formula that is no script goes behind the highest number in use, script records included:
    // after the sorts 1, 2 and 5 it gets 6, and in an empty list 1.
    const int sort = script ? GetFormulaScriptSortByNext() : GetFormulaMaxSort() + 1;
    return AppendFormula(text, script, sort, remark);
}

XWindowTypeEntity& XWindowTypeEntity::AppendFormula(const QString& text, bool script)
{
    return AppendFormula(text, script, QString());
}

bool XWindowTypeEntity::ContainsFormula(const QString& text, bool script) const
{
    return std::any_of(formulas_.begin(), formulas_.end(),
                       [&](const XWT_Formula& f) { return f.formula == text && f.script == script; });
}

int XWindowTypeEntity::GetFormulaMaxSort() const
{
    if (formulas_.isEmpty())
        return 0;
    // Starting from the first record instead of 0 gives the true maximum even when all sorts are
    // negative; 0 is returned only for an empty list or as a real maximum.
    int max = formulas_.first().sort;
    for (const XWT_Formula& f : formulas_)
        max = qMax(max, f.sort);
    return max;
}

XWindowTypeEntity& XWindowTypeEntity::SetFormulaScriptSort(int sort)
{
    scriptSort_ = sort;
    return *this;
}

// Numbers the records by their present position, so ties and gaps vanish: the sorts 2, 2, 7 become
// 1, 2, 3. The list is not reordered, so SortFormula has to come first where the old numbers
// should decide the order.
void XWindowTypeEntity::InitFormulaSort()
{
    for (int i = 0; i < formulas_.size(); ++i)
        formulas_[i].sort = i + 1;
}

XWindowTypeEntity& XWindowTypeEntity::SortFormula()
{
    // The sort must be stable because equal numbers do occur, for instance the 0 given on loading
    // to records without a usable sort; such records keep their list order.
    std::stable_sort(formulas_.begin(), formulas_.end(),
                     [](const XWT_Formula& a, const XWT_Formula& b) { return a.sort < b.sort; });
    return *this;
}

// The keys are the letters of the stored JSON: "a" script, "b" remark, "c" text, "s" sort. An
// unknown id or key changes nothing.
XWindowTypeEntity& XWindowTypeEntity::SetFormulaProperty(const QString& id, const QString& key, const QVariant& value)
{
    auto it = std::find_if(formulas_.begin(), formulas_.end(), [&](const XWT_Formula& f) { return f.id == id; });
    if (it == formulas_.end())
        return *this;
    if (key == QLatin1String("a")) {
        it->script = value.toBool();
    } else if (key == QLatin1String("c")) {
        it->formula = value.toString();
        it->KeepEquation();
    } else if (key == QLatin1String("b")) {
        it->remark = value.toString();
    } else if (key == QLatin1String("s")) {
        // The record moves directly behind the one that holds the wanted number.
        const int b = value.toInt();
        const bool taken = std::any_of(formulas_.begin(), formulas_.end(),
                                       [&](const XWT_Formula& f) { return f.id != id && f.sort == b; });
        if (taken) {
            // Records above the wanted number move up by one to open a gap. With A=1, B=2, C=3 and
            // A sent to 2, C becomes 4 and A becomes 3, which gives the order B, A, C.
            for (XWT_Formula& f : formulas_) {
                if (f.id != id && f.sort > b)
                    ++f.sort;
            }
            it->sort = b + 1;
        }
        // Sorting moves the records about, so from here on the iterator marks a position and may
        // no longer point at the edited record.
        SortFormula();
    }
    return *this;
}

XWindowTypeEntity& XWindowTypeEntity::RemoveFormula(const QList<QVariant>& ids)
{
    QStringList left;
    for (const QVariant& id : ids)
        left.append(id.toString());
    // Going backwards keeps the indexes still to be visited valid after a removal, and the loop
    // ends early once each wanted id has been found. Ids that match no record are ignored.
    for (int i = formulas_.size() - 1; i >= 0 && !left.isEmpty(); --i) {
        if (left.contains(formulas_.at(i).id)) {
            // The id is struck off before the record goes, because after the removal the same
            // index would name the next record or none.
            left.removeAll(formulas_.at(i).id);
            formulas_.remove(i);
        }
    }
    return *this;
}

// Carries a new parameter name into the formula list, the area formula and the specs text. The
// parameter object is not renamed here, and the stored formula text keeps the old name until
// InitListToFormula runs.
void XWindowTypeEntity::ReplaceFormulaByParamName(const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty())
        return;
    for (XWT_Formula& f : formulas_) {
        f.formula = RenameInFormula(f.formula, oldName, newName);
        f.KeepEquation();
    }
    SetAreaFormula(qav::core::XInversePolishTool::ReplaceOperand(areaFormula_, oldName, newName));
    SetSpecsFormula(RenameInBracedText(specsFormula_, oldName, newName, true));
}

// Searches the stored text, not the working list, so a change made in the list is not seen before
// InitListToFormula has written it.
bool XWindowTypeEntity::GetFormulaContainByName(const QString& name) const
{
    return !name.isEmpty() && WordPattern(name).indexIn(formula_) >= 0;
}

int XWindowTypeEntity::GetFormulaUseByName(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    QRegExp pattern = WordPattern(name);
    int count = 0;
    int pos = 0;
    while ((pos = pattern.indexIn(formula_, pos)) >= 0) {
        ++count;
        pos += qMax(1, pattern.matchedLength());
    }
    return count;
}

// ---------------------------------------------------------------- parameter list

bool XWindowTypeEntity::AppendParam(XWindowTypeParamEntity* param)
{
    // Null counts as done and adds nothing. On true the list owns the parameter; on false, for an
    // id already held, it stays with the caller, who has to free it. GetParam also finds
    // parameters marked deleted, so their ids are still taken.
    if (!param)
        return true;
    if (GetParam(param->GetId()))
        return false;
    params_.append(param);
    return true;
}

// Stops at the first refusal without undoing anything: the parameters before it are in the list
// and owned by it, the refused one and those behind it still belong to the caller.
bool XWindowTypeEntity::AppendParamByList(const QList<XWindowTypeParamEntity*>& params)
{
    for (XWindowTypeParamEntity* param : params) {
        if (!AppendParam(param))
            return false;
    }
    return true;
}

void XWindowTypeEntity::SetParamList(const QVector<XWindowTypeParamEntity*>& params)
{
    // Only the old parameters that the new list does not hold are freed, so a list that reuses
    // some of them stays valid.
    for (XWindowTypeParamEntity* old : params_) {
        if (!params.contains(old))
            delete old;
    }
    params_ = params;
}

// The parameter is only marked and stays in the list with its pointer valid. Deleting the same id
// a second time finds no live parameter and reports 10105.
bool XWindowTypeEntity::DelParam(const QVariant& id, XInfo& info)
{
    for (XWindowTypeParamEntity* param : params_) {
        if (param->GetId() == id.toString() && !param->GetIsDelEntityState()) {
            param->SetEntityDel();
            return true;
        }
    }
    info.Append(10105);
    return false;
}

// Parameters marked deleted are returned as well, unlike in GetParamByName, so a caller that wants
// live ones must check the state.
XWindowTypeParamEntity* XWindowTypeEntity::GetParam(const QString& id) const
{
    for (XWindowTypeParamEntity* param : params_) {
        if (param->GetId() == id)
            return param;
    }
    return nullptr;
}

// Turns changes by parameter name, the form that GetParamChangedValueByTexturesParam puts into
// "valueMap", into new absolute values. Nothing is written to the parameters. One refused value
// discards the whole result, so a caller never applies half an edit; names without a live
// parameter are skipped, so an empty list with refused false is possible too.
QList<QPair<XWindowTypeParamEntity*, double>> XWindowTypeEntity::GetDimensionChanges(
    const QMap<QString, QVariant>& changes, const std::function<double(const XWindowTypeParamEntity*)>& current,
    const std::function<bool(const XWindowTypeParamEntity*, double)>& accepts, bool& refused) const
{
    refused = false;
    QList<QPair<XWindowTypeParamEntity*, double>> values;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        XWindowTypeParamEntity* param = GetParamByName(it.key());
        if (!param)
            continue;
        // The map holds differences, not sizes: a current 1200 with a change of -50 is tested and
        // returned as 1150.
        const double value = current(param) + it.value().toDouble();
        if (!accepts(param, value)) {
            refused = true;
            return {};
        }
        values.append({param, value});
    }
    return values;
}

// Passing over deleted parameters lets a name be used again while its old holder is still in the
// list, as happens when UpdatePostWtp recreates W2 beside a stored W2 marked deleted.
XWindowTypeParamEntity* XWindowTypeEntity::GetParamByName(const QString& name) const
{
    for (XWindowTypeParamEntity* param : params_) {
        if (!param->GetIsDelEntityState() && param->GetName() == name)
            return param;
    }
    return nullptr;
}

// Returns the first live parameter at or behind index and sets next behind it: with a deleted one
// at 0 and a live one at 1, index 0 yields the second and next 2. If none is left, a new parameter
// is appended and owned by the list, so the call can change the model. A negative index returns
// null and leaves next alone.
XWindowTypeParamEntity* XWindowTypeEntity::GetParamByIndex(int index, int& next)
{
    if (index < 0)
        return nullptr;
    for (int i = index; i < params_.size(); ++i) {
        if (!params_.at(i)->GetIsDelEntityState()) {
            next = i + 1;
            return params_.at(i);
        }
    }
    next = params_.size();
    auto* param = new XWindowTypeParamEntity(GetId(), 0, QString());
    params_.append(param);
    return param;
}

QMap<QString, double> XWindowTypeEntity::GetParamValueById() const
{
    QMap<QString, double> values;
    for (XWindowTypeParamEntity* param : params_)
        values.insert(param->GetId(), param->GetDefVal());
    return values;
}

// Only "name" is checked here; other properties go straight to the parameter. The texts that use
// the old name are not touched by this method, that is the work of ReplaceFormulaByParamName.
bool XWindowTypeEntity::SetParamPropertyValue(const QString& id, const QString& property, const QVariant& value,
                                              XInfo& info)
{
    XWindowTypeParamEntity* param = GetParam(id);
    if (!param) {
        info.Append(10105);
        return false;
    }
    // The formulas, the scripts and the specs text read a parameter by its name: a text that is
    // not one name there (a line break, a space, an operator, a leading digit) is refused and the
    // parameter keeps its name.
    if (property == QLatin1String("name") && !qav::core::XInversePolishTool::IsName(value.toString())) {
        info.Append(QStringLiteral("参数名") + qav::core::XFormatTool::QuoteValue(value.toString())
                    + QStringLiteral("不能在公式中使用：参数名由字母、数字和下划线组成，不以数字开头，"
                                     "也不能是函数名或常量名"));
        info.SetError();
        return false;
    }
    return param->SetPropertyVal(property, value, info);
}

void XWindowTypeEntity::DropParams(bool (*match)(const XWindowTypeParamEntity*))
{
    for (int i = params_.size() - 1; i >= 0; --i) {
        XWindowTypeParamEntity* param = params_.at(i);
        if (!match(param))
            continue;
        // State 0 marks a parameter that was never stored, so it can be freed at once and pointers
        // to it end here. A stored one stays in the list, marked, so that its deletion can still
        // be recorded.
        if (param->GetEntityState() == 0) {
            params_.remove(i);
            delete param;
        } else {
            param->SetEntityDel();
        }
    }
}

void XWindowTypeEntity::RemoveFormulasMatching(const QString& pattern, bool alsoScript)
{
    const QRegExp re(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    for (int i = formulas_.size() - 1; i >= 0; --i) {
        const XWT_Formula& f = formulas_.at(i);
        // The pattern has to cover the whole formula, not a part of it. With alsoScript a script
        // record goes whatever its text is; without it, script records are judged by the pattern
        // like the others.
        if ((alsoScript && f.script) || re.exactMatch(f.formula))
            formulas_.remove(i);
    }
}

void XWindowTypeEntity::SetParamObsoleteByProperty()
{
    DropParams(&IsSizeParam);
    // The alternatives are the size names, so only a formula whose right side is a bare size name
    // goes: for a name A, "P.x1=A" is removed and "P.x1=A+20" stays. All script formulas go with
    // them.
    RemoveFormulasMatching(QStringLiteral(".*=(") + XWindowTypeParamEntity::SizeNames().join(QLatin1Char('|'))
                               + QLatin1Char(')'),
                           true);
    UpdatePostWtp();
}

void XWindowTypeEntity::UpdatePostWtp()
{
    DropParams(&IsPostParam);
    // This pattern must keep matching the text built at the end of the loop below, such as
    // "P.sep_i2.value=W2"; otherwise each run would add its formulas beside the old ones.
    RemoveFormulasMatching(QStringLiteral(".*\\.sep_i\\d+\\.value=[WH]\\d+"), false);
    const QVector<XPolylineEntity*> outlines = GetWtPolyline(false);
    if (outlines.isEmpty())
        return;
    XPolylineEntity* outline = outlines.first();
    for (XPolylineSepEntity* sep : outline->GetSepList()) {
        if (sep->GetIsDelEntityState())
            continue;
        const int n = sep->GetSort();
        // A separator whose own x agrees with the x of its vector, within float tolerance, is
        // placed by x and gets a W name; any other is placed by y and gets an H name. Sort 2 at x
        // 600 gives the parameter W2 with the value 600.
        const bool vertical = qFuzzyCompare(float(sep->GetX()), sep->GetVector().x());
        const QString name = (vertical ? QStringLiteral("W") : QStringLiteral("H")) + QString::number(n);
        auto* param = new XWindowTypeParamEntity(GetId(), name, vertical ? sep->GetX() : sep->GetY(), QString());
        param->SetPolylineId(outline->GetId());
        if (!AppendParam(param))
            delete param;
        // The highest number is asked for anew on each pass, so the formulas are numbered behind
        // all others and in the order of the separators.
        AppendFormula(outline->GetName() + QStringLiteral(".sep_i") + QString::number(n) + QStringLiteral(".value=")
                          + name,
                      false, GetFormulaMaxSort() + 1, QString());
    }
}

// Subs and parameters are marked deleted but remain in their lists. The formula text and the
// working list are both emptied, since a list left filled would be written back by the next
// InitListToFormula.
void XWindowTypeEntity::Resetting()
{
    for (qav::core::XBaseEntity* sub : subs_)
        sub->SetEntityDel();
    for (XWindowTypeParamEntity* param : params_)
        param->SetEntityDel();
    SetFormula(QString());
    formulas_.clear();
    DelAllSemiFinished();
    SetAreaFormula(QString());
    SetSpecsFormula(QString());
}

// ---------------------------------------------------------------- edited dimensions

XWindowTypeEntity& XWindowTypeEntity::GetParamChangedValueByTexturesParam(const QMap<QString, QVariant>& values,
                                                                          XInfo& info)
{
    const QStringList sepIds = values.value(QStringLiteral("sepIdList")).toStringList();
    const QStringList pointIds = values.value(QStringLiteral("pointIdList")).toStringList();
    if (sepIds.isEmpty() && pointIds.isEmpty()) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("未查找到待修改实体"));
        return *this;
    }
    const double value = values.value(QStringLiteral("value")).toDouble();
    const double input = values.value(QStringLiteral("inputValue")).toDouble();
    // The text shows the size drawn from the parameters it carries ("drawnParams"); the model may
    // have been evaluated for others since (an evaluation that fails is not drawn). The typed size
    // is reached from the drawn parameters: each change is taken against the current values.
    const QVariantMap drawn = values.value(QStringLiteral("drawnParams")).toMap();
    // How far a parameter has moved since the text was drawn, as drawn minus current. Drawn at
    // 1200 and now 1250 gives -50; typing 1180 over a shown 1200 adds -20, and 1250-70 is the
    // typed 1180. A name missing on either side counts as not moved.
    const auto sinceDrawn = [&](const QString& name) {
        const QVariant was = drawn.value(name);
        const QVariant now = formulaParams_.value(name);
        return was.isValid() && now.isValid() ? was.toDouble() - now.toDouble() : 0.0;
    };
    bool evaluatedSince = false;
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
        evaluatedSince = evaluatedSince || !qav::core::XGeometricTool::GetDoubleEqual(sinceDrawn(it.key()), 0.0, 2);
    // An unchanged number is turned away only if the parameters are still the drawn ones.
    // Otherwise typing the shown size again is a real edit that takes the model back to it.
    if (!evaluatedSince && qav::core::XGeometricTool::GetDoubleEqual(value, input, 2)) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("与原值相同"));
        return *this;
    }
    double d = input - value;
    if (values.value(QStringLiteral("lastId")).toBool())
        d = -d;
    QMap<QString, QVariant> result;
    // The first formula with the prefix decides, and everything behind the prefix becomes the key.
    // Only a bare parameter name leads on to a change: a key like "W1+20" matches no parameter in
    // GetDimensionChanges.
    auto takeKey = [&](const QString& prefix) {
        for (const XWT_Formula& f : formulas_) {
            if (f.formula.startsWith(prefix)) {
                const QString key = f.formula.mid(prefix.size());
                // Several picked points may hang on one parameter; it is entered once, so the
                // difference is not added up per point.
                if (!result.contains(key))
                    result.insert(key, d + sinceDrawn(key));
                return;
            }
        }
    };
    for (const QString& id : sepIds) {
        auto* sep = qobject_cast<XPolylineSepEntity*>(GetSubById(id));
        if (!sep)
            break;
        takeKey(sep->GetName() + QStringLiteral(".value="));
    }
    const bool horizontal = values.value(QStringLiteral("hOrV")).toBool();
    for (const QString& id : pointIds) {
        auto* point = qobject_cast<XPolylinePointEntity*>(GetSubById(id));
        if (!point)
            break;
        const QString polylineName = point->GetPolyline() ? point->GetPolyline()->GetName() : QString();
        // The closing "=" belongs to the prefix so that point 3 does not pick up point 30: "P.x3="
        // does not begin "P.x30=W1".
        takeKey(polylineName + QLatin1Char('.') + (horizontal ? QStringLiteral("x") : QStringLiteral("y"))
                + QString::number(point->GetSort()) + QLatin1Char('='));
    }
    if (!result.isEmpty()) {
        info.SetIsFunResult(true);
    } else {
        // A dimension of a nested model is driven by its owner's formulas, not edited directly.
        for (qav::core::XBaseEntity* sub : subs_) {
            auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
            if (!nested || nested->GetIsDelEntityState() || !nested->GetSubWindowTypeEntity())
                continue;
            // The nested search reports into an info of its own, so its messages and map do not
            // reach the caller; only its success matters, as proof that the dimension belongs to
            // the nested model.
            XInfo inner;
            nested->GetSubWindowTypeEntity()->GetParamChangedValueByTexturesParam(values, inner);
            if (inner.GetIsFunResult()) {
                info.SetIsFunResult(false);
                info.Append(QStringLiteral("子模型参数不可以直接修改，需要通过父模型公式设置。"));
                return *this;
            }
        }
        X_LOG_INFO << QStringLiteral("有主键转入，但未找到实体，应该不会出现的情况");
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("未查找到待修改实体"));
    }
    // The map is also handed over, empty, when no entity was found; the early returns above leave
    // without it.
    info.AppendParam(QStringLiteral("valueMap"), result);
    return *this;
}

} // namespace qav::entity::doorwindow
