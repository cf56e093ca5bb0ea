// A whole-value number field: what is typed is read whole, in the C and in a comma locale,
// and never changed; a text that is no number, or a number out of the rule's range, is told
// with the field's name and its range.
#include "shell/NumberField.h"

#include <QLineEdit>
#include <QtTest>
#include <cmath>

namespace {
const ParameterLimit Alpha{QStringLiteral("α (1/cm)"), 0, false, 1.0, true, 0.5, {}};
} // namespace

class TestNumberField : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readsTheWholeText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("number");
        const auto row = [](const char* locale, const char* text, bool isNumber, double number) {
            QTest::addRow("%s %s", locale, text)
                << locale << QString::fromUtf8(text) << isNumber << number;
        };
        row("C", "0.036", true, 0.036);
        row("C", "3.6e-2", true, 0.036);
        row("C", "3.6E-2", true, 0.036);
        row("C", " 0.5 ", true, 0.5);
        row("C", "-3", true, -3);
        row("C", "0,036", false, 0); // not 36
        row("C", "1,000", false, 0); // a group separator, not a thousand
        row("C", "0.0a2", false, 0); // not 0.02
        row("C", "1e999", false, 0); // beyond a double
        row("C", "nan", false, 0);
        row("C", ".", false, 0);
        row("C", "", false, 0);
        row("de_DE", "0,036", true, 0.036);
        row("de_DE", "3,6e-2", true, 0.036);
        row("de_DE", "3,6E-2", true, 0.036);
        row("de_DE", "-3", true, -3);
        row("de_DE", "0.036", false, 0); // not 36
        row("de_DE", "1.000", false, 0); // a group separator, not 1
        row("de_DE", "3.6e-2", false, 0);
    }
    void readsTheWholeText() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, number);
        QLocale::setDefault(QLocale(locale));
        const std::optional<double> read = NumberField::read(text);
        QCOMPARE(read.has_value(), isNumber);
        if (isNumber)
            QVERIFY2(std::abs(*read - number) <= 1e-12 * std::abs(number), qPrintable(text));
        // What the field writes, it reads back as the same number.
        QCOMPARE(NumberField::read(NumberField::text(12345.6)), 12345.6);
    }

    // Typed keystrokes all stay; the problem names the field and its range, and for a text
    // that is no number, how numbers are written.
    void keepsWhatIsTypedAndTellsTheProblem_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("unusual");
        QTest::newRow("C comma") << "C"
                                 << "0,036"
                                 << "α (1/cm) must be a number above 0 to 1. \"0,036\" is not one: "
                                    "numbers are written like 0.036 or 3.6e-2."
                                 << false;
        QTest::newRow("C negative") << "C"
                                    << "-3"
                                    << "α (1/cm) must be a number above 0 to 1." << false;
        QTest::newRow("C scientific") << "C"
                                      << "3.6e-2"
                                      << "" << false;
        QTest::newRow("C unusual") << "C"
                                   << "0.8"
                                   << "" << true;
        QTest::newRow("C usual bound") << "C"
                                       << "0.5"
                                       << "" << false;
        QTest::newRow("C empty") << "C"
                                 << ""
                                 << "α (1/cm) must be a number above 0 to 1." << false;
        QTest::newRow("de_DE comma") << "de_DE"
                                     << "0,036"
                                     << "" << false;
        QTest::newRow("de_DE point")
            << "de_DE"
            << "0.036"
            << "α (1/cm) must be a number above 0 to 1. \"0.036\" is not one: numbers are written "
               "like 0,036 or 3,6e-2."
            << false;
        QTest::newRow("de_DE unusual") << "de_DE"
                                       << "0,8"
                                       << "" << true;
    }
    void keepsWhatIsTypedAndTellsTheProblem() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(bool, unusual);
        QLocale::setDefault(QLocale(locale));
        QLineEdit edit;
        const NumberField field(&edit, Alpha, false);
        QString left = QStringLiteral("not left");
        connect(&field, &NumberField::left, this, [&left](const QString& told) { left = told; });
        edit.show();
        edit.setFocus();
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), typed);
        QCOMPARE(field.problem(), problem);
        QCOMPARE(field.isUnusual(), unusual);
        QTest::keyClick(&edit, Qt::Key_Return); // as leaving the field does
        QCOMPARE(left, problem);
        QCOMPARE(edit.text(), typed);
    }

    void anOptionalFieldMayBeEmpty() {
        QLineEdit edit;
        const NumberField field(&edit, Alpha, true);
        QCOMPARE(field.problem(), QString());
        edit.setText("x");
        QVERIFY(!field.problem().isEmpty());
    }
};

QTEST_MAIN(TestNumberField)
#include "test_number_field.moc"
