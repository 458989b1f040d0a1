// Formula evaluator: reverse Polish conversion, substitution of names, operators, functions,
// messages, hostile input and the helper operations on formula texts.
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include "entity/x_test_order_line_entity.h"
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <thread>
#include <sys/mman.h>
#include <unistd.h>

using qav::core::XInfo;
using qav::core::XInversePolishTool;
using qav::core::XLanguage;
using qav::core::XBaseEntity;
using qav::test::XTestOrderLineEntity;

namespace {

// Converts a formula and joins its tokens with a sign that no tested formula contains, so blanks
// and empty results stay visible: "1 + 2" shows as "1 ¦ 2¦+", with the blanks still attached to
// the operands.
QString Tokens(const QString& expression)
{
    QVector<QVariant> sequence;
    XInversePolishTool::FormulaToInversePolish(expression, sequence);
    QStringList texts;
    for (const QVariant& token : sequence)
        texts.append(token.toString());
    return texts.join(QStringLiteral("¦"));
}

// One variable for each kind of value: whole number, fraction, two comma lists where the first is
// contained in the second, and a text that looks like an operator. The expected values and
// messages of several tests depend on these numbers.
QHash<QString, QVariant> Variables()
{
    return {{QStringLiteral("W"), 1500},
            {QStringLiteral("H"), 2.5},
            {QStringLiteral("L"), QStringLiteral("a,b")},
            {QStringLiteral("R"), QStringLiteral("a,b,c")},
            {QStringLiteral("T"), QStringLiteral("+")}};
}

// A line that counts how often the evaluator reads one of its properties.
class XCountingLine : public XTestOrderLineEntity
{
public:
    // Counts before passing the request on, so a read that then fails is counted as well.
    void GetProperty(const QString& name, XInfo& info) override
    {
        ++reads;
        XTestOrderLineEntity::GetProperty(name, info);
    }
    int reads = 0;
};

// A window type's sub-entities as the evaluator receives them, in list order: a deleted "l0" before
// the live one; an "l1" to be deleted, two live "l1"; "W" (named like a variable).
class Entities
{
public:
    // States 4 and 3 stand for deleted and to be deleted, 2 and 0 for live. The lengths differ so
    // that a result shows which line was read: l0.length must be 500 and not 9, l1.length must be
    // 2 and not 1 or 3.
    Entities()
    {
        Add("l0", 9.0, 4);
        Add("l0", 500.0, 2);
        Add("l1", 1.0, 3);
        Add("l1", 2.0, 2);
        Add("l1", 3.0, 0);
        // The quantity 7 tells this entity apart from the variable W, which is 1500.
        Add("W", 0.0, 2)->SetQuantity(7);
    }
    // Only the given names, each in the given state.
    Entities(const QVector<QPair<const char*, qav::core::XEntityState>>& named)
    {
        for (const auto& entry : named)
            Add(entry.first, 1.0, entry.second);
    }
    // The object owns its lines, including those a test adds to the list later. Copying is
    // disabled because two copies would delete the same lines twice.
    ~Entities() { qDeleteAll(list); }
    Entities(const Entities&) = delete;
    Entities& operator=(const Entities&) = delete;

    // Lets the object be passed wherever the evaluator expects an entity list. A temporary passed
    // this way lives until the end of the full expression, thus through the whole evaluation call.
    operator const QVector<XBaseEntity*>&() const { return list; }
    int Reads() const
    {
        int reads = 0;
        // The cast is unchecked: the list may hold only counting lines or classes derived from
        // them, and no null entry, when the reads are counted.
        for (XBaseEntity* entity : list)
            reads += static_cast<XCountingLine*>(entity)->reads;
        return reads;
    }

    // Open to the tests, which change, append and prepend entries directly. A null entry does not
    // disturb the destructor, since deleting null does nothing.
    QVector<XBaseEntity*> list;

    // Appends a new line and returns it for further setup. The list stays the owner, so callers
    // must not delete the result.
    XCountingLine* Add(const char* name, double length, qav::core::XEntityState state)
    {
        auto* line = new XCountingLine;
        line->SetName(QString::fromLatin1(name));
        line->SetLength(length);
        line->SetEntityState(state);
        list.append(line);
        return line;
    }
};

// The formula's tokens with every operand named like a variable replaced by the variable's value:
// the sequence that the general evaluation of given values runs on, reading every value as the
// variant it is (no number known ahead, no operator over numbers computed in place).
QVector<QVariant> Substituted(const QString& expression, const QHash<QString, QVariant>& variables)
{
    QVector<QVariant> sequence;
    XInversePolishTool::FormulaToInversePolish(expression, sequence);
    for (QVariant& token : sequence) {
        const QString text = token.toString();
        // Operators fail the letter-or-digit test, functions and unclosed calls such as "f_sin("
        // start with f, and C_PI is excluded by name, so those tokens stay as they are. A variable
        // whose name starts with f would not be replaced, so tests using this helper must not have
        // one.
        const bool named = !text.isEmpty() && text.at(0).isLetterOrNumber() && !text.startsWith(QLatin1Char('f'))
            && text != QLatin1String("C_PI");
        if (named && variables.contains(text))
            token = variables.value(text);
    }
    return sequence;
}

} // namespace

// Checks the evaluator on three levels: the conversion to a token sequence, the evaluation of a
// formula with variables and entities, and the evaluation of a ready sequence. Many tests evaluate
// the same text repeatedly, because the evaluator keeps converted formulas per thread and the
// later rounds take that path. Results are compared by value and type, failures by their exact
// message.
class TestXInversePolishTool : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. The language is global and the expected
    // messages are Chinese, so this restores it even when the language test stops early on a
    // failed check.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void tablesHoldTheLanguage()
    {
        const QMap<QString, int>& ops = XInversePolishTool::IPOperator;
        QCOMPARE(ops.size(), 16);
        // The numbers are binding strengths, higher binding tighter. && and || share level 4,
        // unlike in C++, so a chain of them is worked from left to right; the conversion and
        // evaluation rows below rely on that.
        const QMap<QString, int> expected{
            {"(", 10}, {")", 10}, {"~", 9}, {"*", 8}, {"/", 8}, {"%", 8}, {"+", 7}, {"-", 7},
            {"<", 6}, {"<=", 6}, {">=", 6}, {">", 6}, {"==", 5}, {"!=", 5}, {"&&", 4}, {"||", 4}};
        QCOMPARE(ops, expected);
        QCOMPARE(XInversePolishTool::IPConstant.size(), 1);
        QCOMPARE(XInversePolishTool::IPConstant.value(QStringLiteral("C_PI")), 3.141592653589793);
        const QList<QString> functions = XInversePolishTool::IPFunction;
        QCOMPARE(functions.size(), 25);
        QCOMPARE(functions.first(), QStringLiteral("f_aa"));
        QCOMPARE(functions.last(), QStringLiteral("fvy_cad"));
        QVERIFY(std::is_sorted(functions.begin(), functions.end()));
        QVERIFY(!functions.contains(QStringLiteral("f_anim")));
    }

    void converts_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("tokens");
        // * has level 8 and + has level 7, so the waiting + comes out only after the product: a,
        // b, c, then *, then +.
        QTest::newRow("product first") << "a+b*c" << "a¦b¦c¦*¦+";
        QTest::newRow("brackets") << "(a+b)*c" << "a¦b¦+¦c¦*";
        QTest::newRow("left to right") << "2-3-4" << "2¦3¦-¦4¦-";
        // The comma stays in the sequence as a token of its own, and a minus right after it inside
        // a call becomes the negation sign ~. After a comma outside any call the minus is a
        // subtraction, as the row "a,-1" shows.
        QTest::newRow("call with negation") << "f_pow(2,-3)+1" << "2¦,¦3¦~¦f_pow¦1¦+";
        QTest::newRow("condition") << "f_if(W>1000,2,1)" << "W¦1000¦>¦,¦2¦,¦1¦f_if";
        QTest::newRow("negated call") << "-f_abs(-2)" << "2¦~¦f_abs¦~";
        QTest::newRow("negation after pair") << "a<=-1" << "a¦1¦~¦<=";
        QTest::newRow("or and on one level") << "a||b&&c" << "a¦b¦||¦c¦&&";
        QTest::newRow("blanks are characters") << "1 + 2" << "1 ¦ 2¦+";
        // Only the two-character forms such as == and || are operators. A single =, !, | or & is
        // part of the operand's text.
        QTest::newRow("lone = ! | & are operand text") << "a=b!c|d&e" << "a=b!c|d&e";
        // The first negation comes out ahead of its operand. The evaluation then finds nothing to
        // negate, which is the failure expected for "--3" further down.
        QTest::newRow("double negation") << "--3" << "~¦3¦~";
        QTest::newRow("empty brackets") << "()" << "";
        QTest::newRow("call without argument") << "f_sin()" << "f_sin";
        // An unclosed call leaves its name with the bracket attached, so it matches no function
        // name. The evaluation reports exactly this text as the error.
        QTest::newRow("unclosed call") << "f_sin(30" << "30¦f_sin(";
        QTest::newRow("close without open") << "a+b)" << "a¦b¦+¦)";
        QTest::newRow("subtract after top-level comma") << "a,-1" << "a¦,¦1¦-";
        QTest::newRow("dotted name") << "l0.length*2" << "l0.length¦2¦*";
    }

    void converts()
    {
        QFETCH(QString, expression);
        QFETCH(QString, tokens);
        QCOMPARE(Tokens(expression), tokens);
    }

    void conversionAppendsToTheSequence()
    {
        // The sequence starts with one entry to show that the conversion adds to it and does not
        // clear it. A caller that reuses a sequence has to empty it first.
        QVector<QVariant> sequence{QStringLiteral("x")};
        XInversePolishTool::FormulaToInversePolish(QStringLiteral("1+2"), sequence);
        QCOMPARE(sequence, (QVector<QVariant>{"x", "1", "2", "+"}));
    }

    // The expected variant fixes the type as well as the value. Arithmetic gives a double,
    // comparisons and remainders an int, the cad functions a float, and a lone operand or a branch
    // chosen by f_if keeps the type it had, which for a number written in the formula is text.
    void evaluates_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        const double pi = 3.141592653589793;
        QTest::newRow("empty") << "" << QVariant(0);
        QTest::newRow("one number stays text") << "1200" << QVariant(QStringLiteral("1200"));
        QTest::newRow("one variable as stored") << "W" << QVariant(1500);
        QTest::newRow("one dotted property") << "l0.length" << QVariant(500.0);
        QTest::newRow("call without argument") << "f_sin()" << QVariant(QStringLiteral("f_sin"));
        QTest::newRow("constant alone") << "C_PI" << QVariant(pi);
        QTest::newRow("constant") << "C_PI*2" << QVariant(2 * pi);
        QTest::newRow("left to right") << "2-3-4" << QVariant(-5.0);
        QTest::newRow("negated operand") << "2*-3" << QVariant(-6.0);
        QTest::newRow("negated bracket") << "1-(-2)" << QVariant(3.0);
        QTest::newRow("power") << "f_pow(2,-3)" << QVariant(0.125);
        QTest::newRow("power plus one") << "f_pow(2,-3)+1" << QVariant(1.125);
        QTest::newRow("blanks around numbers") << " 1 + 2 " << QVariant(3.0);
        QTest::newRow("remainder") << "7%2" << QVariant(1);
        QTest::newRow("remainder sign of left") << "-7%2" << QVariant(-1);
        // The computed 7.5 is rounded to the int 8 and 8 % 2 is 0; cutting it to 7 would give 1.
        // The number text "7.5" is refused instead, as a row of the failing formulas shows.
        QTest::newRow("remainder of a computed number") << "(7.5+0)%2" << QVariant(0);
        // In C++ the smallest int % -1 is undefined and stops the program on common processors, so
        // the evaluator has to answer 0 without carrying out the division.
        QTest::newRow("remainder by -1 of the smallest int") << "-2147483648%-1" << QVariant(0);
        QTest::newRow("equal") << "1.0==1" << QVariant(1);
        // Numbers closer than 0.01 count as equal: 1.005 is 0.005 away from 1, while 1.02 in a row
        // below is 0.02 away and counts as different.
        QTest::newRow("equal within 0.01") << "1.005==1" << QVariant(1);
        QTest::newRow("not equal negates equal") << "1.0!=1" << QVariant(0);
        QTest::newRow("not equal within 0.01") << "1.005!=1" << QVariant(0);
        QTest::newRow("not equal") << "1.02!=1" << QVariant(1);
        QTest::newRow("same text") << "a==a" << QVariant(1);
        QTest::newRow("text differs") << "a!=b" << QVariant(1);
        QTest::newRow("text is no number") << "1==a" << QVariant(0);
        QTest::newRow("less") << "2<3" << QVariant(1);
        QTest::newRow("greater equal") << "3>=3" << QVariant(1);
        // Comma lists compare by their parts. L is "a,b" and R is "a,b,c": two parts are fewer
        // than three, and <= asks whether the parts of L occur in R.
        QTest::newRow("fewer parts") << "L<R" << QVariant(1);
        QTest::newRow("parts contained") << "L<=R" << QVariant(1);
        QTest::newRow("parts not contained") << "L>=R" << QVariant(0);
        QTest::newRow("more parts") << "R>L" << QVariant(1);
        // Worked from left to right: 1||0 is 1, then 1&&0 is 0. With C++ precedence the result
        // would be 1.
        QTest::newRow("or then and") << "1||0&&0" << QVariant(0);
        QTest::newRow("false text") << "FALSE||0" << QVariant(0);
        QTest::newRow("text is true") << "yes&&1" << QVariant(1);
        QTest::newRow("comparison in arithmetic") << "(W>1000)*2" << QVariant(2.0);
        QTest::newRow("sine") << "f_sin(30)" << QVariant(std::sin(30 * pi / 180));
        QTest::newRow("cosine") << "f_cos(60)" << QVariant(std::cos(60 * pi / 180));
        QTest::newRow("tangent") << "f_tan(45)" << QVariant(std::tan(45 * pi / 180));
        QTest::newRow("arctangent in degrees") << "f_atan(1)" << QVariant(45.0);
        QTest::newRow("absolute") << "f_abs(-2)" << QVariant(2.0);
        QTest::newRow("square root") << "f_sqrt(16)" << QVariant(4.0);
        QTest::newRow("round up") << "f_round_up(2.1)" << QVariant(3);
        // Rounding goes towards the larger number, so -2.9 becomes -2 and not -3.
        QTest::newRow("round up negative") << "f_round_up(-2.9)" << QVariant(-2);
        QTest::newRow("to radian") << "f_to_radian(180)" << QVariant(pi);
        QTest::newRow("if false") << "f_if(0,1,2)" << QVariant(QStringLiteral("2"));
        // The condition uses a tolerance too: 0.001 is near enough to 0 to count as false.
        QTest::newRow("if near 0") << "f_if(0.001,1,2)" << QVariant(QStringLiteral("2"));
        QTest::newRow("if true text") << "f_if(true,1,2)" << QVariant(QStringLiteral("1"));
        QTest::newRow("if other text") << "f_if(yes,1,2)" << QVariant(QStringLiteral("2"));
        QTest::newRow("if with comparison") << "f_if(W>1000,2,1)" << QVariant(QStringLiteral("2"));
        QTest::newRow("post at right angle") << "f_pl(90,60,80)" << QVariant(80.0);
        // The second argument enters as its half, 30: 80 / sin 60° is about 92.38, 30 / tan 60° is
        // about 17.32, which leaves about 75.06.
        QTest::newRow("post below right angle") << "f_pl(60,60,80)"
            << QVariant(80 / std::sin(pi / 3) - 30 / std::tan(pi / 3));
        QTest::newRow("post above right angle") << "f_pl(120,60,80)"
            << QVariant(30 / std::tan(pi / 3) + 80 / std::cos(pi / 6));
        // The start point plus the length times the cosine of the angle in degrees: 0 + 10 * cos
        // 60° = 5. The y row does the same with the sine: 2 + 10 * sin 90° = 12.
        QTest::newRow("cad x") << "fvx_cad(0,0,60,10)" << QVariant(5.0f);
        QTest::newRow("cad y") << "fvy_cad(1,2,90,10)" << QVariant(12.0f);
        QTest::newRow("distance 2d") << "f_d_2d(0,0,3,4)" << QVariant(5.0);
        QTest::newRow("distance 3d") << "f_d_3d(0,0,0,1,2,2)" << QVariant(3.0);
        // An arc of 100 pi on radius 100 is half a circle, so its chord is the diameter, 200.
        QTest::newRow("chord") << "f_cl(C_PI*100,100)" << QVariant(200.0);
        QTest::newRow("chord of zero radius") << "f_cl(10,0)" << QVariant(0.0);
        QTest::newRow("arc length") << "f_al(200,100)" << QVariant(100 * pi);
        // Half the chord over the radius is 1.000025 here, outside the range of an arcsine. So
        // small an excess counts as the full diameter and gives half a circle; a chord of 30 on
        // radius 10 is refused.
        QTest::newRow("arc length, chord a hair over the diameter") << "f_al(200.005,100)" << QVariant(100 * pi);
        QTest::newRow("centre angle") << "f_ca(C_PI*100,100)" << QVariant(180.0);
        QTest::newRow("centre angle by arch height") << "f_ca2(2000,1000)" << QVariant(180.0);
        QTest::newRow("chord by centre angle") << "f_clca(180,100)" << QVariant(200.0);
        QTest::newRow("arc by centre angle") << "f_alca(180,100)" << QVariant(100 * pi);
        // With arch height 10 the chord lies 90 from the centre, so half of it is the square root
        // of 100*100 - 90*90, about 43.59, and the chord is about 87.18.
        QTest::newRow("chord by arch height") << "f_clah(10,100)" << QVariant(2 * std::sqrt(100.0 * 100 - 90 * 90));
        // Chord squared over 8 times the height, plus half the height: 1000000 / 800 + 50 = 1300.
        // The next row goes back: 1300 minus the square root of 1300*1300 - 500*500, which is
        // 1200, gives 100.
        QTest::newRow("radius") << "f_r(1000,100)" << QVariant(1300.0);
        QTest::newRow("arch height") << "f_ah(1000,1300)" << QVariant(100.0);
        QTest::newRow("segment area half circle") << "f_aa(2000,1000)" << QVariant(pi * 1000 * 1000 / 2);
        QTest::newRow("nested calls") << "f_cl(f_al(10,100),100)" << QVariant(10.0);
        QTest::newRow("variable") << "W*2+H" << QVariant(3002.5);
        QTest::newRow("dotted property") << "l0.length*2" << QVariant(1000.0);
        QTest::newRow("deleted entity skipped, first live") << "l1.length+0" << QVariant(2.0);
        // The part before the dot is looked up among the entities, so the variable of the same
        // name, 1500, must not be used here.
        QTest::newRow("entity named like a variable") << "W.quantity+0" << QVariant(7.0);
        QTest::newRow("base column by name") << "l1.name" << QVariant(QStringLiteral("l1"));
        QTest::newRow("number with dot stays number") << "2.5*2" << QVariant(5.0);
    }

    void evaluates()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        const Entities entities;
        // The second evaluation runs on the form kept from the first.
        for (int round = 0; round < 2; ++round) {
            QVariant result;
            XInfo info;
            QVERIFY2(XInversePolishTool::BeginResult(expression, Variables(), entities, result, info),
                     qPrintable(info.GetInfo()));
            QCOMPARE(info.GetInfo(), QString());
            // The type is compared separately because comparing two variants converts between
            // number types, so the int 1 would pass for the double 1.0.
            QCOMPARE(result.userType(), expected.userType());
            // QCOMPARE on doubles allows a tiny relative difference, which the trigonometric rows
            // need.
            if (expected.userType() == QMetaType::Double)
                QCOMPARE(result.toDouble(), expected.toDouble());
            else
                QCOMPARE(result, expected);
        }
    }

    // A kept formula computes numbers on its stack in place; a given sequence of values takes the
    // general way for every operator. Both give the same value of the same type, or the same
    // message, over ints, doubles and number texts, numbers out of range, texts and conditions.
    void theQuickWayGivesWhatTheGeneralWayGives_data()
    {
        QTest::addColumn<QString>("expression");
        // The letters are the variables set in the test below. The list mixes whole numbers,
        // fractions, number texts, NaN, infinity and plain words. The long products of B overflow
        // on purpose: B is 1e40, so eight factors would be 1e320, beyond the largest double of
        // about 1.8e308.
        const char* formulas[] = {
            "I+D", "I-I", "I*I", "I/I", "D/I", "S*2", "S/4", "-I", "-D+S", "~S", "I-(-D)",
            "I<D", "I<=I", "D>=S", "S>I", "I==S", "D!=2.5", "I==1500.004", "I!=1500.02",
            "I&&Z", "Z||D", "S&&Z||I", "(I>1000)*D", "(I<1)+0.5",
            "I%7", "D%2", "S%4", "(D+0.4)%2", "I%Z", "I%-1", "N%2", "X%2", "P%2",
            "I/Z", "D/0", "S/(S-S)", "I/0.0000000000001", "B*B*B*B*B*B*B*B", "B*B*B*B*B*B*B*B*B*B*B*B*B*B*B*B*B*B*B*B",
            "N+1", "P*2", "X-1", "T+1", "I+T", "-T", "-X",
            "f_if(I>1000,I,D)", "f_if(Z,I,S)", "f_if(0.001,D,S)", "f_if(I>1000,2,1)", "f_if(T,1,2)*3",
            "f_sin(D)+f_cos(I)", "f_sqrt(S)", "f_sqrt(-S)", "f_pow(I,2)+f_pow(D,-1)", "f_pow(Z,-1)",
            "f_round_up(D)", "f_round_up(D)%2", "f_round_up(B*B*B*B*B*B*B*B*B*B)", "f_abs(-D)/I",
            "fvx_cad(0,0,60,I)+1", "fvy_cad(1,2,90,D)*2", "f_r(I,100)-f_cl(I,1000)", "f_al(I,f_r(I,150))",
            "f_d_2d(0,0,S,D)", "f_pl(60,I,D)", "C_PI*I/180", "I+", "I,D", "f_sin(I",
        };
        for (const char* formula : formulas)
            QTest::newRow(formula) << QString::fromLatin1(formula);
    }

    void theQuickWayGivesWhatTheGeneralWayGives()
    {
        QFETCH(QString, expression);
        // S and X are texts on purpose: "12" has to be read as a number, while "inf" must be
        // treated the same way by both paths. N and P bring in NaN and infinity as real doubles.
        const QHash<QString, QVariant> variables{
            {QStringLiteral("I"), 1500},           {QStringLiteral("D"), 2.5},
            {QStringLiteral("S"), QStringLiteral("12")}, {QStringLiteral("Z"), 0},
            {QStringLiteral("B"), 1e40},           {QStringLiteral("N"), std::nan("")},
            {QStringLiteral("P"), HUGE_VAL},       {QStringLiteral("X"), QStringLiteral("inf")},
            {QStringLiteral("T"), QStringLiteral("true")}};
        // Both results start with the same marker text. If only one of the two paths wrote to its
        // result before failing, the comparisons below would differ.
        QVariant general(QStringLiteral("untouched"));
        XInfo generalInfo;
        // The reference is computed once from a ready sequence, so it does not go through the kept
        // formula that the three rounds below exercise.
        const bool generalOk
            = XInversePolishTool::BeginCalculateInversePolish(Substituted(expression, variables), general, generalInfo);
        for (int round = 0; round < 3; ++round) {
            QVariant result(QStringLiteral("untouched"));
            XInfo info;
            const bool ok = XInversePolishTool::BeginResult(expression, variables, result, info);
            QCOMPARE(ok, generalOk);
            QCOMPARE(info.GetInfo(), generalInfo.GetInfo());
            QCOMPARE(info.GetType(), generalInfo.GetType());
            QCOMPARE(result.userType(), general.userType());
            // The text form is compared because it also matches for NaN, which is not equal to
            // itself.
            QCOMPARE(result.toString(), general.toString());
            if (result.userType() == QMetaType::Double)
                QCOMPARE(result.toDouble(), general.toDouble());
        }
    }

    void sineOf30IsJustBelowHalf()
    {
        QVariant result;
        XInfo info;
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("f_sin(30)"), {}, result, info));
        // 30 * pi / 180 is rounded in a double, and its sine is 0.49999999999999994. The test pins
        // that the evaluator returns this value and does not tidy it up to 0.5.
        QVERIFY(result.toDouble() < 0.5);
        QVERIFY(0.5 - result.toDouble() < 1e-15);
    }

    // The message is compared in full, and the type is the number the info object carries
    // afterwards: 1 for division by zero, 3 for an arch height out of range, 0 in the other rows.
    void fails_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("type");
        QTest::newRow("divide by zero") << "1/0" << "0除0错误" << 1;
        // A divisor this small counts as zero, and the message starts with the divisor as it was
        // written.
        QTest::newRow("divide by almost zero") << "1/0.0000000000001" << "0.0000000000001除0错误" << 1;
        // The minus ends the operand, leaving "1e" and "13" as two operands. Small numbers
        // therefore have to be written out, as in the row above.
        QTest::newRow("exponent minus is an operator") << "1e-13" << "1e不是有效的数值类型" << 0;
        QTest::newRow("divide by computed zero") << "1/(1-1)" << "0除0错误" << 1;
        QTest::newRow("remainder by zero") << "7%0" << "0除0错误" << 1;
        QTest::newRow("remainder of a number text") << "7.5%2" << "7.5不是有效的数值类型" << 0;
        QTest::newRow("remainder too large for int") << "(1e300+0)%2" << "1e+300不是有效的数值类型" << 0;
        QTest::newRow("text operand") << "a+1" << "a不是有效的数值类型" << 0;
        // Neither operand is a number. The message names b, so the right operand is the one
        // reported first.
        QTest::newRow("right operand reported") << "a+b" << "b不是有效的数值类型" << 0;
        QTest::newRow("infinity is no number") << "inf+1" << "inf不是有效的数值类型" << 0;
        // The entity l0 exists but has no such property, so the failed read is reported. If no
        // live entity has the name, as with l9 in the next row, the operand stays text and fails
        // as a number.
        QTest::newRow("unknown entity") << "l0.width2*2" << "在l0中获取width2属性值失败!在l0图元中获取width2属性值失败!" << 0;
        QTest::newRow("no such entity") << "l9.length*2" << "l9.length不是有效的数值类型" << 0;
        QTest::newRow("double negation") << "--3" << "取反运算需要一个参数" << 0;
        QTest::newRow("negated text") << "-a+1" << "a不是有效的数值类型" << 0;
        QTest::newRow("missing operand") << "1+" << "+运算需要两个参数" << 0;
        QTest::newRow("missing comparison operand") << "<=1" << "<=运算需要两个参数" << 0;
        QTest::newRow("missing logic operand") << "1||" << "||运算需要两个参数" << 0;
        QTest::newRow("empty brackets") << "()" << "没有发现可计算的公式" << 0;
        QTest::newRow("unclosed bracket") << "(1+2" << "(" << 0;
        QTest::newRow("unclosed bracket alone") << "(" << "(" << 0;
        QTest::newRow("close without open") << "1+2)" << ")" << 0;
        QTest::newRow("close without open alone") << ")" << ")" << 0;
        QTest::newRow("unclosed call") << "f_sin(30" << "f_sin(" << 0;
        QTest::newRow("unclosed call alone") << "f_sin(" << "f_sin(" << 0;
        QTest::newRow("unclosed nested call") << "f_pow(2,f_abs(3)" << "f_pow(" << 0;
        QTest::newRow("extra argument") << "f_pow(1,2,3)" << "指定参数不在有效范围:f_pow" << 0;
        // The surplus argument is charged to the inner call, so the count is kept per call and not
        // for the formula as a whole.
        QTest::newRow("extra argument of inner call") << "f_if(1,f_sin(1,2),3)" << "指定参数不在有效范围:f_sin" << 0;
        QTest::newRow("values left over") << "1,2" << "没有发现可计算的公式:1,2" << 0;
        QTest::newRow("only separators") << ",," << "没有发现可计算的公式" << 0;
        QTest::newRow("missing argument") << "f_cl(10)" << "缺少参数值:f_cl" << 0;
        QTest::newRow("no argument") << "f_sin()+1" << "f_sin缺少参数值" << 0;
        QTest::newRow("non-numeric argument") << "f_sin(a)" << "f_sin不是有效的数值类型" << 0;
        QTest::newRow("post angle 0") << "f_pl(0,60,80)" << "指定参数不在有效范围0＜角度＞180:当前:0:f_pl" << 0;
        QTest::newRow("post angle 180") << "f_pl(180,60,80)" << "指定参数不在有效范围0＜角度＞180:当前:180:f_pl" << 0;
        QTest::newRow("root of negative") << "f_sqrt(-4)" << "f_sqrt指定参数不在有效范围:-4" << 0;
        // A chord of 30 cannot fit into a circle of radius 10, whose diameter is 20.
        QTest::newRow("chord longer than diameter") << "f_al(30,10)" << "f_al指定参数不在有效范围:30,10" << 0;
        QTest::newRow("arc of zero radius") << "f_al(30,0)" << "f_al指定参数不在有效范围:30,0" << 0;
        QTest::newRow("overflow") << "1e308*10" << "*指定参数不在有效范围:1e+308,10" << 0;
        QTest::newRow("power of zero") << "f_pow(0,-1)" << "f_pow指定参数不在有效范围:0,-1" << 0;
        QTest::newRow("round up out of int") << "f_round_up(1e300)" << "f_round_up指定参数不在有效范围:1e+300" << 0;
        // The arch height may not exceed half the chord: 501 is above 1000 / 2.
        QTest::newRow("radius out of range") << "f_r(1000,501)" << "超出范围:弦长1000拱高501" << 3;
        QTest::newRow("radius of straight line") << "f_r(1000,0)" << "参数不能为0:f_r" << 0;
        QTest::newRow("centre angle of straight line") << "f_ca2(0,10)" << "参数不能为0:f_ca2" << 0;
        // A circle of radius 400 has a diameter of 800 and cannot hold a chord of 1000.
        QTest::newRow("arch height of small radius") << "f_ah(1000,400)" << "半径不能小于弦长的一半" << 0;
        QTest::newRow("chord of high arch") << "f_clah(60,100)" << "拱高必须小于等于半径的一半" << 0;
        QTest::newRow("chord of zero radius") << "f_clah(10,0)" << "参数不能为0:半径" << 0;
        // The value of T is "+". Once substituted it must remain an operand, otherwise the content
        // of a variable could change the structure of the formula.
        QTest::newRow("variable text is a value, not an operator") << "T+1" << "+不是有效的数值类型" << 0;
        QTest::newRow("variable separator is a value") << "1,T" << "没有发现可计算的公式:1,+" << 0;
    }

    void fails()
    {
        QFETCH(QString, expression);
        QFETCH(QString, message);
        QFETCH(int, type);
        const Entities entities;
        for (int round = 0; round < 2; ++round) {
            QVariant result(QStringLiteral("untouched"));
            // The info object already holds a text. The check for "W=" followed by the message
            // shows that the evaluator appends and does not overwrite.
            XInfo info(QStringLiteral("W="));
            QVERIFY(!XInversePolishTool::BeginResult(expression, Variables(), entities, result, info));
            QCOMPARE(info.GetInfo(), QStringLiteral("W=") + message);
            QCOMPARE(info.GetType(), type);
            // A failed evaluation must leave the caller's result alone, in the first round as well
            // as on the kept form.
            QCOMPARE(result, QVariant(QStringLiteral("untouched")));
        }
    }

    // A formula evaluated again is not converted again, but its names are looked up again: values
    // that changed, appeared or went away since the last evaluation count.
    void anUnchangedFormulaReadsTheNamesOfNow()
    {
        const QString formula = QStringLiteral("W*2+l0.length");
        const Entities entities;
        QHash<QString, QVariant> variables = Variables();
        QVariant result;
        XInfo info;
        QVERIFY(XInversePolishTool::BeginResult(formula, variables, entities, result, info));
        // 1500 * 2 + 500 = 3500. The following steps change one input at a time and keep the text
        // of the formula.
        QCOMPARE(result, QVariant(3500.0));
        variables.insert(QStringLiteral("W"), QStringLiteral("7"));
        // Entry 1 is the live l0, since entry 0 has the same name but is deleted. With W now the
        // text "7" the result is 7 * 2 + 1.5 = 15.5.
        static_cast<XCountingLine*>(entities.list.at(1))->SetLength(1.5);
        QVERIFY(XInversePolishTool::BeginResult(formula, variables, entities, result, info));
        QCOMPARE(result, QVariant(15.5));
        // A variable named like the number of the formula takes its place.
        variables.insert(QStringLiteral("2"), 10);
        QVERIFY(XInversePolishTool::BeginResult(formula, variables, entities, result, info));
        // The 2 in the formula is now read as the variable of that name: 7 * 10 + 1.5 = 71.5.
        QCOMPARE(result, QVariant(71.5));
        // An entity named like an operand's text before its dot, or its variable, gone.
        entities.list.at(1)->SetEntityState(4);
        QVERIFY(!XInversePolishTool::BeginResult(formula, variables, entities, result, info));
        QCOMPARE(info.GetInfo(), QStringLiteral("l0.length不是有效的数值类型"));
        variables.remove(QStringLiteral("W"));
        // A fresh info object is needed because messages accumulate and the old one still holds
        // the failure above.
        XInfo gone;
        QVERIFY(!XInversePolishTool::BeginResult(QStringLiteral("W*2"), variables, entities, result, gone));
        QCOMPARE(gone.GetInfo(), QStringLiteral("W不是有效的数值类型"));
        // A lone name is the value of now, unevaluated.
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("H"), variables, result, info));
        QCOMPARE(result, QVariant(2.5));
        variables.insert(QStringLiteral("H"), QStringLiteral("x"));
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("H"), variables, result, info));
        QCOMPARE(result, QVariant(QStringLiteral("x")));
    }

    // A formula kept by its thread finds its variables again whenever the table changes: each
    // change between two evaluations of the same text (kept and found before the change) gives
    // what a thread that never saw the text gives, value and message alike. The second formula
    // reads a property too, which takes the other way of substitution.
    void aKeptFormulaSeesEveryChangeOfTheTable_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("change");
        QTest::addColumn<QVariant>("expected"); // invalid: the evaluation fails
        QTest::addColumn<QString>("message");
        const QString plain = QStringLiteral("W*2+H");
        // The length of l1 is added and taken away again, so both formulas have the same expected
        // value and differ only in whether an entity is read.
        const QString read = QStringLiteral("W*2+H+l1.length-l1.length");
        for (const QString& formula : {plain, read}) {
            const char* way = formula == plain ? "plain" : "property";
            auto row = [&](const char* name, int change, const QVariant& expected, const QString& message = {}) {
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(way), QLatin1String(name))))
                    << formula << change << expected << message;
            };
            row("unchanged", 0, QVariant(3002.5));
            // The expected values follow from W*2+H with H at 2.5: 7 gives 16.5, 8 gives 18.5, 40
            // gives 82.5 and 20 gives 42.5. With the number 2 replaced by 10 it is 1500 * 10 + 2.5
            // = 15002.5.
            row("value written", 1, QVariant(16.5));
            row("value now a text", 2, QVariant(18.5));
            row("value now a text that is no number", 3, QVariant(), QStringLiteral("x不是有效的数值类型"));
            row("variable named like the number added", 4, QVariant(15002.5));
            row("variable removed", 5, QVariant(), QStringLiteral("W不是有效的数值类型"));
            row("variable renamed", 6, QVariant(), QStringLiteral("W不是有效的数值类型"));
            row("table grown past its buckets", 7, QVariant(82.5));
            row("variable removed and added again", 8, QVariant(42.5));
            row("table emptied", 9, QVariant(), QStringLiteral("W不是有效的数值类型"));
            row("text value of the same length", 10, QVariant(3009.0));
            row("another table", 11, QVariant(5.0));
        }
    }

    void aKeptFormulaSeesEveryChangeOfTheTable()
    {
        QFETCH(QString, formula);
        QFETCH(int, change);
        QFETCH(QVariant, expected);
        QFETCH(QString, message);
        const Entities entities;
        QHash<QString, QVariant> variables = Variables();
        // H is a text here so that one of the changes can replace it with "9.0", another text of
        // the same length.
        variables.insert(QStringLiteral("H"), QStringLiteral("2.5"));
        QHash<QString, QVariant> other{{QStringLiteral("W"), 1}, {QStringLiteral("H"), 3}};
        // Several rounds come before the change, so that the formula is already kept and has found
        // its variables in this table.
        for (int round = 0; round < 3; ++round) {
            QVariant result;
            XInfo info;
            QVERIFY2(XInversePolishTool::BeginResult(formula, variables, entities, result, info),
                     qPrintable(info.GetInfo()));
            QCOMPARE(result.toDouble(), 3002.5);
        }
        const QHash<QString, QVariant>* table = &variables;
        switch (change) {
        case 1: variables[QStringLiteral("W")] = 7; break;
        case 2: variables[QStringLiteral("W")] = QStringLiteral("8"); break;
        case 3: variables[QStringLiteral("W")] = QStringLiteral("x"); break;
        case 4: variables.insert(QStringLiteral("2"), 10); break;
        case 5: variables.remove(QStringLiteral("W")); break;
        // take removes the entry and returns its value, so the same value lives on under a name
        // the formula does not use.
        case 6: variables.insert(QStringLiteral("W2"), variables.take(QStringLiteral("W"))); break;
        case 7:
            // 500 more entries force the hash to grow and rearrange itself, so a position
            // remembered from before would no longer lead to W.
            for (int i = 0; i < 500; ++i)
                variables.insert(QStringLiteral("v%1").arg(i), i);
            variables[QStringLiteral("W")] = 40;
            break;
        case 8:
            // The freed entry's room is likely taken by the next one made.
            variables.remove(QStringLiteral("W"));
            variables.insert(QStringLiteral("Q"), 1);
            variables.insert(QStringLiteral("W"), 20);
            break;
        case 9: variables.clear(); break;
        case 10: variables[QStringLiteral("H")] = QStringLiteral("9.0"); break;
        // The evaluated table itself stays unchanged here. The next evaluation simply gets a
        // different one, where 1 * 2 + 3 = 5.
        case 11: table = &other; break;
        default: break;
        }
        QVariant result;
        XInfo info;
        const bool ok = XInversePolishTool::BeginResult(formula, *table, entities, result, info);
        // The same text on a thread that never evaluated it.
        QVariant freshResult;
        XInfo freshInfo;
        bool freshOk = false;
        // Formulas are kept per thread, so a new thread has to convert the text from scratch.
        // Joining at once ends its writes before the results are read and keeps the captured
        // references valid.
        std::thread([&] {
            freshOk = XInversePolishTool::BeginResult(formula, *table, entities, freshResult, freshInfo);
        }).join();
        QCOMPARE(ok, expected.isValid());
        QCOMPARE(freshOk, ok);
        QCOMPARE(info.GetInfo(), freshInfo.GetInfo());
        QCOMPARE(result, freshResult);
        if (ok)
            QCOMPARE(result.toDouble(), expected.toDouble());
        else
            QCOMPARE(info.GetInfo(), message);
        // And the table evaluated before again, where it was changed in place.
        if (change == 11) {
            // Going back to the first table must give its own value again, not the 5 just computed
            // from the other one.
            QVERIFY(XInversePolishTool::BeginResult(formula, variables, entities, result, info));
            QCOMPARE(result.toDouble(), 3002.5);
        }
    }

    // A text on characters its caller lends (QString::fromRawData) is kept as a copy of its own:
    // the caller may change or free them once its texts are gone. Here they become unreadable
    // (a kept text still on them would crash the look-up of the same formula), and the formula met
    // again on characters of its own is found by its text.
    void aTextOnLentCharactersIsKeptAsItsOwnCopy()
    {
        const QHash<QString, QVariant> variables = Variables();
        const QString formula = QStringLiteral("W*2+1");
        // Access can only be withdrawn from whole pages, so the characters get a mapped page of
        // their own. On the heap the change would hit neighbouring data as well.
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        void* room = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        QVERIFY(room != MAP_FAILED);
        auto* lent = static_cast<QChar*>(room);
        std::copy(formula.cbegin(), formula.cend(), lent);
        // A failed check inside the lambda leaves only the lambda. The test is still marked as
        // failed, and the steps after it run on.
        const auto evaluate = [&](const QString& text) {
            QVariant result;
            XInfo info;
            QVERIFY2(XInversePolishTool::BeginResult(text, variables, result, info), qPrintable(info.GetInfo()));
            QCOMPARE(result.toDouble(), 3001.0);
        };
        // fromRawData makes a string that points at the page without copying. Each one is
        // destroyed after its call, so from then on only the evaluator could still refer to these
        // characters.
        for (int round = 0; round < 3; ++round)
            evaluate(QString::fromRawData(lent, formula.size()));
        // From here on any access to the page ends the program, so a kept text that still pointed
        // there would show up in the next look-up.
        QCOMPARE(mprotect(room, page, PROT_NONE), 0);
        // This constructor copies the characters, so the text is equal to the kept one but stored
        // elsewhere and can only be matched by its content.
        evaluate(QString(formula.constData(), formula.size()));
        evaluate(QString(formula.constData(), formula.size()));
        munmap(room, page);
    }

    // A property read that evaluates formulas of its own, more than the evaluator keeps, while an
    // evaluation still reads the form of its formula: both give their values (under the address
    // sanitizer a form dropped from under the outer evaluation would be a use after free).
    void formulasEvaluatedDuringAPropertyRead()
    {
        class XEvaluatingLine : public XCountingLine
        {
        public:
            void GetProperty(const QString& name, XInfo& info) override
            {
                // Each read evaluates 3000 different short formulas, "0+1" to "2999+1", on the
                // same thread while the outer evaluation is still running. Wrong values are
                // counted and checked at the end of the test.
                for (int i = 0; i < 3000; ++i) {
                    QVariant value;
                    XInfo inner;
                    if (!XInversePolishTool::BeginResult(QStringLiteral("%1+1").arg(i), {}, value, inner)
                        || value.toDouble() != i + 1)
                        ++wrong;
                }
                XCountingLine::GetProperty(name, info);
            }
            int wrong = 0;
        };
        auto* line = new XEvaluatingLine;
        line->SetName(QStringLiteral("l0"));
        line->SetLength(5.0);
        // The empty list is passed explicitly to start without any line; the default constructor
        // would add its own lines, among them another l0.
        Entities entities(QVector<QPair<const char*, qav::core::XEntityState>>{});
        // From here the entity list owns the line and deletes it; the pointer kept above is only
        // for reading the counters.
        entities.list.append(line);
        const QString formula = QStringLiteral("l0.length+W*2+f_abs(-3)");
        for (int round = 0; round < 3; ++round) {
            QVariant result;
            XInfo info;
            QVERIFY2(XInversePolishTool::BeginResult(formula, Variables(), entities, result, info),
                     qPrintable(info.GetInfo()));
            // 5 + 1500 * 2 + 3 = 3008, the same in every round.
            QCOMPARE(result, QVariant(3008.0));
        }
        QCOMPARE(line->wrong, 0);
        // One read per evaluation over three rounds: the nested formulas have no entities and must
        // not cause further reads.
        QCOMPARE(line->reads, 3);
    }

    void radiusSetsTheResultFlag()
    {
        QVariant result;
        XInfo info;
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("f_r(1000,100)"), {}, result, info));
        // The radius function sets the flag in both directions. The same info object is used
        // again, so the false after the refused height of 501 replaces the true left by the first
        // call.
        QVERIFY(info.GetIsFunResult());
        QVERIFY(!XInversePolishTool::BeginResult(QStringLiteral("f_r(1000,501)"), {}, result, info));
        QVERIFY(!info.GetIsFunResult());
    }

    void messagesFollowTheLanguage()
    {
        XLanguage::LANGUAGE_TYPE = 1;
        QVariant result;
        XInfo info;
        QVERIFY(!XInversePolishTool::BeginResult(QStringLiteral("1/0"), {}, result, info));
        // The divisor still stands in front of the message; only the text after it changes with
        // the language.
        QCOMPARE(info.GetInfo(), QStringLiteral("0Divide by 0 error"));
        XLanguage::LANGUAGE_TYPE = 0;
    }

    void evaluatesAGivenSequence()
    {
        // A ready sequence may mix real numbers and number texts: the double 2.0 and the text "3"
        // give 6. An empty sequence is refused with the same message as a formula without content.
        const QVector<QVariant> sequence{QVariant(2.0), QStringLiteral("3"), QStringLiteral("*")};
        QVariant result;
        XInfo info;
        QVERIFY(XInversePolishTool::BeginCalculateInversePolish(sequence, result, info));
        QCOMPARE(result, QVariant(6.0));
        QVERIFY(!XInversePolishTool::BeginCalculateInversePolish({}, result, info));
        QCOMPARE(info.GetInfo(), QStringLiteral("没有发现可计算的公式"));
    }

    void entityLookupsOnlyForDottedOperands()
    {
        const Entities entities;
        QVariant result;
        XInfo info;
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("l0.length+W+3+f_abs(l1.length)"),
                                                Variables(), entities, result, info));
        // 500 + 1500 + 3 + 2 = 2005. Only the two dotted operands may cost a read, although an
        // entity named W is in the list as well.
        QCOMPARE(result.toDouble(), 2005.0);
        QCOMPARE(entities.Reads(), 2);
    }

    void entitiesToDeleteOrDeletedAreNotRead()
    {
        // Both l0 lines are out of use, one to be deleted and one already deleted, so the name is
        // not found at all. Zero reads show that they are passed over by state before any property
        // is asked for.
        const Entities entities({{"l0", 3}, {"l0", 4}, {"l1", 2}});
        QVariant result;
        XInfo info;
        QVERIFY(!XInversePolishTool::BeginResult(QStringLiteral("l0.length*2"), {}, entities, result, info));
        QCOMPARE(info.GetInfo(), QStringLiteral("l0.length不是有效的数值类型"));
        QCOMPARE(entities.Reads(), 0);
        // A null slot in the list is passed over.
        Entities withGap({{"l1", 2}});
        // The gap stands before the live line, so the search has to get past it. The reads are not
        // counted for this list, because the counter would follow the null pointer.
        withGap.list.prepend(nullptr);
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("l1.length*2"), {}, withGap, result, info));
        QCOMPARE(result, QVariant(2.0));
    }

    // Large malformed formulas that must end in an ordinary failure with a message. The nesting is
    // deep enough that a recursive evaluator would be likely to run out of stack.
    void hostileInputEndsWithAMessage_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::newRow("deep brackets") << QString(200000, QLatin1Char('(')) + QStringLiteral("1");
        QTest::newRow("deep calls") << QStringLiteral("f_abs(").repeated(100000) + QStringLiteral("1");
        QTest::newRow("deep negations") << QString(100000, QLatin1Char('-')) + QStringLiteral("1");
        QTest::newRow("stray operators") << QStringLiteral("*/%+<=>=&&||!=~)(,").repeated(5000);
        QTest::newRow("unknown names") << QStringLiteral("x.y+zz*").repeated(20000) + QStringLiteral("q");
    }

    void hostileInputEndsWithAMessage()
    {
        QFETCH(QString, expression);
        QVariant result;
        XInfo info;
        QVERIFY(!XInversePolishTool::BeginResult(expression, Variables(), Entities(), result, info));
        QVERIFY(!info.GetIsEmpty());
    }

    void longFormulasEvaluate()
    {
        // 100000 terms and 100000 nested brackets both evaluate without recursion.
        QVariant result;
        XInfo info;
        // 100000 times "1+" and a final 1 add up to 100001.
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("1+").repeated(100000) + QStringLiteral("1"),
                                                {}, result, info));
        QCOMPARE(result.toDouble(), 100001.0);
        const QString nested = QString(100000, QLatin1Char('(')) + QStringLiteral("2")
            + QString(100000, QLatin1Char(')')) + QStringLiteral("*3");
        QVERIFY(XInversePolishTool::BeginResult(nested, {}, result, info));
        QCOMPARE(result.toDouble(), 6.0);
        // The innermost call turns -2 into 2 and the remaining 49999 leave it unchanged.
        const QString calls = QStringLiteral("f_abs(").repeated(50000) + QStringLiteral("-2")
            + QString(50000, QLatin1Char(')'));
        QVERIFY(XInversePolishTool::BeginResult(calls, {}, result, info));
        QCOMPARE(result.toDouble(), 2.0);
        // Lists of 50000 parts compare through a set, not part against part.
        const QString parts = QStringLiteral("p,").repeated(50000);
        QVERIFY(XInversePolishTool::BeginResult(QStringLiteral("A<=B"),
                                                {{QStringLiteral("A"), parts}, {QStringLiteral("B"), parts}},
                                                result, info));
        QCOMPARE(result, QVariant(1));
    }

    void evaluatesFromSeveralThreads()
    {
        const QHash<QString, QVariant> variables = Variables();
        // One counter per thread. Each thread writes only its own entry and the vector is not
        // copied or resized meanwhile, so no lock is needed.
        QVector<int> failures(4, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // The table is shared and only read. Failures are counted here and checked on the main
            // thread, because the check macros only return from the function they stand in.
            threads.emplace_back([t, &variables, &failures] {
                for (int i = 0; i < 2000; ++i) {
                    QVariant result;
                    XInfo info;
                    const bool ok = XInversePolishTool::BeginResult(
                        QStringLiteral("f_if(W>1000,f_pow(2,%1),0)*1").arg(t), variables, result, info);
                    // W is above 1000, so the power is chosen: the threads 0 to 3 expect 1, 2, 4
                    // and 8. Different formulas per thread would reveal a result taken from
                    // another one.
                    if (!ok || result.toDouble() != std::pow(2.0, t))
                        ++failures[t];
                }
            });
        }
        // The counters may only be read once every thread has finished, and a thread object
        // destroyed without being joined ends the program.
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(failures, QVector<int>(4, 0));
    }

    void splitsTheFormula_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("equation");
        QTest::newRow("normal") << "l0.length=W-2" << "l0.length" << "W-2";
        QTest::newRow("no target") << "=5" << "" << "5";
        QTest::newRow("no expression") << "a=" << "a" << "";
        // The split is at the first equals sign, so the second one of a comparison stays in the
        // expression part.
        QTest::newRow("comparison in expression") << "a==b" << "a" << "=b";
        // Without an equals sign both parts are empty, so the name alone does not tell "abc" from
        // "=5".
        QTest::newRow("no equals") << "abc" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void splitsTheFormula()
    {
        QFETCH(QString, formula);
        QFETCH(QString, name);
        QFETCH(QString, equation);
        QCOMPARE(XInversePolishTool::GetEquationName(formula), name);
        QCOMPARE(XInversePolishTool::GetEquation(formula), equation);
    }

    void replacesNames_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("out");
        // The brackets belong to the name being replaced and vanish with it; the next row shows
        // that the bare W is then left alone.
        QTest::newRow("bracketed name") << "[W]+1" << "[W]" << "1200" << "1200+1";
        QTest::newRow("bare name not bracketed") << "W+1" << "[W]" << "1200" << "W+1";
        QTest::newRow("every occurrence") << "[i]*2+[i]" << "[i]" << "3" << "3*2+3";
        // Longer names that merely contain the old one, WW and W_1, stay as they are; only the
        // separate W is replaced.
        QTest::newRow("whole tokens only") << "WW+W_1+W" << "W" << "9" << "WW+W_1+9";
        QTest::newRow("non-word name") << "[宽]+1" << "[宽]" << "5" << "宽[]+1";
        QTest::newRow("close without open") << "a]+a" << "a" << "b" << "b]+b";
    }

    void replacesNames()
    {
        QFETCH(QString, formula);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(QString, out);
        // The output starts with a character of its own to show that the result is appended to it.
        QString text(QStringLiteral(">"));
        XInversePolishTool::ReplaceOperate(formula, oldName, newName, text);
        QCOMPARE(text, QStringLiteral(">") + out);
    }
};

// Provides a main function with a QCoreApplication only, so these tests run without a display.
QTEST_GUILESS_MAIN(TestXInversePolishTool)
#include "tst_x_inverse_polish_tool.moc"
