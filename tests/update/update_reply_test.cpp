// The reply parser, the version comparison, the update setting file and the
// server setting.

#include "update/settings.h"
#include "update/updatereply.h"
#include "update/updatesetting.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct ParseCase {
    const char* name;
    QString reply;
    bool valid;
    QString version;
    QString date;
    QStringList changes;
};

class ParseReply : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseReply, SplitsTheStarFields) {
    const ParseCase& c = GetParam();
    const auto info = sazbar::parseUpdateReply(c.reply);
    ASSERT_EQ(info.has_value(), c.valid) << c.name;
    if (!info) return;
    EXPECT_EQ(info->version, c.version);
    EXPECT_EQ(info->date, c.date);
    EXPECT_EQ(info->changes, c.changes);
}

QString manyChanges(int n) {
    QString reply = QStringLiteral("6.62*1. 1. 2005*");
    for (int i = 1; i <= n; ++i) reply += QStringLiteral("zmena %1*").arg(i);
    return reply;
}

QStringList changeList(int n) {
    QStringList list;
    for (int i = 1; i <= n; ++i) list << QStringLiteral("zmena %1").arg(i);
    return list;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Replies, ParseReply,
    ::testing::Values(
        ParseCase{"one_change", "6.62*1. 1. 2005*Nové ceny*", true, "6.62", "1. 1. 2005", {"Nové ceny"}},
        ParseCase{"no_changes", "6.62*1. 1. 2005*", true, "6.62", "1. 1. 2005", {}},
        ParseCase{"tail_ignored", "6.62*d*a*tail without star", true, "6.62", "d", {"a"}},
        ParseCase{"empty_date_and_line", "6.62***", true, "6.62", "", {""}},
        ParseCase{"line_breaks_trimmed", "6.62*\r\n 1. 1. 2005 \r\n*\r\nOprava\r\n*\r\n", true, "6.62",
                  "1. 1. 2005", {"Oprava"}},
        ParseCase{"twenty_kept", manyChanges(20), true, "6.62", "1. 1. 2005", changeList(20)},
        ParseCase{"more_than_twenty_cut", manyChanges(25), true, "6.62", "1. 1. 2005", changeList(20)},
        ParseCase{"only_version", "6.62*", false, {}, {}, {}},
        ParseCase{"no_star", "6.62", false, {}, {}, {}},
        ParseCase{"empty", "", false, {}, {}, {}},
        ParseCase{"empty_version", "*1. 1. 2005*", false, {}, {}, {}},
        ParseCase{"short_version", "6.6*d*", false, {}, {}, {}},
        ParseCase{"long_version", "6.612*d*", false, {}, {}, {}},
        ParseCase{"comma", "6,62*d*", false, {}, {}, {}},
        ParseCase{"letters", "a.bc*d*", false, {}, {}, {}},
        ParseCase{"space_before", " 6.62*d*", false, {}, {}, {}},
        ParseCase{"non_ascii_digit", QString::fromUtf8("\u0666.62*d*"), false, {}, {}, {}},
        ParseCase{"html", "<html><body>Not found</body></html>", false, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ParseReplyBytes, DecodesUtf8AndWindows1250) {
    const auto utf8 = sazbar::parseUpdateReply(QByteArray("6.62*1. 1. 2005*P\xC5\x99\x69\x64\xC3\xA1n*"));
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->changes, QStringList{QStringLiteral("Přidán")});

    // "Přidán" in windows-1250 is not valid UTF-8
    const auto cp1250 = sazbar::parseUpdateReply(QByteArray("6.62*1. 1. 2005*P\xF8\x69\x64\xE1n*"));
    ASSERT_TRUE(cp1250);
    EXPECT_EQ(cp1250->version, QStringLiteral("6.62"));
    ASSERT_EQ(cp1250->changes.size(), 1);
    EXPECT_TRUE(cp1250->changes[0].startsWith(QLatin1Char('P')));
    EXPECT_TRUE(cp1250->changes[0].endsWith(QStringLiteral("dán")));
}

struct NewerCase {
    const char* n;
    const char* c;
    bool newer;
};

class IsNewer : public ::testing::TestWithParam<NewerCase> {};

TEST_P(IsNewer, ComparesDigitByDigit) {
    EXPECT_EQ(sazbar::isNewer(QString::fromLatin1(GetParam().n), QString::fromLatin1(GetParam().c)), GetParam().newer)
        << GetParam().n << " vs " << GetParam().c;
}

INSTANTIATE_TEST_SUITE_P(Versions, IsNewer,
                         ::testing::Values(NewerCase{"6.62", "6.61", true}, NewerCase{"6.61", "6.61", false},
                                           NewerCase{"5.99", "6.61", false}, NewerCase{"7.00", "6.61", true},
                                           NewerCase{"6.70", "6.61", true}, NewerCase{"6.60", "6.61", false},
                                           NewerCase{"6.52", "6.61", false}, NewerCase{"6.", "6.61", false},
                                           NewerCase{"", "6.61", false}, NewerCase{"7.00", "", false}));

struct SettingCase {
    const char* name;
    const char* content;  // nullptr: no file
    bool switchedOff;
};

class UpdateSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(UpdateSetting, OnlyAFirstLineNoconnectSwitchesTheCheckOff) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("update"));
    if (GetParam().content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    EXPECT_EQ(sazbar::updateCheckSwitchedOff(path), GetParam().switchedOff);
}

INSTANTIATE_TEST_SUITE_P(Files, UpdateSetting,
                         ::testing::Values(SettingCase{"missing", nullptr, false}, SettingCase{"empty", "", false},
                                           SettingCase{"crlf", "NOCONNECT\r\n", true},
                                           SettingCase{"lf", "NOCONNECT\n", true},
                                           SettingCase{"cr", "NOCONNECT\rmore", true},
                                           SettingCase{"bare", "NOCONNECT", true},
                                           SettingCase{"more_lines", "NOCONNECT\r\nother\r\n", true},
                                           SettingCase{"lower_case", "noconnect\r\n", false},
                                           SettingCase{"trailing_space", "NOCONNECT \r\n", false},
                                           SettingCase{"leading_space", " NOCONNECT", false},
                                           SettingCase{"second_line", "\r\nNOCONNECT\r\n", false},
                                           SettingCase{"longer", "NOCONNECTED", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateSettingWrite, OverwritesWithOneLineThatSwitchesTheCheckOff) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("update"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("something much longer than the new content\r\nsecond\r\n");
    }
    ASSERT_TRUE(sazbar::switchUpdateCheckOff(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("NOCONNECT\r\n"));
    EXPECT_TRUE(sazbar::updateCheckSwitchedOff(path));

    EXPECT_FALSE(sazbar::switchUpdateCheckOff(dir.filePath(QStringLiteral("missing/update"))));
}

struct ServerCase {
    const char* env;  // nullptr: unset
    const char* request;
};

class UpdateServer : public ::testing::TestWithParam<ServerCase> {
protected:
    void TearDown() override { qunsetenv("SAZBAR_UPDATE_URL"); }
};

TEST_P(UpdateServer, TakesAUsableEnvironmentSettingElseTheDefault) {
    if (GetParam().env)
        qputenv("SAZBAR_UPDATE_URL", GetParam().env);
    else
        qunsetenv("SAZBAR_UPDATE_URL");
    EXPECT_EQ(sazbar::updateRequestUrl(QStringLiteral("6.61")).toString(), QString::fromLatin1(GetParam().request));
}

INSTANTIATE_TEST_SUITE_P(
    Env, UpdateServer,
    ::testing::Values(ServerCase{nullptr, "http://www.sazbar.cz/novaverze.php?verze=6.61"},
                      ServerCase{"http://127.0.0.1:8765", "http://127.0.0.1:8765/novaverze.php?verze=6.61"},
                      ServerCase{"https://update.example.org/", "https://update.example.org/novaverze.php?verze=6.61"},
                      ServerCase{"HTTP://127.0.0.1:8080/x?y#z", "http://127.0.0.1:8080/novaverze.php?verze=6.61"},
                      ServerCase{"http://user:secret@127.0.0.1:81", "http://127.0.0.1:81/novaverze.php?verze=6.61"},
                      ServerCase{"ftp://127.0.0.1", "http://www.sazbar.cz/novaverze.php?verze=6.61"},
                      ServerCase{"file:///etc/passwd", "http://www.sazbar.cz/novaverze.php?verze=6.61"},
                      ServerCase{"not a url", "http://www.sazbar.cz/novaverze.php?verze=6.61"},
                      ServerCase{"", "http://www.sazbar.cz/novaverze.php?verze=6.61"}));

}  // namespace
