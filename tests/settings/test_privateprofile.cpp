/*
 * Pins down, byte for byte, how the private profile routines read and write INI files. Tests write
 * a file with known bytes, call a routine through a path or through one earlier reading, and
 * compare the returned count, the buffer or the file afterwards. Reading and writing share their
 * rules for matching names, for line ends and for a leading byte-order mark. The last two tests
 * make a save fail and check that the old file survives.
 */
#include "platform/core/PrivateProfile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QtTest>

class TestPrivateProfile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_file;

private slots:
    // QtTest calls this before each test function and each data row, so a row starts without a
    // file although the folder is shared by the whole run.
    void init() {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("test.ini");
        QFile::remove(m_file);
    }

    void writesByTheUpdateRules_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("value replaced where it stands")
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n") << "A"
            << "x"
            << "9" << QByteArray("[A]\r\nx=9\r\ny=2\r\n");
        QTest::newRow("names match in any case, spelling kept")
            << QByteArray("[Graph Settings]\r\nMaxX=1\r\n") << "graph SETTINGS"
            << "maxx"
            << "2" << QByteArray("[Graph Settings]\r\nMaxX=2\r\n");
        // Everything up to the value stays, the indent and the space after the equals sign
        // included; the old value goes together with its trailing space.
        QTest::newRow("spacing around the equals sign kept")
            << QByteArray("[A]\r\n  Key = old value \r\n") << "A"
            << "KEY"
            << "new" << QByteArray("[A]\r\n  Key = new\r\n");
        // The blank line that separates two sections stays in front of [B]; the new key goes after
        // the last line that is not blank.
        QTest::newRow("new key after the section's last line, before the blank line")
            << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << "A"
            << "z"
            << "3" << QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
        QTest::newRow("new key after a trailing comment of its section")
            << QByteArray("[A]\r\nx=1\r\n; tail\r\n[B]\r\n") << "A"
            << "z"
            << "3" << QByteArray("[A]\r\nx=1\r\n; tail\r\nz=3\r\n[B]\r\n");
        QTest::newRow("new key in an empty section") << QByteArray("[A]\r\n[B]\r\n") << "A"
                                                     << "x"
                                                     << "1" << QByteArray("[A]\r\nx=1\r\n[B]\r\n");
        QTest::newRow("a key of another section is not the key")
            << QByteArray("[A]\r\nz=1\r\n[B]\r\n") << "B"
            << "z"
            << "2" << QByteArray("[A]\r\nz=1\r\n[B]\r\nz=2\r\n");
        // A line above the first header belongs to no section, so the key is added under [A] and
        // the stray line stays.
        QTest::newRow("a key before every section is not the key")
            << QByteArray("x=1\r\n[A]\r\n") << "A"
            << "x"
            << "2" << QByteArray("x=1\r\n[A]\r\nx=2\r\n");
        QTest::newRow("a comment is not a key") << QByteArray("[A]\r\n;x=1\r\n") << "A"
                                                << "x"
                                                << "2" << QByteArray("[A]\r\n;x=1\r\nx=2\r\n");
        QTest::newRow("new section at the end, other lines kept")
            << QByteArray("; top\r\nfree text\r\n\r\n[A]\r\nx=1\r\n") << "C"
            << "k"
            << "v" << QByteArray("; top\r\nfree text\r\n\r\n[A]\r\nx=1\r\n[C]\r\nk=v\r\n");
        // The unfinished last line first gets a line end; otherwise the new key would run on as
        // "x=1y=2".
        QTest::newRow("last line without an ending, new key")
            << QByteArray("[A]\r\nx=1") << "A"
            << "y"
            << "2" << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
        QTest::newRow("last line without an ending, new section")
            << QByteArray("[A]\r\nx=1") << "B"
            << "k"
            << "v" << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
        QTest::newRow("a line-feed file keeps line feeds") << QByteArray("[A]\nx=1\n") << "A"
                                                           << "y"
                                                           << "2" << QByteArray("[A]\nx=1\ny=2\n");
        QTest::newRow("a bare-CR file keeps bare CRs") << QByteArray("[A]\rx=1\r") << "A"
                                                       << "y"
                                                       << "2" << QByteArray("[A]\rx=1\ry=2\r");
        QTest::newRow("a bare-CR file: value replaced where it stands")
            << QByteArray("[A]\rx=1\ry=2\r[B]\rx=3\r") << "A"
            << "x"
            << "9" << QByteArray("[A]\rx=9\ry=2\r[B]\rx=3\r");
        // The first line end in the file is a line feed, so the added lines use it although their
        // neighbours end in CR LF. The lone CR before [B] is a blank line and stays.
        QTest::newRow("mixed line ends kept line by line, new lines as the first")
            << QByteArray("[A]\nx=1\r\n\r[B]\r\ny=1") << "B"
            << "z"
            << "3" << QByteArray("[A]\nx=1\r\n\r[B]\r\ny=1\nz=3\n");
        // The first CR ends the header line and the CR LF after it ends an empty line. Taking the
        // CR into the header would hide section [A].
        QTest::newRow("a CR before CR LF is a line end of its own")
            << QByteArray("[A]\r\r\nx=1\r\n") << "A"
            << "x"
            << "2" << QByteArray("[A]\r\r\nx=2\r\n");
        // The mark must be skipped when the first header is matched, or a second [Graph Settings]
        // would be appended, and it must still be there after the save.
        QTest::newRow("byte-order mark kept, first section found")
            << QByteArray("\xEF\xBB\xBF[Graph Settings]\r\nMaxX=1\r\n") << "Graph Settings"
            << "MaxX"
            << "2" << QByteArray("\xEF\xBB\xBF[Graph Settings]\r\nMaxX=2\r\n");
        QTest::newRow("byte-order mark kept, new section")
            << QByteArray("\xEF\xBB\xBF; note\n") << "A"
            << "x"
            << "1" << QByteArray("\xEF\xBB\xBF; note\n[A]\nx=1\n");
        // [A] and [a] are the same name; the second section keeps its x=2.
        QTest::newRow("the first of two sections of a name is written")
            << QByteArray("[A]\r\nx=1\r\n[a]\r\nx=2\r\n") << "A"
            << "x"
            << "3" << QByteArray("[A]\r\nx=3\r\n[a]\r\nx=2\r\n");
        // 0xE9 followed by "t" is not valid UTF-8, so this row fails if the lines pass through a
        // UTF-8 decoder on their way back to the file.
        QTest::newRow("blank lines, tabs and other bytes kept")
            << QByteArray("[A]\r\n\t \r\nx=1\r\n\xe9t\xe9=ok\r\nno equals sign\r\n") << "A"
            << "x"
            << "5" << QByteArray("[A]\r\n\t \r\nx=5\r\n\xe9t\xe9=ok\r\nno equals sign\r\n");
    }
    void writesByTheUpdateRules() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        writeAll(m_file, before);
        // 1 means saved; the tests with a failing save expect 0.
        QCOMPARE(WritePrivateProfileStringA(section, key, value, m_file), 1);
        // The comparison by lines comes first to make a failure easier to read; the one on the raw
        // bytes then covers the line ends too.
        QCOMPARE(linesOf(readAll(m_file)), linesOf(after));
        QCOMPARE(readAll(m_file), after);
    }

    void firstWriteCreatesTheFile() {
        QCOMPARE(WritePrivateProfileStringA("Graph Settings", "MaxX", "1.5", m_file), 1);
        QCOMPARE(WritePrivateProfileStringA("Graph Settings", "MaxY", "2", m_file), 1);
        // A new file starts with the header itself, without a blank line, and uses CR LF.
        QCOMPARE(readAll(m_file), QByteArray("[Graph Settings]\r\nMaxX=1.5\r\nMaxY=2\r\n"));
    }

    // Keys saved together give the file that writing them one after another gives.
    void writesSeveralKeysInOneSave_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("keys in place, new keys after the last line of the section")
            << QByteArray("; top\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
        QTest::newRow("line feeds, no ending on the last line") << QByteArray("[B]\ny=2");
    }
    void writesSeveralKeysInOneSave() {
        QFETCH(QByteArray, before);
        // "x" and "X" name the same key, so the later 7 must replace the 5 set earlier in the same
        // call.
        const QList<std::pair<QString, QString>> entries{{"x", "5"}, {"z", "6"}, {"X", "7"}};
        // A folder of its own lets the second file have the same name without touching m_file.
        const QTemporaryDir other;
        const QString oneByOne = other.filePath("test.ini");
        // An empty "before" means that no file exists, not that there is an empty one.
        if (!before.isEmpty()) {
            writeAll(m_file, before);
            writeAll(oneByOne, before);
        }
        for (const auto& [key, value] : entries)
            QCOMPARE(WritePrivateProfileStringA("A", key, value, oneByOne), 1);
        QCOMPARE(WritePrivateProfileStrings("A", entries, m_file), 1);
        QCOMPARE(readAll(m_file), readAll(oneByOne));
    }

    void readsTheLeadingInteger_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("plain") << QByteArray("k=7") << qint64(7);
        QTest::newRow("negative") << QByteArray("k=-12") << qint64(-12);
        QTest::newRow("plus sign") << QByteArray("k=+5") << qint64(5);
        QTest::newRow("fraction cut") << QByteArray("k=1.5") << qint64(1);
        // A key that is present but holds no digits gives 0; the default 42 is kept for a missing
        // key.
        QTest::newRow("letters") << QByteArray("k=abc") << qint64(0);
        QTest::newRow("empty value") << QByteArray("k=") << qint64(0);
        QTest::newRow("digits then letters") << QByteArray("k=12abc") << qint64(12);
        QTest::newRow("spaces around") << QByteArray("K = 3 ") << qint64(3);
        // The result is wider than 32 bits, so a caller with a narrower field has to check the
        // range itself.
        QTest::newRow("beyond 32 bits") << QByteArray("k=99999999999") << qint64(99999999999);
        // Quotes come off before the digits are read; otherwise the leading quote would stop the
        // parse at 0.
        QTest::newRow("in double quotes") << QByteArray("k=\"7\"") << qint64(7);
        QTest::newRow("in single quotes") << QByteArray("k='-3'") << qint64(-3);
        QTest::newRow("missing key") << QByteArray("other=1") << qint64(42);
    }
    void readsTheLeadingInteger() {
        QFETCH(QByteArray, line);
        QFETCH(qint64, expected);
        writeAll(m_file, "[S]\r\n" + line + "\r\n");
        QCOMPARE(GetPrivateProfileIntA("s", "k", 42, m_file), expected);
    }

    // One reading of the file answers many lookups, each by the rules of the path-taking
    // routine, and keeps answering from that reading whatever happens to the file afterwards.
    void looksKeysUpInOneReading() {
        writeAll(m_file, "[S]\r\nk=12abc\r\nt=  LIN \r\nlong=0123456789\r\n");
        const ProfileFile profile = ReadPrivateProfile(m_file);
        // With the file gone, the answers that follow can come only from the reading already made.
        QVERIFY(QFile::remove(m_file));
        QCOMPARE(GetPrivateProfileIntA("s", "K", 42, profile), qint64(12));
        QCOMPARE(GetPrivateProfileIntA("S", "missing", 42, profile), qint64(42));
        // The filler 'x' shows whether the routine clears the rest of the buffer with NULs, as the
        // comparisons expect.
        QByteArray buffer(5, 'x');
        QCOMPARE(GetPrivateProfileStringA("S", "t", "LOG", buffer, profile), 3);
        QCOMPARE(buffer, QByteArray("LIN\0\0", 5));
        // Five bytes hold four characters and the closing NUL, so "0123456789" is cut to "0123"
        // and the count is 4.
        QCOMPARE(GetPrivateProfileStringA("S", "long", "", buffer, profile), 4);
        QCOMPARE(buffer, QByteArray("0123\0", 5));
        QCOMPARE(GetPrivateProfileIntA("S", "k", 42, m_file), qint64(42));
        // Reading a missing file still gives a usable profile, one that answers with the defaults.
        QCOMPARE(GetPrivateProfileIntA("S", "k", 42, ReadPrivateProfile(m_file)), qint64(42));
    }

    void missingFileReadsDefaults() {
        QCOMPARE(GetPrivateProfileIntA("S", "k", 42, m_file), qint64(42));
        QByteArray buffer(10, 'x');
        // The default is copied and counted like a stored value: three characters, then NULs to
        // the end of the buffer.
        QCOMPARE(GetPrivateProfileStringA("S", "k", "LOG", buffer, m_file), 3);
        QCOMPARE(buffer, QByteArray("LOG\0\0\0\0\0\0\0", 10));
        QByteArray section(10, 'x');
        QCOMPARE(GetPrivateProfileSectionA("S", section, m_file), 0);
        QCOMPARE(section, QByteArray(10, '\0'));
    }

    void copiesValuesCutToTheBuffer_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<QByteArray>("expectedBuffer");
        QTest::newRow("fits") << QByteArray("12345678") << 8 << QByteArray("12345678\0\0", 10);
        QTest::newRow("fills") << QByteArray("123456789") << 9 << QByteArray("123456789\0", 10);
        // A value cut short returns 9, just as one that fits exactly does, so a count of size - 1
        // does not tell the two apart.
        QTest::newRow("cut") << QByteArray("1234567890123") << 9 << QByteArray("123456789\0", 10);
        QTest::newRow("empty") << QByteArray("") << 0 << QByteArray(10, '\0');
        QTest::newRow("double quotes taken off")
            << QByteArray("\"val2\"") << 4 << QByteArray("val2\0\0\0\0\0\0", 10);
        QTest::newRow("single quotes taken off")
            << QByteArray("'LIN'") << 3 << QByteArray("LIN\0\0\0\0\0\0\0", 10);
        QTest::newRow("spaces inside quotes kept")
            << QByteArray("\" a b \"") << 5 << QByteArray(" a b \0\0\0\0\0", 10);
        // One pair comes off, not two: ""x"" becomes "x" with its inner quotes.
        QTest::newRow("only the outer pair")
            << QByteArray("\"\"x\"\"") << 3 << QByteArray("\"x\"\0\0\0\0\0\0\0", 10);
        QTest::newRow("empty quotes") << QByteArray("\"\"") << 0 << QByteArray(10, '\0');
        QTest::newRow("quotes that do not match kept")
            << QByteArray("\"ab'") << 4 << QByteArray("\"ab'\0\0\0\0\0\0", 10);
        // The single character is both first and last, so a test of the two ends alone would
        // wrongly see a pair.
        QTest::newRow("one quote kept")
            << QByteArray("\"") << 1 << QByteArray("\"\0\0\0\0\0\0\0\0\0", 10);
        QTest::newRow("a quote inside kept")
            << QByteArray("a\"b") << 3 << QByteArray("a\"b\0\0\0\0\0\0\0", 10);
        // The raw value has 12 characters. Taking the quotes off leaves 10 digits, cut to 9;
        // cutting first would leave an opening quote and eight digits.
        QTest::newRow("quotes taken off before the cut")
            << QByteArray("\"1234567890\"") << 9 << QByteArray("123456789\0", 10);
    }
    void copiesValuesCutToTheBuffer() {
        QFETCH(QByteArray, value);
        QFETCH(int, expectedCount);
        QFETCH(QByteArray, expectedBuffer);
        writeAll(m_file, "[S]\r\nK = " + value + "\r\n");
        QByteArray buffer(10, 'x');
        QCOMPARE(GetPrivateProfileStringA("s", "k", "default", buffer, m_file), expectedCount);
        QCOMPARE(buffer, expectedBuffer);
    }

    // Files saved by other editors: every line end and a leading byte-order mark read as the
    // program's own files do.
    void readsFilesOfOtherEditors_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The k=no of section [T] catches a reader that misses a line end and looks in the wrong
        // section.
        QTest::newRow("bare CR") << QByteArray("[T]\rk=no\r[S]\rk=yes\rm=1\r");
        QTest::newRow("line feeds") << QByteArray("[T]\nk=no\n[S]\nk=yes\nm=1\n");
        QTest::newRow("mixed, no ending on the last line")
            << QByteArray("[T]\r\nk=no\n[S]\rk=yes\r\nm=1");
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF[S]\r\nk=yes\r\nm=1\r\n");
        QTest::newRow("byte-order mark, bare CR") << QByteArray("\xEF\xBB\xBF[S]\rk=yes\rm=1");
    }
    void readsFilesOfOtherEditors() {
        QFETCH(QByteArray, bytes);
        writeAll(m_file, bytes);
        QByteArray buffer(5, 'x');
        QCOMPARE(GetPrivateProfileStringA("S", "k", "", buffer, m_file), 3);
        QCOMPARE(buffer, QByteArray("yes\0\0", 5));
        QCOMPARE(GetPrivateProfileIntA("S", "m", 42, m_file), qint64(1));
        QByteArray section(12, 'x');
        // "k=yes" and "m=1" with a NUL each make 6 + 4 = 10; the NUL that closes the list is not
        // counted.
        QCOMPARE(GetPrivateProfileSectionA("S", section, m_file), 10);
        QCOMPARE(section, QByteArray("k=yes\0m=1\0\0\0", 12));
    }

    void readsASectionsEntries() {
        writeAll(m_file, "[T]\r\nq=0\r\n[S]\r\na = 1\r\n; note\r\n\r\nb=2\r\n[U]\r\nc=3\r\n");
        QByteArray buffer(12, 'x');
        // The comment and the blank line are left out and "a = 1" loses its inner spaces, so two
        // entries of four bytes give 8.
        QCOMPARE(GetPrivateProfileSectionA("s", buffer, m_file), 8);
        QCOMPARE(buffer, QByteArray("a=1\0b=2\0\0\0\0\0", 12));

        QByteArray small(9, 'x');
        // Nine bytes just hold both entries and the closing NUL, yet the count is 7, not 8: size -
        // 2 is the count for a filled section buffer.
        QCOMPARE(GetPrivateProfileSectionA("S", small, m_file), 7);
        QCOMPARE(small, QByteArray("a=1\0b=2\0\0", 9));

        writeAll(m_file, "[S]\r\n; only a comment\r\n");
        QCOMPARE(GetPrivateProfileSectionA("S", buffer, m_file), 0);
    }

    void failedSaveLeavesTheFileAsItWas() {
        const QByteArray before("[A]\r\nx=1\r\n");
        writeAll(m_file, before);
        {
            ReadOnlyFolder readOnly(m_dir.path());
            // Checked first, because the saves below would succeed if the folder could still be
            // written.
            QVERIFY2(readOnly.active(), ReadOnlyFolder::Refused);
            QCOMPARE(WritePrivateProfileStringA("A", "x", "2", m_file), 0);
            QCOMPARE(WritePrivateProfileStringA("B", "y", "2", m_dir.filePath("new.ini")), 0);
        }
        QCOMPARE(readAll(m_file), before);
        // The list also shows that neither new.ini nor a half-written helper file was left in the
        // folder.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"test.ini"});
    }

    // A disc that fills up while the file is saved: the save fails and the file stays whole.
    void saveOnAFullDiscLeavesTheFileAsItWas() {
        // The 20 comment lines bring the file to 170 bytes, far above the limit of 16 set below,
        // so the save cannot finish.
        const QByteArray before = "[A]\r\nx=1\r\n" + QByteArray("; note\r\n").repeated(20);
        writeAll(m_file, before);
        {
            // The limit lasts for this block, so the checks after it run without it.
            FileSizeLimit full(16);
            QCOMPARE(WritePrivateProfileStringA("A", "x", "2", m_file), 0);
        }
        QCOMPARE(readAll(m_file), before);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"test.ini"});
    }
};

QTEST_GUILESS_MAIN(TestPrivateProfile)
#include "test_privateprofile.moc"
