// SPDX-License-Identifier: Apache-2.0

#include "TestCertificate.h"
#include "TestFolder.h"
#include "WorkstationSettings.h"

#include <QSignalSpy>
#include <QtTest>

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheEmbeddedServerAndTheSystemsLook();
    void findsItsValuesAgainInTheFile();
    void tellsTheTipsAnewWhenTheyAreSwitchedOnAgain();
    void announcesAChangeOnlyWhenThereIsOne();
    void takesNoSizeThatIsNotOffered();
    void refusesFilesThatHoldNoCertificate_data();
    void refusesFilesThatHoldNoCertificate();
    void refusesAddressesThatAreNoServer_data();
    void refusesAddressesThatAreNoServer();
    void givesNoAddressWhenTheFileHoldsABadOne();

    void writesDatesInTheChosenLanguage_data();
    void writesDatesInTheChosenLanguage();
    void writesDatesAsTheTextsWhereTheSystemNamesNoLanguage();
    void writesNothingForAnInvalidTime();
    void keepsEveryDateLanguageByItsKey();

private:
    QString File() const
    {
        return folder.filePath(
            QStringLiteral("%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction())));
    }

    TestFolder folder;
};

void tst_Settings::startsWithTheEmbeddedServerAndTheSystemsLook()
{
    const WorkstationSettings settings(File());

    QVERIFY(settings.GetEmbeddedServer());
    QVERIFY(settings.GetServerAddress().isEmpty());
    QCOMPARE(settings.GetTheme(), ThemeChoice::System);
    QCOMPARE(settings.GetDateLanguage(), DateLanguage::System);
    QVERIFY(!settings.GetSuperAdmin());
    QVERIFY(!settings.GetStaySignedIn());
    QVERIFY(!settings.GetSamplesInstalled());
    QVERIFY(settings.GetWheelFolder().isEmpty());
    QVERIFY(settings.GetTips());
    QVERIFY(settings.GetSeenTips().isEmpty());
    QCOMPARE(settings.GetScale(), 100);
    QVERIFY(settings.GetCaFile().isEmpty());
    QVERIFY(settings.GetUsageReports());
}

void tst_Settings::tellsTheTipsAnewWhenTheyAreSwitchedOnAgain()
{
    WorkstationSettings settings(File());
    QSignalSpy changed(&settings, &WorkstationSettings::SigTipsChanged);
    settings.AddSeenTip(QStringLiteral("pageProcess"));
    settings.AddSeenTip(QStringLiteral("RunPage"));
    settings.AddSeenTip(QStringLiteral("RunPage"));
    QCOMPARE(WorkstationSettings(File()).GetSeenTips(),
             (QStringList{QStringLiteral("pageProcess"), QStringLiteral("RunPage")}));

    settings.SetTips(false);
    QVERIFY(!WorkstationSettings(File()).GetTips());
    QCOMPARE(settings.GetSeenTips().size(), 2);
    settings.SetTips(true);

    QVERIFY(settings.GetSeenTips().isEmpty());
    QCOMPARE(changed.size(), 2);
}

void tst_Settings::findsItsValuesAgainInTheFile()
{
    {
        WorkstationSettings settings(File());
        settings.SetEmbeddedServer(false);
        settings.SetServerAddress(QUrl(QStringLiteral("https://rpa.example.com:8443")));
        settings.SetTheme(ThemeChoice::Dark);
        settings.SetScale(175);
        settings.SetCaFile(QStringLiteral("/etc/证书.pem"));
        settings.SetDateLanguage(DateLanguage::Japanese);
        settings.SetLastAccount(QStringLiteral("王小明"));
        settings.SetStaySignedIn(true);
        settings.SetSuperAdmin(true);
        settings.SetSamplesInstalled(true);
        settings.SetWheelFolder(QStringLiteral("/opt/安装包"));
    }

    const WorkstationSettings again(File());

    QVERIFY(!again.GetEmbeddedServer());
    QCOMPARE(again.GetServerAddress(), QUrl(QStringLiteral("https://rpa.example.com:8443")));
    QCOMPARE(again.GetTheme(), ThemeChoice::Dark);
    QCOMPARE(again.GetScale(), 175);
    QCOMPARE(again.GetCaFile(), QStringLiteral("/etc/证书.pem"));
    QCOMPARE(again.GetDateLanguage(), DateLanguage::Japanese);
    QCOMPARE(again.GetLastAccount(), QStringLiteral("王小明"));
    QVERIFY(again.GetStaySignedIn());
    QVERIFY(again.GetSuperAdmin());
    QVERIFY(again.GetSamplesInstalled());
    QCOMPARE(again.GetWheelFolder(), QStringLiteral("/opt/安装包"));
}

void tst_Settings::announcesAChangeOnlyWhenThereIsOne()
{
    WorkstationSettings settings(File());
    QSignalSpy themes(&settings, &WorkstationSettings::SigThemeChanged);
    QSignalSpy servers(&settings, &WorkstationSettings::SigServerChanged);
    QSignalSpy wheels(&settings, &WorkstationSettings::SigWheelFolderChanged);

    settings.SetTheme(ThemeChoice::Light);
    settings.SetTheme(ThemeChoice::Light);
    settings.SetEmbeddedServer(true);
    settings.SetServerAddress(QUrl(QStringLiteral("https://rpa.example.com")));
    settings.SetEmbeddedServer(false);
    settings.SetWheelFolder(QString());
    settings.SetWheelFolder(QStringLiteral("/opt/wheels"));
    settings.SetWheelFolder(QStringLiteral("/opt/wheels"));

    QCOMPARE(themes.size(), 1);
    QCOMPARE(servers.size(), 1);
    QCOMPARE(wheels.size(), 1);
}

void tst_Settings::takesNoSizeThatIsNotOffered()
{
    QSettings(File(), QSettings::IniFormat).setValue(QStringLiteral("look/scale"), 1000);
    WorkstationSettings settings(File());
    QSignalSpy changed(&settings, &WorkstationSettings::SigScaleChanged);
    QCOMPARE(settings.GetScale(), 100);

    settings.SetScale(130);
    settings.SetScale(100);
    QCOMPARE(changed.size(), 0);
    settings.SetScale(200);
    settings.SetScale(200);

    QCOMPARE(changed.size(), 1);
    QCOMPARE(settings.GetScale(), 200);
}

void tst_Settings::refusesFilesThatHoldNoCertificate_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("good");
    QTest::newRow("a certificate") << QByteArray(certificate) << true;
    QTest::newRow("after other text") << QByteArray("Our own\n") + certificate << true;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("a letter") << QByteArray("Dear customer,") << false;
    QTest::newRow("a key") << QByteArray("-----BEGIN PRIVATE KEY-----\nMAA=\n-----END PRIVATE KEY-----\n")
                           << false;
}

void tst_Settings::refusesFilesThatHoldNoCertificate()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, good);
    const QString path = folder.filePath(QStringLiteral("ca.pem"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    QCOMPARE(WorkstationSettings::CaFileProblem(path).isEmpty(), good);
    QVERIFY(
        WorkstationSettings::CaFileProblem(path + QStringLiteral(".gone")).contains(QLatin1String("gone")));
}

void tst_Settings::refusesAddressesThatAreNoServer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("good");
    QTest::newRow("https with port") << QStringLiteral("https://rpa.example.com:8443") << true;
    QTest::newRow("https with a slash") << QStringLiteral("https://rpa.example.com/") << true;
    QTest::newRow("http to this machine by name") << QStringLiteral("http://localhost:8080") << true;
    QTest::newRow("http to this machine by number") << QStringLiteral("http://127.0.0.1:8080") << true;
    QTest::newRow("blanks around it") << QStringLiteral("  https://rpa.example.com ") << true;
    QTest::newRow("http to another machine") << QStringLiteral("http://rpa.example.com") << false;
    QTest::newRow("nothing") << QString() << false;
    QTest::newRow("no scheme") << QStringLiteral("rpa.example.com") << false;
    QTest::newRow("a file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("no host") << QStringLiteral("https://") << false;
    QTest::newRow("a path") << QStringLiteral("https://rpa.example.com/api") << false;
    QTest::newRow("a query") << QStringLiteral("https://rpa.example.com?x=1") << false;
    QTest::newRow("a password") << QStringLiteral("https://u:p@rpa.example.com") << false;
    QTest::newRow("a bad port") << QStringLiteral("https://rpa.example.com:99999") << false;
}

void tst_Settings::refusesAddressesThatAreNoServer()
{
    QFETCH(QString, text);
    QFETCH(bool, good);

    QCOMPARE(WorkstationSettings::AddressProblem(text).isEmpty(), good);
}

void tst_Settings::givesNoAddressWhenTheFileHoldsABadOne()
{
    QSettings(File(), QSettings::IniFormat)
        .setValue(QStringLiteral("server/address"), QStringLiteral("http://evil.example.com"));

    const WorkstationSettings settings(File());

    QVERIFY(settings.GetServerAddress().isEmpty());
}

void tst_Settings::writesDatesInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << QStringLiteral("zh") << QStringLiteral("2026年3月5日")
                             << QStringLiteral("2026年3月5日 14:07");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Mar 5, 2026")
                             << QStringLiteral("Mar 5, 2026 2:07 PM");
    QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("2026年3月5日")
                              << QStringLiteral("2026年3月5日 14:07");
}

void tst_Settings::writesDatesInTheChosenLanguage()
{
    QFETCH(QString, key);
    QFETCH(QString, day);
    QFETCH(QString, text);

    QCOMPARE(DateText(QDateTime(QDate(2026, 3, 5), QTime(14, 7)), DateLanguageFromKey(key)), text);
    QCOMPARE(DayText(QDate(2026, 3, 5), DateLanguageFromKey(key)), day);
}

void tst_Settings::writesDatesAsTheTextsWhereTheSystemNamesNoLanguage()
{
    const QDateTime time(QDate(2026, 3, 5), QTime(14, 7));
    const QLocale german(QLocale::German);

    QCOMPARE(DateText(time, DateLanguage::System, QLocale::c()), QStringLiteral("2026年3月5日 14:07"));
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QCOMPARE(DateText(time, DateLanguage::System, chinese), QStringLiteral("2026年3月5日 14:07"));
    QCOMPARE(DateText(time, DateLanguage::System, german), german.toString(time, QLocale::ShortFormat));
    QCOMPARE(DayText(time.date(), DateLanguage::System, QLocale::c()), QStringLiteral("2026年3月5日"));
    QCOMPARE(DayText(time.date(), DateLanguage::System, german),
             german.toString(time.date(), QLocale::ShortFormat));
}

void tst_Settings::writesNothingForAnInvalidTime()
{
    QCOMPARE(DateText(QDateTime(), DateLanguage::Chinese), QString());
    QCOMPARE(DayText(QDate(), DateLanguage::Chinese), QString());
}

void tst_Settings::keepsEveryDateLanguageByItsKey()
{
    for (DateLanguage language : AllDateLanguages()) {
        QCOMPARE(DateLanguageFromKey(DateLanguageKey(language)), language);
        QVERIFY(!DateLanguageName(language).isEmpty());
    }
    QCOMPARE(DateLanguageFromKey(QStringLiteral("klingon")), DateLanguage::System);
}

QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
