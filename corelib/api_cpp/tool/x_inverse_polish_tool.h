// Formula language of window types: conversion to reverse Polish order and evaluation on a stack.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/tool/x_formula_entity_source.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qav::core {

class XBaseEntity;

// Turns the expression part of a window type's formula into a value, reading named values and the
// properties of the window type's sub-entities. Static members only; the tables are filled while the
// library loads and are read-only afterwards, so any thread may evaluate at any time. Each thread
// keeps the converted form of the texts it evaluated (a bounded number), so that a formula
// evaluated again is not converted again; names are substituted on every evaluation.
class QAV_CORE_API XInversePolishTool
{
public:
    // Operator text to precedence, highest first: brackets 10, negation "~" 9, "*" "/" "%" 8,
    // "+" "-" 7, comparisons 6, "==" "!=" 5, "&&" "||" 4.
    static const QMap<QString, int> IPOperator;
    // Named constants ("C_PI").
    static const QMap<QString, double> IPConstant;
    // Names of the built-in functions, sorted ascending by character code.
    static const QList<QString> IPFunction;

    static QMap<QString, int> InitIPOperator();
    static QMap<QString, double> InitIPConstant();
    static QList<QString> InitIPFunction();

    // Converts, substitutes names and evaluates. On failure the messages are appended to info,
    // false is returned and result is left untouched.
    static bool BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                            const XFormulaEntitySource& entities, QVariant& result, XInfo& info);
    // The same over a plain list of sub-entities: "l0.length" reads the property "length" of the
    // first entity named "l0" that is neither to be deleted nor deleted.
    static bool BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                            const QVector<XBaseEntity*>& entities, QVariant& result, XInfo& info);
    static bool BeginResult(const QString& expression, const QHash<QString, QVariant>& variables,
                            QVariant& result, XInfo& info);

    // Appends the reverse Polish tokens of the expression (texts) to sequence; never reports.
    static void FormulaToInversePolish(const QString& expression, QVector<QVariant>& sequence);
    // Runs a reverse Polish sequence on a value stack.
    static bool BeginCalculateInversePolish(const QVector<QVariant>& sequence, QVariant& result,
                                            XInfo& info);

    // The expression part of "target=expression" and the target part.
    static QString GetEquation(const QString& formula);
    static QString GetEquationName(const QString& formula);

    // The expression with every operand that is exactly oldName written as newName. Operands are
    // read as the conversion reads them (maximal runs of characters that are neither operators nor
    // ","), so a name in any letters is found, while a longer name, "po0.y2" or "[W]" is another
    // operand; the rest of the text is kept as it stands.
    static QString ReplaceOperand(const QString& expression, const QString& oldName, const QString& newName);

    // Whether the text is one name of the formula language, as a parameter's name must be: letters
    // (of any script), digits and "_", not starting with a digit (a digit starts a number), and no
    // function or constant. The conversion reads such a text whole as one operand that names a
    // variable, a script reads it as one word, and the rename of a specs text as one word, so a
    // rename finds the name in every formula. Pure: any thread may call it.
    static bool IsName(const QString& text);
    // Whether the character may be part of a name (see IsName).
    static bool IsNameCharacter(QChar c);

    // Appends to out the formula with every name token equal to oldName replaced by newName;
    // a name written in square brackets ("[W]") is matched with its brackets.
    static void ReplaceOperate(const QString& formula, const QString& oldName, const QString& newName,
                               QString& out);

    // Help texts of the constant and the functions for the formula editor (message parts: texts
    // and language ids); an unknown name, matched exactly and case-sensitively, gives an empty
    // record. Pure: any thread may call them.
    static XInfo GetTitle(const QString& name);
    static XInfo GetSupplement(const QString& name);
    static XInfo GetExample(const QString& name);
};

} // namespace qav::core
