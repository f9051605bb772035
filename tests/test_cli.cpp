// SPDX-License-Identifier: GPL-3.0-or-later
// vakro-kod as scripts use it: every JSON line parses whatever the input, exit statuses, option
// errors at start, parts lists (byte-order mark, blank lines, line numbers, over-long lines), and
// failed reads and writes of the real program.
#include "cli/tool.h"
#ifndef Q_MOC_RUN // moc's preprocessor stops at the C++20 library headers form.h brings
#include "cli/form.h"
#include "form_files.h" // the factory of each cli/form_*.cpp file
#endif

#include "unit_text.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#ifndef _WIN32
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// What one call of the tool leaves behind: its exit status and the text of its two output streams,
// kept apart so that tests can tell answers from errors.
struct Run {
    int status;
    std::string out, err;
};
// Runs the tool inside the test process, with string streams in place of the standard ones. The
// arguments start at the form, without a program name. With the default input the tool meets the
// end of input at once.
Run run(std::vector<std::string> args, const std::string &input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::runTool(args, in, out, err);
    return {status, out.str(), err.str()};
}

// prefix, n times c, suffix. (Appending: GCC 12 warns falsely on "literal" + std::string.)
std::string repeated(std::string_view prefix, std::size_t n, char c, std::string_view suffix = {}) {
    std::string s(prefix);
    s.append(n, c);
    s.append(suffix);
    return s;
}

// Splits as std::getline does: a final newline adds no empty line, so "a\nb\n" gives two entries,
// and a last line without a newline still counts.
std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace

// Most tests call the tool in-process through run(), which is quick and catches both streams. What
// depends on real file descriptors, such as failed reads and writes, named files and a terminal,
// starts the built program at VAKRO_KOD instead. Two further tests compare the table of forms with
// what is kept beside it: the form files, the bash completion and the man page. Messages are
// compared in Turkish, so a reworded message needs its test changed too.
class Cli : public QObject {
    Q_OBJECT
private:
    // Reads a file compiled into the test as a Qt resource. If it cannot be opened the result is
    // an empty text, and the callers then fail on the entries they miss.
    static QString resource(const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    // A parts list of everything that goes wrong in practice: stray bytes, overlong and surrogate
    // UTF-8, control characters, quotes, values far past a double's range, an over-long line.
    // Every output line of every form must be one valid JSON object with its line number.
    void everyJsonLineParses_data() {
        QTest::addColumn<QString>("form");
        for (const char *form : {"renk", "deger", "seri", "smd", "kondansator"})
            QTest::newRow(form) << form;
    }
    // Feeds the same list to one form at a time. Which inputs can be read differs between forms;
    // the shape of the output must not.
    void everyJsonLineParses() {
        QFETCH(QString, form);
        // Some literals are split in two because a hexadecimal escape takes in all hexadecimal
        // digits that follow: "\xBF472" would be one escape, not a byte and three digits. The two
        // long numbers are 10 to the power 400, above the range of a double, and 10 to the power
        // -401, below it. The 5000 nines exceed the limit for one line.
        const std::vector<std::string> inputs{
            "\xEF\xBB\xBF"
            "472",
            "4k7",
            "kahverengi siyah kırmızı altın",
            "\xFF\xFE",
            "4\xC0\xAF"
            "7",
            "\xED\xA0\x80",
            "\xF4\x90\x80\x80",
            "tab\there \"quoted\" back\\slash \x01",
            repeated("1", 400, '0'),
            repeated("0,", 400, '0', "1"),
            std::string(5000, '9'),
            "100nF",
            "",
            "   ",
            "10R",
        };
        std::string list;
        for (const std::string &i : inputs)
            list += i + "\n";
        std::vector<std::string> args{form.toStdString(), "--json"};
        // The series name is the first argument after the form, so it goes in at position 1,
        // giving "seri E24 --json".
        if (form == QLatin1String("seri"))
            args.insert(args.begin() + 1, "E24");
        const Run r = run(args, list);
        // Inputs that cannot be read may lower the status to SomeNotRead, but must not turn the
        // whole run into a failure.
        QVERIFY(r.status == cli::Answered || r.status == cli::SomeNotRead);
        std::size_t previous = 0;
        std::size_t count = 0;
        for (const std::string &line : lines(r.out)) {
            nlohmann::json object;
            try {
                object = nlohmann::json::parse(line); // strict: invalid UTF-8 throws
            } catch (const nlohmann::json::exception &e) {
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(qs(line), qs(e.what()))));
            }
            QVERIFY(object.is_object());
            QVERIFY(object.contains("input"));
            QVERIFY(object["line"].is_number_unsigned());
            const auto number = object["line"].get<std::size_t>();
            // Strictly rising numbers mean that no line is answered twice and none out of order.
            // As previous starts at 0, the first number has to be at least 1.
            QVERIFY(number > previous);
            previous = number;
            ++count;
            // JSON has no notation for these values. Searching the raw line works because none of
            // the inputs contains these letters; a new input that does would fail here for the
            // wrong reason.
            QVERIFY(!QByteArray::fromStdString(line).contains("nan"));
            QVERIFY(!QByteArray::fromStdString(line).contains("inf"));
        }
        // 15 inputs less 2 blank ones make 13 objects, so lines that cannot be read, the over-long
        // one among them, also get an object of their own.
        QCOMPARE(count, inputs.size() - 2); // the two blank lines give nothing
    }

    // Looks at the echoed "input" field and at numbers near the end of the range, where
    // everyJsonLineParses checks just that the line is valid JSON.
    void jsonOfWhatWasTyped() {
        // The byte-order mark goes; each broken sequence becomes one U+FFFD.
        const Run r = run({"smd", "--json"}, "\xEF\xBB\xBF"
                                             "472\n4\xC0\xAF"
                                             "7\n");
        const auto out = lines(r.out);
        QCOMPARE(out.size(), std::size_t{2});
        QCOMPARE(nlohmann::json::parse(out[0])["input"].get<std::string>(), std::string("472"));
        // The broken second line keeps its own number and does not disturb the first.
        QCOMPARE(nlohmann::json::parse(out[1])["line"].get<int>(), 2);
        const auto typed = nlohmann::json::parse(out[1])["input"].get<std::string>();
        QVERIFY2(qs(typed).startsWith(QStringLiteral("4\uFFFD")), typed.c_str());
        // Far beyond any resistor (and what a JSON reader holds in a double): a clear error,
        // never inf or a rounded number; the largest resistor: the exact number.
        const Run h = run({"seri", "E12", "--json", repeated("1", 400, '0')});
        // An argument that cannot be read counts the same as an unread input line; it is not a
        // usage error.
        QCOMPARE(h.status, cli::SomeNotRead);
        QVERIFY2(h.out.find("bir direnç için olanaksız değer") != std::string::npos, h.out.c_str());
        // One followed by twelve zeros, 1000000000000 ohms.
        const std::string inside = repeated("1", 12, '0');
        const Run i = run({"seri", "E12", "--json", inside});
        QCOMPARE(i.status, cli::Answered);
        // With a count of 0, repeated() merely joins prefix and suffix. The text sought is
        // "nearest": 1000000000000, written out in full, so an exponent such as 1e+12 would fail.
        QVERIFY2(i.out.find(repeated("\"nearest\": ", 0, ' ', inside)) != std::string::npos,
                 i.out.c_str());
    }

    // An over-long line is an error for that line alone; the next line is read as usual.
    void overLongLine() {
        // One byte over the limit, followed by a code that can be read.
        const Run r = run({"smd"}, std::string(cli::kMaxLineBytes + 1, '4') + "\n472\n");
        QCOMPARE(r.status, cli::SomeNotRead);
        // The message gives the limit as 4096, so a change of kMaxLineBytes has to be followed
        // here.
        QVERIFY2(qs(r.err).contains(QStringLiteral("1. satır: satır 4096 bayttan uzun")),
                 r.err.c_str());
        QCOMPARE(qs(r.out), QStringLiteral("472: 4,7 kΩ\n  E3, E6, E12, E24, E192 serisi\n"));
        // Exactly at the limit is still a line.
        const Run atLimit = run({"smd"}, std::string(cli::kMaxLineBytes, '4') + "\n");
        // Just the absence of the length message is checked; whether 4096 fours are an SMD code is
        // another matter.
        QVERIFY(!qs(atLimit.err).contains(QStringLiteral("uzun")));
    }

    void blankLinesAndLineNumbers() {
        const Run r = run({"smd"}, "\n472\n\n  \nxx\n");
        QCOMPARE(r.status, cli::SomeNotRead);
        QCOMPARE(qs(r.err), QStringLiteral("vakro-kod: 5. satır: \"xx\": bilinmeyen SMD kodu\n"));
        QCOMPARE(qs(r.out), QStringLiteral("472: 4,7 kΩ\n  E3, E6, E12, E24, E192 serisi\n"));
    }

    // Usage errors are refused before any input is read, once, with status 2.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        // The column holds the part of the message that matters, here with the suggested spelling.
        QTest::newRow("misspelt form")
            << QStringList{"dger", "1k"} << "\"dger\": bilinmeyen biçim; \"deger\" mi?";
        QTest::newRow("misspelt option") << QStringList{"deger", "--bantx", "5", "1k"}
                                         << "\"--bantx\": deger biçiminde bilinmeyen seçenek; "
                                            "\"--bant\" mı?";
        // An option that another form has is told apart from one that no form knows, and gets no
        // suggestion.
        QTest::newRow("option of another form")
            << QStringList{"smd", "--bant", "5"} << "\"--bant\": smd biçiminde kullanılmaz";
        QTest::newRow("tolerance on a capacitor")
            << QStringList{"kondansator", "--tolerans", "K", "104"}
            << "\"--tolerans\": kondansator biçiminde kullanılmaz";
        QTest::newRow("tempco without six bands")
            << QStringList{"deger", "--tk", "50", "1k"} << "--tk yalnız --bant 6 ile anlamlıdır";
        // 7 is a whole number but outside 4 to 6; a word in place of a number, as in the row
        // below, gets the same kind of message with the range of its own option.
        QTest::newRow("band count out of range") << QStringList{"deger", "--bant", "7", "1k"}
                                                 << "--bant: 4 ile 6 arası bir tam sayı olmalı";
        QTest::newRow("count not a number") << QStringList{"birlesim", "--ilk", "beş", "1k"}
                                            << "--ilk: 1 ile 1000 arası bir tam sayı olmalı";
        QTest::newRow("flag with a value")
            << QStringList{"smd", "--kodla=belki", "4k7"} << "--kodla değer almaz";
        // The option is the last argument, so there is nothing left to take as its value; the
        // message lists the values allowed.
        QTest::newRow("option without its value")
            << QStringList{"deger", "--bant"} << "--bant bir değer ister (4|5|6)";
        QTest::newRow("unknown option before the form")
            << QStringList{"--jsn", "smd", "1"} << "\"--jsn\": bilinmeyen seçenek";
        QTest::newRow("no form") << QStringList{} << "bir biçim gerekir";
        QTest::newRow("series missing") << QStringList{"seri"} << "bir seri adı gerekir";
    }
    // Real input lines are supplied on purpose: the empty output shows that none of them was
    // answered before the error.
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        std::vector<std::string> a;
        for (const QString &s : args)
            a.push_back(s.toStdString());
        const Run r = run(a, "472\n4R7\n100\n");
        QCOMPARE(r.status, cli::UsageOrFailed);
        QCOMPARE(r.out, std::string());
        QVERIFY2(qs(r.err).contains(err), r.err.c_str());
        // Exactly one newline means one message, not one for each input line.
        QCOMPARE(qs(r.err).count(QLatin1Char('\n')), 1);
    }

    void optionsThatWork_data() {
        // The second column is a piece of the expected output. An empty one marks the row whose
        // input cannot be read, and optionsThatWork takes the expected status from that.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("-- ends the options") << QStringList{"smd", "--", "--json"} << "";
        // Five bands carry three digits: 4, 7, 5 (Sarı Mor Yeşil) times 10 (Kahverengi) make 4750
        // ohms, and the last Kahverengi is the tolerance.
        QTest::newRow("value with =") << QStringList{"deger", "--bant=5", "4k75"}
                                      << "4k75: Sarı Mor Yeşil Kahverengi Kahverengi";
        // 1, 0, 0 times 10 make 1000 ohms; then come Kahverengi for the tolerance and Kırmızı for
        // the temperature coefficient of 50.
        QTest::newRow("six bands with a tempco")
            << QStringList{"deger", "--bant", "6", "--tk", "50", "1k"}
            << "1k: Kahverengi Siyah Siyah Kahverengi Kahverengi Kırmızı";
        QTest::newRow("new tolerance letter")
            << QStringList{"deger", "--bant", "5", "--tolerans", "W", "1k"} << "± %0,05";
        // 4800 lies between the E12 values 4700 and 5600 and is nearer to 4700. The option is
        // accepted ahead of the form as well.
        QTest::newRow("json before the form")
            << QStringList{"--json", "seri", "E12", "4k8"} << "\"nearest\": 4700";
        // Without --bant there are four bands: 4, 7 times 100 make 4700 ohms, with Altın as the
        // tolerance.
        QTest::newRow("Turkish spelling of the form")
            << QStringList{"değer", "4k7"} << "Sarı Mor Kırmızı Altın";
        // The macro has to be a string literal, as the compiler joins it to its neighbours. The
        // newline at the end shows that nothing follows the version.
        QTest::newRow("full version")
            << QStringList{"--version"} << "vakro-kod " VAKRO_FULL_VERSION "\n";
    }
    void optionsThatWork() {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        std::vector<std::string> a;
        for (const QString &s : args)
            a.push_back(s.toStdString());
        const Run r = run(a);
        // Any text contains the empty string, so for the row with an empty piece the status check
        // below does the work.
        QVERIFY2(qs(r.out).contains(out), r.out.c_str());
        // "--json" after "--" is an input, not the option: an SMD code it is not.
        QCOMPARE(r.status, out.isEmpty() ? cli::SomeNotRead : cli::Answered);
    }

    // The real program: output that cannot be written and input that cannot be read are
    // reported, and the status says so.
    void failedWriteAndRead() {
        QProcess full;
        // On Linux, opening /dev/full succeeds and writing to it fails as on a full disk. An
        // answer this short may stay in a buffer, so the failure can show up as late as the final
        // flush, and the program must look for it there.
        full.setStandardOutputFile(QStringLiteral("/dev/full"));
        full.start(QStringLiteral(VAKRO_KOD), {QStringLiteral("smd"), QStringLiteral("472")});
        QVERIFY(full.waitForFinished());
        // Both sides are made int because QCOMPARE wants the same type on each side.
        QCOMPARE(full.exitCode(), int(cli::UsageOrFailed));
        QVERIFY(
            QString::fromUtf8(full.readAllStandardError()).contains(QStringLiteral("yazılamadı")));

#ifdef Q_OS_WIN
        QSKIP("Windows opens no folder as a program's standard input");
#endif
        QProcess directory;
        // On Unix a folder can be opened for reading, but the first read fails. The program must
        // not take that for an empty input.
        directory.setStandardInputFile(QStringLiteral("."));
        directory.start(QStringLiteral(VAKRO_KOD), {QStringLiteral("smd")});
        QVERIFY(directory.waitForFinished());
        QCOMPARE(directory.exitCode(), int(cli::UsageOrFailed));
        QVERIFY(QString::fromUtf8(directory.readAllStandardError())
                    .contains(QStringLiteral("okunamadı")));
    }

    // Every file vakro-kod reads goes through one reader: a file it cannot read is named with
    // why, status 2, never an abort; a line it will not read is an error for that line alone.
    void files_data() {
        // "DIR" in the arguments, the input name and the expected error stands for the temporary
        // folder, whose path is known only at run time; files() replaces it. Status 0 means that
        // everything was read, 1 that some lines were not, 2 that a file or the usage failed. An
        // empty err or out leaves that stream unchecked.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("input"); // a file name for the standard input, or empty
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("out");
        QTest::newRow("parts list a folder")
            << QStringList{"liste", "DIR"} << "" << 2 << "\"DIR\": dosya okunamadı: bir klasör"
            << "";
        QTest::newRow("folder on the standard input, liste")
            << QStringList{"liste"} << "DIR" << 2
            << "standart girdi okunamadı: bir klasör, dosya değil"
            << "";
        QTest::newRow("folder on the standard input, smd")
            << QStringList{"smd"} << "DIR" << 2
            << "standart girdi okunamadı: bir klasör, dosya değil"
            << "";
        // A file that fails does not stop the files after it: R1 from the second list is answered,
        // yet the status stays 2.
        QTest::newRow("missing parts list, the next still read")
            << QStringList{"liste", "DIR/none.csv", "DIR/bom.txt"} << "" << 2
            << "\"DIR/none.csv\": dosya okunamadı: böyle bir dosya yok"
            << "R1: 10 kΩ";
        QTest::newRow("unreadable parts list")
            << QStringList{"liste", "DIR/locked.txt"} << "" << 2
            << "\"DIR/locked.txt\": dosya okunamadı: okuma izni yok"
            << "";
        // Linux's view of a process's own memory fails to read at address 0.
        QTest::newRow("read error") << QStringList{"liste", "/proc/self/mem"} << "" << 2
                                    << "\"/proc/self/mem\": dosya okunamadı: giriş/çıkış hatası"
                                    << "";
        QTest::newRow("stock file a folder")
            << QStringList{"birlesim", "1k", "--stok", "DIR"} << "" << 2
            << "\"DIR\": stok dosyası okunamadı: "
               "bir klasör"
            << "";
        // The error quotes the beginning of the long line, "R2 111111", and R1 on the next line is
        // still answered.
        QTest::newRow("over-long line in a parts list")
            << QStringList{"liste", "DIR/long.txt"} << "" << 1 << "1. satır: ?: \"R2 111111"
            << "R1: 10 kΩ";
        QTest::newRow("over-long line on the standard input, liste")
            << QStringList{"liste"} << "DIR/long.txt" << 1 << "satır 4096 bayttan uzun; okunmadı"
            << "R1: 10 kΩ";
        // The same file gives status 1 as a parts list but status 2 as a stock file: there one
        // line that cannot be read makes the command fail.
        QTest::newRow("over-long line in a stock file")
            << QStringList{"birlesim", "1k", "--stok", "DIR/long.txt"} << "" << 2
            << "1. satır: satır 4096 bayttan uzun"
            << "";
        QTest::newRow("NUL byte in a parts list")
            << QStringList{"liste", "DIR/nul.txt"} << "" << 1 << "satırda NUL baytı var"
            << "R1: 10 kΩ";
        // The line with the NUL byte sits between two good ones. It is reported with its own
        // number, and R3 after it is still read, so the NUL does not end the file.
        QTest::newRow("NUL byte between two lines")
            << QStringList{"liste", "DIR/nul3.txt"} << "" << 1 << "2. satır: ?: \"R2 4\\x00k7\""
            << "R3: 1 kΩ";
        QTest::newRow("NUL byte on the standard input, smd")
            << QStringList{"smd"} << "DIR/nul.txt" << 1 << "2. satır: satırda NUL baytı var"
            << "";
        // The named parts list is recognised as UTF-16 and read as text; the row below gives the
        // same bytes to deger on the standard input, where they are not read as a value.
        QTest::newRow("UTF-16 parts list, read as text")
            << QStringList{"liste", "DIR/utf16.txt"} << "" << 0 << ""
            << "R1: 1 kΩ";
        QTest::newRow("UTF-16 on the standard input, deger")
            << QStringList{"deger"} << "DIR/utf16.txt" << 1 << ""
            << "";
        // Old-style line ends of a lone carriage return must separate the parts. The expected text
        // spans two output lines, so R1 and R2 have to come out as parts of their own, in that
        // order.
        QTest::newRow("CR-only parts list: three parts")
            << QStringList{"liste", "DIR/cr.txt"} << "" << 0 << ""
            << "R1: 10 kΩ — standart (E3, E6, E12, E24, E48, E96, E192)\nR2: 4,7 kΩ";
    }
    // Builds the fixtures anew in a temporary folder for each row, puts its path in place of "DIR"
    // and runs the real program. QTemporaryDir removes the folder when the row ends.
    void files() {
        QFETCH(QStringList, args);
        QFETCH(QString, input);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(QString, out);
#ifdef Q_OS_WIN
        if (input == QLatin1String("DIR"))
            QSKIP("Windows opens no folder as a program's standard input");
#endif
#ifdef Q_OS_WIN
        // Under Wine 8 this 15-byte file reads as empty when named, and the program waits on it
        // as a piped standard input; a NUL line between two others is flagged there as here.
        if (args.contains(QStringLiteral("DIR/nul.txt")) || input == QLatin1String("DIR/nul.txt"))
            QSKIP("Wine reads this fixture as empty");
#endif
#ifndef Q_OS_LINUX
        if (args.contains(QStringLiteral("/proc/self/mem")))
            QSKIP("no /proc/self/mem to fail a read");
#endif
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Binary mode keeps the bytes as given; text mode on Windows would turn each newline into
        // two bytes. The stream is a temporary object, so the file is flushed and closed at the
        // end of the statement, before the program opens it.
        auto write = [&](const char *name, const std::string &text) {
            std::ofstream(dir.filePath(QString::fromLatin1(name)).toStdString(), std::ios::binary)
                << text;
        };
        write("bom.txt", "R1 10k\n");
        // "R2 " and then as many ones as the limit allows, so the line is three bytes too long.
        write("long.txt", repeated("R2 ", cli::kMaxLineBytes, '1', "\nR1 10k\n"));
        // The length is given because a plain C string would end at the NUL: 7 bytes for the first
        // line and 8 for the second make 15.
        write("nul.txt", std::string("R1 10k\nR2 4\0k7\n", 15));
        // The same 15 bytes and 6 more for "R3 1k" with its newline.
        write("nul3.txt", std::string("R1 10k\nR2 4\0k7\nR3 1k\n", 21));
        // A byte-order mark of 2 bytes and six characters of 2 bytes each make 14. The NUL before
        // each "1" is written with three octal digits, as a shorter escape would take the "1" in
        // as part of it.
        write("utf16.txt", std::string("\xFF\xFER\0001\0 \0001\0k\0\n\0", 14));
        write("cr.txt", "R1 10k\rR2 4k7\rR3 1k\r");
        write("locked.txt", "R1 10k\n");
        const QString locked = dir.filePath(QStringLiteral("locked.txt"));
        QFile::setPermissions(locked, QFileDevice::Permissions{});
        // Permissions do not hold back every user, so the test tries to open the file itself. The
        // argument is checked first, which limits the skip to the one row that needs a locked
        // file.
        if (args.contains(QStringLiteral("DIR/locked.txt")) &&
            QFile(locked).open(QIODevice::ReadOnly))
            QSKIP("this user reads every file (root)");
        // QFETCH made local copies, so replacing in place does not touch the data table.
        for (QString &a : args)
            a.replace(QLatin1String("DIR"), dir.path());
        err.replace(QLatin1String("DIR"), dir.path());
        QProcess p;
        if (!input.isEmpty())
            p.setStandardInputFile(input.replace(QLatin1String("DIR"), dir.path()));
        p.start(QStringLiteral(VAKRO_KOD), args);
        QVERIFY(p.waitForFinished());
        // Checked ahead of the exit code, because after a crash or an abort the code means
        // nothing.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QString shownErr = QString::fromUtf8(p.readAllStandardError());
        const QString shownOut = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(p.exitCode(), status);
        QVERIFY2(shownErr.contains(err), qPrintable(shownErr));
        QVERIFY2(shownOut.contains(out), qPrintable(shownOut));
    }

    // Input echoed in text is shown with its control characters escaped, never raw; JSON
    // escapes them its own way.
    void controlCharactersEscaped_data() {
        // The third column is the escaped form as the user sees it: a backslash, x and two
        // hexadecimal digits for each byte.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("shown");
        // Unescaped, this input would switch a terminal's text colour to red.
        QTest::newRow("line of smd") << QStringList{"smd"} << QByteArray("\x1b[31m47\n")
                                     << "\"\\x1b[31m47\": bilinmeyen SMD kodu";
        // An escape sequence that sets a terminal's window title; "\a" is the byte 07 and appears
        // as \x07.
        QTest::newRow("argument of deger") << QStringList{"deger", "\x1b]0;x\a"} << QByteArray()
                                           << "\"\\x1b]0;x\\x07\": direnç değeri olarak okunamadı";
        // Not just error messages echo input: a part that is not checked is named in the normal
        // output and must be escaped there as well.
        QTest::newRow("part not checked, liste")
            << QStringList{"liste"} << QByteArray("R1 10k\nU1 NE\x1b[2J555\n")
            << "U1: NE\\x1b[2J555 — denetlenmedi";
        // The literal is split because "d" is a hexadecimal digit and would be drawn into the
        // escape before it.
        QTest::newRow("unknown form") << QStringList{"sm\x1b"
                                                     "d"}
                                      << QByteArray() << "\"sm\\x1bd\": bilinmeyen biçim";
        // C2 9B is valid UTF-8 for the control character U+009B, which terminals may treat like
        // ESC followed by "[". It is escaped byte by byte, as is the lone FF.
        QTest::newRow("C1 control, byte that is no UTF-8") << QStringList{"smd"}
                                                           << QByteArray("4\xC2\x9B"
                                                                         "7\xFF\n")
                                                           << "\"4\\xc2\\x9b7\\xff\"";
    }
    void controlCharactersEscaped() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, shown);
        std::vector<std::string> a;
        for (const QString &arg : args)
            a.push_back(arg.toStdString());
        const Run r = run(a, input.toStdString());
        // Some rows show the input in an answer and others in an error, so both streams are
        // searched together.
        const std::string both = r.out + r.err;
        QVERIFY2(qs(both).contains(shown), both.c_str());
        // The cast is needed where char is signed: the bytes of Turkish letters would be negative
        // there and count as less than 0x20.
        for (char c : both)
            QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', both.c_str());
        // The loop above cannot find this character, since both its bytes are above 0x20.
        QVERIFY(both.find("\xC2\x9B") == std::string::npos);
    }

    // Each form compiled has its row in the table of forms, and each row a form compiled (else
    // the build would not link): a form added without its row is named here.
    void everyFormFileHasItsRow() {
        // A file and its row belong together if they hold the same factory function; names are not
        // compared. The message gives the name of the form file that lacks a row.
        for (const FormFile &file : kFormFiles) {
            const auto row =
                std::find_if(cli::forms().begin(), cli::forms().end(),
                             [&](const auto &entry) { return entry.make == file.make; });
            QVERIFY2(row != cli::forms().end(),
                     qPrintable(QStringLiteral("%1 has no row in cli/forms.cpp")
                                    .arg(QString::fromLatin1(file.file))));
        }
        // With each file found in the table, equal sizes rule out surplus rows.
        QCOMPARE(cli::forms().size(), std::size(kFormFiles));
    }

    // The lists kept beside the program name the forms and options of its table: the usage error
    // without a form, the bash completion (forms under both spellings, each form's options, the
    // options that take a value) and the man page (a usage line and a paragraph for each form,
    // each option named).
    void listsMatchTheFormsTable() {
        // names keeps the order of the table, which the usage error and the man page must follow.
        // optionsOf has an entry under both spellings of a form, and valued holds each option that
        // takes a value once, however many forms share it.
        QStringList names, aliases;
        QMap<QString, QStringList> optionsOf;
        QStringList valued;
        for (const cli::FormEntry &entry : cli::forms()) {
            QStringList options;
            // The options are asked of a form built for the purpose, so the comparison uses what
            // the program itself accepts.
            const auto form = entry.make();
            for (const cli::FormOption &o : form->options()) {
                options << qs(std::string(o.name));
                if (!o.valueName.empty() && !valued.contains(options.last()))
                    valued << options.last();
            }
            names << qs(std::string(entry.name));
            optionsOf[names.last()] = options;
            if (!entry.alias.empty()) {
                aliases << qs(std::string(entry.alias));
                optionsOf[aliases.last()] = options;
            }
        }
        // Without arguments the usage error lists the forms in brackets, in table order and
        // without the second spellings.
        const Run none = run({});
        QVERIFY2(
            qs(none.err).contains(QStringLiteral("(%1)").arg(names.join(QStringLiteral(", ")))),
            none.err.c_str());

        const QString completion = resource(QStringLiteral(":/cli/vakro-kod.bash"));
        QMap<QString, QStringList> completed;
        // Finds the lines of the completion's table that look like [form]="--a --b". The multiline
        // option lets ^ and $ match at each line; without it they would match just at the ends of
        // the whole file.
        static const QRegularExpression entryLine(QStringLiteral(R"re(^\s*\[(\S+)\]="([^"]*)"$)re"),
                                                  QRegularExpression::MultilineOption);
        for (auto m = entryLine.globalMatch(completion); m.hasNext();) {
            const auto match = m.next();
            completed[match.captured(1)] =
                match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        // Lists are equal only if their order is too, so the completion has to name a form's
        // options in the order in which the form gives them.
        for (auto it = optionsOf.cbegin(); it != optionsOf.cend(); ++it)
            QVERIFY2(completed.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("completion for %1: %2; the form takes: %3")
                                    .arg(it.key(), completed.value(it.key()).join(QLatin1Char(' ')),
                                         it.value().join(QLatin1Char(' ')))));
        const QStringList offered = completed.keys();
        // The other direction: a form that was removed or renamed must not stay in the completion.
        for (const QString &name : offered)
            QVERIFY2(optionsOf.contains(name),
                     qPrintable(QStringLiteral("completion offers %1: no such form").arg(name)));
        static const QRegularExpression valuedLine(QStringLiteral(R"re(local valued="([^"]*)")re"));
        // simplified() turns line breaks and runs of blanks into single blanks, so the list in the
        // script may be wrapped.
        QStringList completedValued = valuedLine.match(completion)
                                          .captured(1)
                                          .simplified()
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Order has no meaning in this list, so both sides are sorted before they are compared.
        completedValued.sort();
        valued.sort();
        QCOMPARE(completedValued, valued);

        const QString manual = resource(QStringLiteral(":/cli/vakro-kod.1.in"));
        // Accepts a usage line with nothing but the form after the program's name; arguments on
        // the same line would hide it from the test.
        static const QRegularExpression usageLine(QStringLiteral(R"(^\.B vakro-kod (\w+)$)"),
                                                  QRegularExpression::MultilineOption);
        QStringList usages;
        for (auto m = usageLine.globalMatch(manual); m.hasNext();)
            usages << m.next().captured(1);
        for (const QString &name : names)
            QVERIFY2(usages.contains(name),
                     qPrintable(QStringLiteral("man page: no usage line for %1").arg(name)));
        // The loop above names a missing form clearly; this comparison adds what it cannot see,
        // such as a wrong order, a repeated form or one too many.
        QCOMPARE(usages.join(QLatin1Char(' ')), names.join(QLatin1Char(' ')));
        for (const QString &name : names) {
            QVERIFY2(manual.contains(QStringLiteral("\n.TP\n.B %1\n").arg(name)),
                     qPrintable(QStringLiteral("man page: no paragraph for %1").arg(name)));
            // The copy is deliberate, as replace() changes the string. Man pages write a literal
            // hyphen as \-, so "--bant" is looked for as "\-\-bant".
            for (QString option : optionsOf[name])
                QVERIFY2(manual.contains(option.replace(QLatin1Char('-'), QLatin1String("\\-"))),
                         qPrintable(QStringLiteral("man page: %1 lacks %2").arg(name, option)));
        }
    }

    // Help in Turkish, its right column at one place in characters whatever Turkish letters the
    // left one holds (CLI11 pads by bytes).
    void helpInTurkishAndAligned() {
        // Collects the general help and the help of each form, because the column has to be the
        // same across all of them and not just within one.
        QStringList helps{qs(run({"--help"}).out)};
        for (const cli::FormEntry &entry : cli::forms())
            helps << qs(run({std::string(entry.name), "--help"}).out);
        QSet<qsizetype> columns;
        // Matches two blanks, the left text, a gap of two blanks or more and the first character
        // of the right text. Positions are counted in characters of a QString: "ş" is one there
        // but two bytes in UTF-8, and that is the difference this test is about.
        static const QRegularExpression row(QStringLiteral(R"(^  (\S.*?\S)  +(\S))"),
                                            QRegularExpression::MultilineOption);
        for (const QString &help : helps) {
            // English words CLI11 puts into its help by default; one that appears means that a
            // heading or type name has no Turkish text.
            for (const char *english : {"Usage", "Options", "Positionals", "Subcommands",
                                        "REQUIRED", "TEXT", "SUBCOMMAND"})
                QVERIFY2(!help.contains(QLatin1String(english)), qPrintable(help));
            for (auto m = row.globalMatch(help); m.hasNext();) {
                const auto match = m.next();
                columns << match.capturedStart(2) - match.capturedStart(0);
            }
        }
        // Exactly one column. No match at all would give 0 and fail too, so a change of layout
        // that the pattern misses cannot pass unseen.
        QCOMPARE(columns.size(), 1);
    }

    // At a terminal a line is answered as soon as it is typed, while the program still waits for
    // the next one (not when the input ends).
    void answersAtATerminal() {
#ifdef Q_OS_WIN
        QSKIP("no pseudo-terminal to run it in on Windows");
#else
        int terminal = -1;
        // Forks a child whose standard input, output and error are a new pseudo-terminal; the
        // parent holds the other end in terminal.
        const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
        QVERIFY(pid >= 0);
        if (pid == 0) {
            execl(VAKRO_KOD, "vakro-kod", "smd", static_cast<char *>(nullptr));
            // Reached only if execl failed. _exit leaves at once, without running the exit
            // handlers or flushing the buffers the child copied from the test process.
            _exit(127);
        }
        // Sends one finished line and no end of input, so the answer has to come while the program
        // waits for more.
        QCOMPARE(write(terminal, "472\n", 4), ssize_t(4));
        std::string shown;
        // Up to 100 rounds of 100 ms each, so a silent program is given about ten seconds. The
        // terminal also echoes the typed "472"; the search is for "4,7 kΩ", which only an answer
        // contains.
        for (int tries = 0; tries < 100 && shown.find("4,7 kΩ") == std::string::npos; ++tries) {
            pollfd ready{terminal, POLLIN, 0};
            char bytes[256];
            if (poll(&ready, 1, 100) <= 0)
                continue;
            const ssize_t n = read(terminal, bytes, sizeof bytes);
            // End of file or an error means that the program has closed its side, so nothing more
            // will come.
            if (n <= 0)
                break;
            // One answer can arrive in several pieces, so they are joined before the next search.
            shown.append(bytes, static_cast<std::size_t>(n));
        }
        // The program is still waiting for input and would not end by itself. waitpid then
        // collects it, so that no zombie process is left.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        close(terminal);
        // Checked after the clean-up because a failing QVERIFY2 returns from the function at once
        // and would leave the child running.
        QVERIFY2(shown.find("4,7 kΩ") != std::string::npos, shown.c_str());
#endif
    }
};

// No application object is created: the tests show no widgets, and the waiting calls of QProcess
// work without a running event loop.
QTEST_APPLESS_MAIN(Cli)
#include "test_cli.moc"
