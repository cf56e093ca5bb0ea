/*
 * Checks a validator that is attached to a text field, filters what enters it, judges the finished
 * value, formats it when the focus leaves and can report a bad value in a message box. The tests
 * keep two levels apart: the keystroke check lets through unfinished or out-of-range text, while
 * the full check also applies type limits, bounds and lengths. Qt Test runs init() and cleanup()
 * around each data row, so a row starts with a fresh, active window whose field has the focus.
 * Validators are local to the tests and normally go before that window does.
 */
#include "platform/core/NumberedError.h"
#include "tests/support/WhenModal.h"
#include "validation/CTextBox.h"
#include "validation/basFormatMask.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// What a message box showed before it was closed from a timer.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Tells "no box appeared" (0) from a box with empty texts.
    int count = 0;
};

// Must be called before the code that opens the box, because a modal box blocks its caller until
// it is closed. The callback writes through a reference, so `seen` has to live until the box is
// gone. Accepting the box lets the blocked call return.
void closeNextMessageBox(SeenBox& seen) {
    whenModal<QMessageBox>([&seen](QMessageBox* box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        ++seen.count;
        box->accept();
    });
}

} // namespace

class TestCTextBox : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Both widgets belong to `window` and are deleted with it, so these pointers are valid from
    // init() to the reset of the window.
    QLineEdit* edit = nullptr;
    QPushButton* other = nullptr;

    // A validator of the given type and bounds on the field, which shows `initial`
    // (assigned before the validator is attached).
    std::unique_ptr<CTextBox> makeField(qint32 type, const QVariant& min = {},
                                        const QVariant& max = {}, const QString& initial = {}) {
        // No validator is attached yet, so the text enters unfiltered and becomes the starting
        // state that a later refusal must preserve.
        edit->setText(initial);
        auto validator = std::make_unique<CTextBox>();
        validator->Init(edit, type, min, max);
        return validator;
    }

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new QLineEdit(window.get());
        other = new QPushButton(QStringLiteral("other"), window.get());
        layout->addWidget(edit);
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Gives the field the focus, so that moving to `other` later is a real loss of focus.
        edit->setFocus();
    }
    void cleanup() { window.reset(); }

    // Keys typed at a caret position: an invalid keystroke leaves text and caret as they were.
    void filtersKeystrokes_data() {
        // A maximum length of 0 stands for no limit, as the nine-character date row shows.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCaret");
        const QVariant none;
        QTest::newRow("letter into single") << 4 << none << 0 << "1.5" << 1 << "a"
                                            << "1.5" << 1;
        QTest::newRow("second point") << 4 << none << 0 << "1.5" << 3 << "."
                                      << "1.5" << 3;
        QTest::newRow("first point") << 4 << none << 0 << "15" << 1 << "."
                                     << "1.5" << 2;
        // A minus is accepted when the minimum is negative, and the range is not checked at this
        // level: typing "-" before "5" leaves "-5", although the minimum is -2.
        QTest::newRow("minus, negative minimum") << 4 << QVariant(-2.0) << 0 << "5" << 0 << "-"
                                                 << "-5" << 1;
        QTest::newRow("minus, minimum 0") << 4 << QVariant(0) << 0 << "5" << 0 << "-"
                                          << "5" << 0;
        // A missing minimum counts like a minimum of 0 here: the minus is refused.
        QTest::newRow("minus, no minimum") << 2 << none << 0 << "5" << 0 << "-"
                                           << "5" << 0;
        // Even with a negative minimum a minus is accepted only at the front, so "5-" is undone.
        QTest::newRow("minus after digit") << 2 << QVariant(-10) << 0 << "5" << 1 << "-"
                                           << "5" << 1;
        QTest::newRow("fourth character, max length 3") << 3 << none << 3 << "123" << 3 << "4"
                                                        << "123" << 3;
        QTest::newRow("third character, max length 3") << 3 << none << 3 << "12" << 2 << "3"
                                                       << "123" << 3;
        QTest::newRow("out of range digit passes keystroke")
            << 2 << QVariant(1) << 0 << "" << 0 << "7"
            << "7" << 1;
        QTest::newRow("letters into text") << 0 << none << 0 << "" << 0 << "a-b."
                                           << "a-b." << 4;
        // The keys arrive one at a time, so the unfinished texts "12/" and "12/3/" have to pass as
        // well. The caret ends at 9, the length of the full text.
        QTest::newRow("date separators") << 7 << none << 0 << "" << 0 << "12/3/2002"
                                         << "12/3/2002" << 9;
        QTest::newRow("third slash") << 7 << none << 0 << "1/2/3" << 5 << "/"
                                     << "1/2/3" << 5;
        QTest::newRow("double slash") << 7 << none << 0 << "12/" << 3 << "/"
                                      << "12/" << 3;
        QTest::newRow("leading dash") << 7 << none << 0 << "" << 0 << "-"
                                      << "" << 0;
        QTest::newRow("letter into date") << 7 << none << 0 << "12" << 2 << "x"
                                          << "12" << 2;
    }
    void filtersKeystrokes() {
        QFETCH(int, type);
        QFETCH(QVariant, min);
        QFETCH(int, maxLength);
        QFETCH(QString, initial);
        QFETCH(int, caret);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        QFETCH(int, expectedCaret);
        auto validator = makeField(type, min, {}, initial);
        // Set after Init, so the validator has to use the value the field has at the time of the
        // keystroke.
        validator->MaxLength = maxLength;
        edit->setCursorPosition(caret);
        QTest::keyRelease(edit, Qt::Key_Shift); // the user's last caret is taken at key-up
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), expectedCaret);
    }

    // The user selects "23" of "12345" with shift and an arrow key, then types a letter.
    void restoresSelectionOfUndoneKeystroke_data() {
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("expectedCaret");
        // From caret 1, two steps to the right select positions 1 to 3, which is "23", with the
        // caret at 3. The other row starts at 3 and ends at 1 with the same text selected.
        QTest::newRow("selected forwards") << 1 << int(Qt::Key_Right) << 3;
        QTest::newRow("selected backwards") << 3 << int(Qt::Key_Left) << 1;
    }
    void restoresSelectionOfUndoneKeystroke() {
        QFETCH(int, caret);
        QFETCH(int, arrow);
        QFETCH(int, expectedCaret);
        auto validator = makeField(2, {}, {}, "12345");
        edit->setCursorPosition(caret);
        QTest::keyClick(edit, Qt::Key(arrow), Qt::ShiftModifier);
        QTest::keyClick(edit, Qt::Key(arrow), Qt::ShiftModifier);
        // The letter replaces the selection, giving "1x45", which is refused for a whole number.
        // Undoing it must bring back the text, the selection and also its direction, which the
        // caret position reveals.
        QTest::keyClick(edit, 'x');
        QCOMPARE(edit->text(), QStringLiteral("12345"));
        QCOMPARE(edit->selectedText(), QStringLiteral("23"));
        QCOMPARE(edit->cursorPosition(), expectedCaret);
    }

    // Text set by the program goes through the same filter as typed text. A refused assignment
    // brings back the last accepted text: nothing before the first "1.5", and "4" after "4x".
    void filtersProgramAssignments() {
        auto validator = makeField(2);
        edit->setText(QStringLiteral("1.5"));
        QCOMPARE(edit->text(), QString());
        edit->setText(QStringLiteral("4"));
        QCOMPARE(edit->text(), QStringLiteral("4"));
        edit->setText(QStringLiteral("4x"));
        QCOMPARE(edit->text(), QStringLiteral("4"));
    }

    void filtersCharacterLists_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("invalid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        const QVariant none;
        // Both lists ignore case: "CAB" matches the valid list "abc" here, and "X" is caught by
        // the invalid list "x" below.
        QTest::newRow("valid list, other case") << 0 << none << "abc"
                                                << ""
                                                << "CAB" << true;
        QTest::newRow("valid list, outsider") << 0 << none << "abc"
                                              << ""
                                              << "abd" << false;
        QTest::newRow("invalid list, other case") << 0 << none << ""
                                                  << "x"
                                                  << "aXb" << false;
        // A character in both lists is refused: "b" is allowed by "abc" but forbidden by "B", so
        // "ab" does not stay.
        QTest::newRow("invalid list beats valid list") << 0 << none << "abc"
                                                       << "B"
                                                       << "ab" << false;
        // A valid list takes the place of the type's own character rules, so "1e2" stays in a
        // whole-number field. In the next row it also cancels the minus that the minimum of -5
        // would allow, because the list has no "-".
        QTest::newRow("valid list replaces digits") << 2 << none << "12e"
                                                    << ""
                                                    << "1e2" << true;
        QTest::newRow("valid list replaces minus") << 2 << QVariant(-5) << "0123456789"
                                                   << ""
                                                   << "-5" << false;
        QTest::newRow("invalid list on number") << 2 << none << ""
                                                << "7"
                                                << "17" << false;
    }
    void filtersCharacterLists() {
        QFETCH(int, type);
        QFETCH(QVariant, min);
        QFETCH(QString, valid);
        QFETCH(QString, invalid);
        QFETCH(QString, text);
        QFETCH(bool, kept);
        auto validator = makeField(type, min);
        validator->ValidChars = valid;
        validator->InvalidChars = invalid;
        edit->setText(text);
        // The field starts empty, and one bad character rejects the whole assignment instead of
        // being cut out, so a refused text leaves nothing.
        QCOMPARE(edit->text(), kept ? text : QString());
    }

    // The full check of a text that passes the keystroke check.
    void checksFullValue_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<bool>("optional");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        const QVariant none;
        const QVariant one(1), five(5);
        // The row names give the meaning of the type numbers: 2 is int, 3 long, 4 single, 5
        // double, 6 currency, and 0 and 1 are text.
        QTest::newRow("int 1-5: 7") << 2 << one << five << false << "7" << false;
        QTest::newRow("int 1-5: empty") << 2 << one << five << false << "" << false;
        // Optional lets an empty field pass even though it has bounds; without it, empty is
        // invalid.
        QTest::newRow("int 1-5: empty, optional") << 2 << one << five << true << "" << true;
        QTest::newRow("int 1-5: 3") << 2 << one << five << false << "3" << true;
        QTest::newRow("int 1-5: 1") << 2 << one << five << false << "1" << true;
        QTest::newRow("int 1-5: 5") << 2 << one << five << false << "5" << true;
        QTest::newRow("int 1-5: 0") << 2 << one << five << false << "0" << false;
        // The value is compared as a number, so the leading zero does not matter.
        QTest::newRow("int 1-5: 05") << 2 << one << five << false << "05" << true;
        QTest::newRow("int 1-5: -1") << 2 << QVariant(-5) << five << false << "-1" << true;
        // A lone minus passes the keystroke check as the start of a negative number, but it is no
        // number yet, so the full check refuses it. The lone point below is treated the same way.
        QTest::newRow("int 1-5: minus alone") << 2 << QVariant(-5) << five << false << "-" << false;
        const QVariant low(0.1), high(1.5);
        QTest::newRow("single 0.1-1.5: point") << 4 << low << high << false << "." << false;
        QTest::newRow("single 0.1-1.5: 0") << 4 << low << high << false << "0" << false;
        QTest::newRow("single 0.1-1.5: 0.1") << 4 << low << high << false << "0.1" << true;
        QTest::newRow("single 0.1-1.5: 1.5") << 4 << low << high << false << "1.5" << true;
        QTest::newRow("single 0.1-1.5: 1") << 4 << low << high << false << "1" << true;
        // A missing digit on either side of the point is accepted: ".5" is read as 0.5 and "1." as
        // 1.
        QTest::newRow("single 0.1-1.5: .5") << 4 << low << high << false << ".5" << true;
        QTest::newRow("single 0.1-1.5: 1.") << 4 << low << high << false << "1." << true;
        QTest::newRow("single 0.1-1.5: 1.51") << 4 << low << high << false << "1.51" << false;
        QTest::newRow("single 0.1-1.5: 0.09") << 4 << low << high << false << "0.09" << false;
        QTest::newRow("single 0.2-2 (integer bound): 2")
            << 4 << QVariant(0.2) << QVariant(2) << false << "2" << true;
        QTest::newRow("single 0.2-2 (integer bound): 2.01")
            << 4 << QVariant(0.2) << QVariant(2) << false << "2.01" << false;
        // In single precision 0.3 becomes about 0.30000001, which is above the double 0.3. The row
        // holds only if the text and the bound are compared at the same precision.
        QTest::newRow("single at a bound not exact in single")
            << 4 << none << QVariant(0.3) << false << "0.3" << true;
        QTest::newRow("double at a bound") << 5 << none << QVariant(0.3) << false << "0.3" << true;
        // The bound must not be converted to the field's type first: 1.5 rounded to 2 would let
        // "2" through.
        QTest::newRow("int against fractional bound")
            << 2 << none << QVariant(1.5) << false << "2" << false;
        // Digits alone satisfy the keystroke check, so the limits of the type are enforced by the
        // full check: 32767 is the largest int and 2147483647 the largest long.
        QTest::newRow("int overflow") << 2 << none << none << false << "32768" << false;
        QTest::newRow("int largest") << 2 << none << none << false << "32767" << true;
        QTest::newRow("long overflow") << 3 << none << none << false << "2147483648" << false;
        QTest::newRow("long largest") << 3 << none << none << false << "2147483647" << true;
        // Forty nines are nearly 1e40, beyond the largest single of about 3.4e38.
        QTest::newRow("single overflow")
            << 4 << none << none << false << QString(40, QChar('9')) << false;
        QTest::newRow("double") << 5 << none << none << false << "1.5" << true;
        // Currency holds ten-thousandths in a 64-bit integer, so its largest value is
        // 922337203685477.5807. The whole number ending in 477 fits, and the one ending in 478
        // does not.
        QTest::newRow("currency largest")
            << 6 << none << none << false << "922337203685477" << true;
        QTest::newRow("currency overflow")
            << 6 << none << none << false << "922337203685478" << false;
        // 1.23454 is above the maximum of 1.2345 as typed, but it is rounded to 1.2345 before the
        // comparison and then equals the bound.
        QTest::newRow("currency rounds to four decimals")
            << 6 << none << QVariant(1.2345) << false << "1.23454" << true;
        // Text bounds compare as text, so "a" lies below "b". With a numeric bound, as in the rows
        // after these, the text itself must be a number: "abc" fails and "2" passes against 1.
        QTest::newRow("text with text bounds: below")
            << 0 << QVariant("b") << QVariant("d") << false << "a" << false;
        QTest::newRow("text with text bounds: inside")
            << 0 << QVariant("b") << QVariant("d") << false << "c" << true;
        QTest::newRow("text with number bound: not a number")
            << 0 << QVariant(1) << none << false << "abc" << false;
        QTest::newRow("text with number bound: number")
            << 0 << QVariant(1) << none << false << "2" << true;
        QTest::newRow("text without bounds") << 1 << none << none << false << "x" << true;
    }
    void checksFullValue() {
        QFETCH(int, type);
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(bool, optional);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        edit->clear();
        CTextBox validator;
        validator.Init(edit, type, min, max, optional);
        edit->setText(text);
        // Had the filter refused the text, the field would be empty and the result below would be
        // about the wrong value.
        QCOMPARE(edit->text(), text); // passes the keystroke check
        // The argument picks the level: true repeats the keystroke check, false runs the full one.
        QVERIFY(validator.Validate(true));
        QCOMPARE(validator.Validate(false), valid);
    }

    // Bounds excluded from the accepted values: "above 0", "below 1".
    void checksExcludedBounds_data() {
        QTest::addColumn<bool>("minExcluded");
        QTest::addColumn<bool>("maxExcluded");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // With both bounds included, 0 and 1 would be valid. Each flag removes just its own end
        // point: 0 fails while 0.0001 and 1 still pass.
        QTest::newRow("lower bound excluded: at it") << true << false << "0" << false;
        QTest::newRow("lower bound excluded: just above") << true << false << "0.0001" << true;
        QTest::newRow("lower bound excluded: upper bound kept") << true << false << "1" << true;
        QTest::newRow("upper bound excluded: at it") << false << true << "1" << false;
        QTest::newRow("upper bound excluded: lower bound kept") << false << true << "0" << true;
        QTest::newRow("both excluded: inside") << true << true << "0.5" << true;
    }
    void checksExcludedBounds() {
        QFETCH(bool, minExcluded);
        QFETCH(bool, maxExcluded);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        edit->clear();
        CTextBox validator;
        validator.Init(edit, 5, 0, 1, false);
        // The flags are not arguments of Init, so they are set afterwards and must take effect at
        // the next check.
        validator.MinExcluded = minExcluded;
        validator.MaxExcluded = maxExcluded;
        edit->setText(text);
        QCOMPARE(validator.Validate(false), valid);
    }

    void checksLengths_data() {
        QTest::addColumn<int>("minLength");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // A length of 0 switches that limit off, so the first rows test the minimum alone and the
        // last row the maximum alone. Both limits are inclusive.
        QTest::newRow("shorter than minimum") << 3 << 0 << "ab" << false;
        QTest::newRow("at minimum") << 3 << 0 << "abc" << true;
        // Optional wins over the minimum length: empty text has 0 of the 3 characters and is still
        // valid.
        QTest::newRow("empty below minimum, optional") << 3 << 0 << "" << true;
        QTest::newRow("at maximum") << 0 << 2 << "ab" << true;
    }
    void checksLengths() {
        QFETCH(int, minLength);
        QFETCH(int, maxLength);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        auto validator = makeField(0, {}, {}, text);
        validator->IsOptional = true;
        validator->MinLength = minLength;
        validator->MaxLength = maxLength;
        QCOMPARE(validator->Validate(false), valid);
    }

    // Date texts: whether typing keeps them, and whether the full check accepts them.
    void checksDates_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keystrokeOk");
        QTest::addColumn<bool>("fullOk");
        QTest::newRow("month/day/year") << "12/3/2002" << true << true;
        // Month first is tried before day first: 12/3/2002 is 3 December, but 25 cannot be a
        // month, so this is 25 December. With 13/13/2002 neither reading works.
        QTest::newRow("day first when above 12") << "25/12/2002" << true << true;
        QTest::newRow("no thirteenth month either way") << "13/13/2002" << true << false;
        QTest::newRow("dashes") << "12-3-2002" << true << true;
        QTest::newRow("year first") << "2002-12-03" << true << true;
        QTest::newRow("two-digit year") << "12/3/02" << true << true;
        QTest::newRow("three-digit year") << "12/3/200" << true << false;
        // 2000 is a leap year because it is divisible by 400; 1900 is divisible by 100 but not by
        // 400, so its February has 28 days.
        QTest::newRow("29 February, leap year") << "2/29/2000" << true << true;
        QTest::newRow("29 February, no leap year") << "2/29/1900" << true << false;
        QTest::newRow("30 February") << "2/30/2002" << true << false;
        // Typing accepts a slash and a dash in the same text, and only the full check demands a
        // single kind of separator.
        QTest::newRow("mixed separators") << "12/3-2002" << true << false;
        QTest::newRow("month and day only") << "12/3" << true << false;
        // A date field also accepts a time of day, with or without seconds.
        QTest::newRow("time of day") << "14:30" << true << true;
        QTest::newRow("time with seconds") << "7:05:09" << true << true;
        QTest::newRow("hour 25") << "25:00" << true << false;
        // From here on the keystroke check itself refuses the text: separators side by side, a
        // separator at the start, a third slash or dash, or a letter. None of these can be
        // completed into a date by typing on.
        QTest::newRow("two slashes in a row") << "12//2002" << false << false;
        QTest::newRow("two dashes in a row") << "12--2002" << false << false;
        QTest::newRow("leading dash") << "-12/3/2002" << false << false;
        QTest::newRow("leading slash") << "/12/3" << false << false;
        QTest::newRow("three slashes") << "1/2/3/4" << false << false;
        QTest::newRow("three dashes") << "1-2-3-4" << false << false;
        QTest::newRow("letter") << "12/3/2002a" << false << false;
    }
    void checksDates() {
        QFETCH(QString, text);
        QFETCH(bool, keystrokeOk);
        QFETCH(bool, fullOk);
        auto validator = makeField(7);
        edit->setText(text);
        // A refused text leaves the field empty, so comparing the contents shows the filter's
        // verdict. The full check is skipped then, as it would judge the empty field.
        QCOMPARE(edit->text() == text, keystrokeOk);
        if (keystrokeOk)
            QCOMPARE(validator->Validate(false), fullOk);
    }

    void checksDateBounds_data() {
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        const QVariant y2000(QDate(2000, 1, 1)), y2010(QDate(2010, 12, 31));
        QTest::newRow("before") << y2000 << y2010 << "12/31/1999" << false;
        // Both bounds are inclusive, and they compare as dates rather than text: the last day
        // matches its bound although it is written year first.
        QTest::newRow("first day") << y2000 << y2010 << "1/1/2000" << true;
        QTest::newRow("last day") << y2000 << y2010 << "2010-12-31" << true;
        QTest::newRow("after") << y2000 << y2010 << "1/1/2011" << false;
        // A bound may also be given as text, which is read as a date like the field's own
        // contents.
        QTest::newRow("text bound") << QVariant("1/1/2000") << QVariant() << "1/2/2000" << true;
        // A time without a date does not satisfy a minimum that is a date; with time bounds, as in
        // the next row, it is compared as a time.
        QTest::newRow("time against date bound") << y2000 << QVariant() << "10:00" << false;
        QTest::newRow("time bounds")
            << QVariant(QTime(8, 0)) << QVariant(QTime(17, 0)) << "17:00" << true;
    }
    void checksDateBounds() {
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        auto validator = makeField(7, min, max, text);
        QCOMPARE(validator->Validate(false), valid);
    }

    void refusesOtherControls_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("label") << "label";
        QTest::newRow("button") << "button";
        // A combo box is not editable by default and so has no text field to attach to; the
        // editable kind is accepted in filtersEditableComboBox.
        QTest::newRow("drop-down list") << "list";
    }
    void refusesOtherControls() {
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> control;
        if (kind == QLatin1String("label"))
            control = std::make_unique<QLabel>();
        else if (kind == QLatin1String("button"))
            control = std::make_unique<QPushButton>();
        else
            control = std::make_unique<QComboBox>();
        CTextBox validator;
        try {
            validator.Init(control.get(), 2);
            // Reached only if Init does not throw, so a missing error fails the test instead of
            // passing unnoticed.
            QFAIL("Init accepted the control");
        } catch (const NumberedError& error) {
            QCOMPARE(error.number(), 5);
            QCOMPARE(error.description(), QStringLiteral("Invalid Control Type"));
        }
    }

    void filtersEditableComboBox() {
        // A local object with a parent: it is destroyed at the end of the test, before the window,
        // and so is not deleted twice. The validator is declared later and therefore goes before
        // the combo box.
        QComboBox combo(window.get());
        combo.setEditable(true);
        combo.addItems({QStringLiteral("1"), QStringLiteral("2")});
        combo.show();
        combo.setFocus();
        CTextBox validator;
        validator.Init(&combo, 2, 1, 5);
        QCOMPARE(combo.currentText(), QStringLiteral("1"));
        // Puts the caret behind the "1", so that the next keys are appended and do not replace the
        // text.
        QTest::keyClick(&combo, Qt::Key_End);
        QTest::keyClicks(&combo, "a");
        QCOMPARE(combo.currentText(), QStringLiteral("1"));
        QTest::keyClicks(&combo, "2");
        QCOMPARE(combo.currentText(), QStringLiteral("12"));
        // "12" passes the filter, which looks at characters only, but is above the maximum of 5.
        QVERIFY(!validator.Validate(false));
        combo.setEditText(QStringLiteral("3"));
        QVERIFY(validator.Validate(false));
    }

    void formatsOnFocusLoss_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two decimals") << 5 << "0.00"
                                      << "1.5"
                                      << "1.50";
        // The date is read month first and written back in the mask's order, so 12/3/2002 becomes
        // 2002-12-03.
        QTest::newRow("date") << 7 << "yyyy-mm-dd"
                              << "12/3/2002"
                              << "2002-12-03";
        // the formatted text passes the keystroke filter: a grouping comma is refused
        QTest::newRow("refused by the filter") << 3 << "#,##0"
                                               << "1234"
                                               << "1234";
        QTest::newRow("no mask") << 5 << ""
                                 << "1.5"
                                 << "1.5";
    }
    void formatsOnFocusLoss() {
        QFETCH(int, type);
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto validator = makeField(type);
        validator->FormatMask = mask;
        QTest::keyClicks(edit, typed);
        // Formatting is triggered by the field losing the focus; until then the typed text stays
        // as it is.
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(edit->text(), shown);
    }

    void formatsMasks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pads decimals") << "2"
                                       << "0.00"
                                       << "2.00";
        // The nearest double to 2.675 is slightly below it and would round to 2.67. The expected
        // 2.68 requires rounding the decimal digits of the text.
        QTest::newRow("rounds half away from zero") << "2.675"
                                                    << "0.00"
                                                    << "2.68";
        // The carry runs through the point and adds a whole digit that the mask does not spell
        // out.
        QTest::newRow("rounds carry") << "9.999"
                                      << "0.00"
                                      << "10.00";
        // "#" shows a digit only where one is needed: 1.5 gets no trailing zero, and in the next
        // row 0.5 loses its leading zero. A "0" in the mask always produces a digit.
        QTest::newRow("optional decimals") << "1.5"
                                           << "#.##"
                                           << "1.5";
        QTest::newRow("optional whole digit") << "0.5"
                                              << "#.##"
                                              << ".5";
        QTest::newRow("leading zeros") << "7"
                                       << "000"
                                       << "007";
        QTest::newRow("grouping") << "1234567.891"
                                  << "#,##0.00"
                                  << "1,234,567.89";
        QTest::newRow("negative") << "-3.14159"
                                  << "0.0"
                                  << "-3.1";
        // The sign is decided after rounding, so no "-0.0" appears.
        QTest::newRow("negative rounding to zero") << "-0.01"
                                                   << "0.0"
                                                   << "0.0";
        // The percent sign multiplies by 100 before rounding: 0.256 becomes 25.6 and then 26.
        QTest::newRow("percent") << "0.256"
                                 << "0%"
                                 << "26%";
        QTest::newRow("literals") << "5"
                                  << "$0.00 each"
                                  << "$5.00 each";
        // Text that does not fit the kind of mask comes back unchanged; the row with a time mask
        // on a date expects the same.
        QTest::newRow("not a number") << "abc"
                                      << "0.00"
                                      << "abc";
        // 2/3/2002 is read as 3 February, so the day 03 comes first in the result.
        QTest::newRow("date") << "2/3/2002"
                              << "dd.mm.yy"
                              << "03.02.02";
        // "n" stands for minutes, since "m" is the month in date masks. The seconds missing from
        // the text are shown as 00.
        QTest::newRow("time") << "7:05"
                              << "hh:nn:ss"
                              << "07:05:00";
        QTest::newRow("time mask on a date") << "2/3/2002"
                                             << "hh:nn"
                                             << "2/3/2002";
        QTest::newRow("upper case") << "abc"
                                    << ">"
                                    << "ABC";
        QTest::newRow("lower case") << "AbC"
                                    << "<"
                                    << "abc";
    }
    void formatsMasks() {
        QFETCH(QString, text);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        QCOMPARE(formatWithMask(text, mask), expected);
    }

    void validateMsgTellsAndRefocuses() {
        // The field is empty and not optional, so its value is invalid from the start.
        auto validator = makeField(4, 0.1, 1.5);
        other->setFocus();
        SeenBox seen;
        // Has to be armed first: ValidateMsg does not return until its box is closed.
        closeNextMessageBox(seen);
        QVERIFY(!validator->ValidateMsg(QStringLiteral("First Field must be Entered")));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Invalid Value"));
        QCOMPARE(seen.text, QStringLiteral("First Field must be Entered"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        // QWidget::focusWidget() gives the child the window would focus, even while the window is
        // inactive, so this holds right after the box closes.
        QCOMPARE(window->focusWidget(), edit); // takes the focus when the window is active
        window->activateWindow();
        // Activation is up to the window system and may arrive later, so the check is repeated
        // until it succeeds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), edit);
    }

    void validateMsgQuietWhenValid() {
        auto validator = makeField(4, 0.1, 1.5, "");
        edit->setText(QStringLiteral("0.5"));
        other->setFocus();
        QVERIFY(validator->ValidateMsg(QStringLiteral("First Field must be Entered")));
        // No closer is armed in this test, because a valid value must open no box; the focus also
        // stays where the user put it.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), other);
    }

    void releasesDestroyedControl() {
        auto validator = makeField(2, {}, {}, "3");
        // Deletes the field while the validator is still attached, the reverse of the usual order.
        // The validator must notice this and report false instead of using the deleted widget. The
        // reset in cleanup() then finds nothing left to delete.
        window.reset();
        QVERIFY(!validator->Validate(true));
    }
};

// Supplies a main() with a QApplication, which widgets need. The class is declared in a source
// file, so its moc output is included after it.
QTEST_MAIN(TestCTextBox)
#include "test_ctextbox.moc"
